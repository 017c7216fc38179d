#!/usr/bin/env python3
"""Writes the seed corpus of the progress-file reader: sound progress files
(valid_*) and damaged ones (damaged_*), built byte by byte from the MS-NRBF
record layouts. Usage: make_corpus.py OUTPUT_FOLDER"""
import os
import struct
import sys


def i32(v):
    return struct.pack('<i', v)


def f32(v):
    return struct.pack('<f', v)


def lps(s):
    data = s.encode('utf-8')
    n, out = len(data), bytearray()
    while True:
        b = n & 0x7f
        n >>= 7
        out.append(b | 0x80 if n else b)
        if not n:
            return bytes(out) + data


def header(root=1):
    return b'\x00' + i32(root) + i32(-1) + i32(1) + i32(0)


def library(lib_id, name):
    return b'\x0c' + i32(lib_id) + lps(name)


def ref(obj_id):
    return b'\x09' + i32(obj_id)


def int_array(obj_id, values):
    return b'\x0f' + i32(obj_id) + i32(len(values)) + b'\x08' + b''.join(i32(v) for v in values)


END = b'\x0b'
REQUIRED = [1, 3, 7, 11, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45]
MEMBERS = ['nivelHonda', 'nivel', 'coins', 'diamantes', 'nivelPersonaje', 'cantidadCartas',
           'nivelRequisitoPersonaje', 'expActual', 'expSiguienteNivel', 'textosNivelRequeridos']


def progress(honda=1, nivel=1, coins=0, diamantes=0, niveles=None, cartas=None, exp=0.0, sig=200.0,
             class_name='DatosManager', extra=None):
    """extra: (value record, records after the arrays) of one more member,
    "otro", of type Object, that the game does not read."""
    niveles = niveles if niveles is not None else [1] * 15
    cartas = cartas if cartas is not None else [0] * 15
    names = MEMBERS + (['otro'] if extra else [])
    out = header() + library(2, 'Tirachinas.Data')
    out += b'\x05' + i32(1) + lps(class_name) + i32(len(names)) + b''.join(lps(m) for m in names)
    out += bytes([0, 0, 0, 0, 7, 7, 7, 0, 0, 6] + ([2] if extra else []))
    out += bytes([8, 8, 8, 8, 8, 8, 8, 11, 11]) + i32(2)
    out += i32(honda) + i32(nivel) + i32(coins) + i32(diamantes) + ref(3) + ref(4) + ref(5)
    out += f32(exp) + f32(sig) + ref(6) + (extra[0] if extra else b'')
    out += int_array(3, niveles) + int_array(4, cartas) + int_array(5, REQUIRED)
    out += b'\x11' + i32(6) + i32(15)
    for k, level in enumerate(REQUIRED):
        out += b'\x06' + i32(7 + k) + lps('LEVEL %d' % level)
    return out + (extra[1] if extra else b'') + END


def one_member_class(obj_id, name, member, type_code):
    """A system class record with member types and one non-primitive member."""
    return b'\x04' + i32(obj_id) + lps(name) + i32(1) + lps(member) + bytes([type_code])


def reordered_with_general_arrays():
    """Untyped class record, members in another order, an extra member, the
    arrays as general arrays of 20 entries placed after the class."""
    names = ['coins', 'extra', 'nivelPersonaje', 'cantidadCartas', 'diamantes', 'nivel', 'nivelHonda',
             'expActual', 'expSiguienteNivel']
    out = header() + library(2, 'Other.Library')
    out += b'\x03' + i32(1) + lps('DatosManager') + i32(len(names)) + b''.join(lps(n) for n in names) + i32(2)
    out += b'\x08\x08' + i32(500)          # coins, a typed primitive record
    out += b'\x06' + i32(2) + lps('ignored')
    out += ref(3) + ref(4)
    out += b'\x08\x08' + i32(9) + b'\x08\x08' + i32(5) + b'\x08\x08' + i32(3)
    out += b'\x08\x0b' + f32(12.5) + b'\x08\x0b' + f32(600.0)
    for obj_id, value in ((3, 2), (4, 6)):
        out += b'\x07' + i32(obj_id) + b'\x00' + i32(1) + i32(20) + b'\x00\x08'
        out += b''.join(i32(value) for _ in range(20))
    return out + END


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    sample = progress(2, 6, 1500, 12, [4, 3, 2, 1] + [1] * 11, [10] + [0] * 13 + [3], 150.25, 700.0)
    cases = {
        'valid_new_player': progress(),
        'valid_sample': sample,
        'valid_reordered_general_arrays': reordered_with_general_arrays(),
        'damaged_truncated_half': sample[:len(sample) // 2],
        'damaged_truncated_last_byte': sample[:-1],
        'damaged_wrong_root': progress(class_name='Otro'),
        'damaged_short_arrays': progress(niveles=[1] * 14, cartas=[0] * 14),
        'damaged_level_out_of_range': progress(nivel=99),
        'damaged_absurd_string_length': header() + b'\x06' + i32(1) + b'\xff\xff\xff\xff\x07' + END,
        'damaged_absurd_array_length': header() + b'\x0f' + i32(1) + i32(0x7fffffff) + b'\x08' + END,
        'damaged_null_run_flood': header() + b'\x10' + i32(1) + i32(0x7fffffff) + b'\x0e' + i32(0x7fffffff) + END,
        'damaged_unknown_record': header() + b'\x13' + END,
        'damaged_remoting_call': header() + b'\x15' + i32(0) + END,
        'damaged_bytes_after_end': sample + b'\x00',
    }
    # Legal reference cycles in a member the game does not read: an inline
    # object whose member points back at the root, and an object array that
    # holds the root, itself and an object that holds the array.
    cases['valid_member_cycle'] = progress(extra=(one_member_class(30, 'Nodo', 'dueno', 2) + ref(1), b''))
    holder = one_member_class(41, 'Caja', 'lista', 5) + ref(40)
    cases['valid_array_cycle'] = progress(
        extra=(ref(40), b'\x10' + i32(40) + i32(3) + ref(1) + ref(40) + holder))
    # A cycle beside a reference to nothing is still refused.
    cases['damaged_cycle_and_dangling_reference'] = progress(
        extra=(ref(40), b'\x10' + i32(40) + i32(3) + ref(1) + ref(42) + holder))
    # One Node object pointing at nothing.
    node = b'\x04' + i32(1) + lps('Node') + i32(1) + lps('next') + b'\x02'
    cases['damaged_dangling_reference'] = header() + node + ref(42) + END
    cases['damaged_deep_nesting'] = header() + node + b''.join(b'\x01' + i32(k) + i32(1) for k in range(2, 80)) \
        + b'\x0a' + END
    for name, data in cases.items():
        with open(os.path.join(folder, name + '.nrbf'), 'wb') as f:
            f.write(data)


if __name__ == '__main__':
    main()
