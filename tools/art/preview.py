#!/usr/bin/env python3
"""Renders SVG files the way the game does (SDL_image's SVG rasteriser) into
one PNG contact sheet, so that art can be looked at without starting the
game.

    tools/art/preview.py OUT.png [--size PX] [--columns N] [--background RRGGBB] FILE.svg...

Each image is rasterised PX pixels wide (keeping its proportions) and laid
out in a grid on the background colour.
"""
import argparse
import ctypes
import sys

SDL_PIXELFORMAT_RGBA32 = 0x16762004  # ABGR8888: bytes R, G, B, A on little-endian


class Rect(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("w", ctypes.c_int), ("h", ctypes.c_int)]


class Surface(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_uint32), ("format", ctypes.c_void_p), ("w", ctypes.c_int),
                ("h", ctypes.c_int), ("pitch", ctypes.c_int), ("pixels", ctypes.c_void_p)]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("out")
    ap.add_argument("files", nargs="+")
    ap.add_argument("--size", type=int, default=128)
    ap.add_argument("--columns", type=int, default=8)
    ap.add_argument("--background", default="8fc7ea")
    a = ap.parse_args()

    sdl = ctypes.CDLL("libSDL2-2.0.so.0")
    img = ctypes.CDLL("libSDL2_image-2.0.so.0")
    sdl.SDL_RWFromFile.restype = ctypes.c_void_p
    sdl.SDL_RWFromFile.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
    sdl.SDL_RWclose = getattr(sdl, "SDL_RWclose", None)
    img.IMG_LoadSizedSVG_RW.restype = ctypes.POINTER(Surface)
    img.IMG_LoadSizedSVG_RW.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
    sdl.SDL_CreateRGBSurfaceWithFormat.restype = ctypes.POINTER(Surface)
    sdl.SDL_CreateRGBSurfaceWithFormat.argtypes = [ctypes.c_uint32, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_uint32]
    sdl.SDL_FillRect.argtypes = [ctypes.POINTER(Surface), ctypes.c_void_p, ctypes.c_uint32]
    sdl.SDL_UpperBlit.argtypes = [ctypes.POINTER(Surface), ctypes.c_void_p, ctypes.POINTER(Surface), ctypes.POINTER(Rect)]
    sdl.SDL_FreeSurface.argtypes = [ctypes.POINTER(Surface)]
    img.IMG_SavePNG.argtypes = [ctypes.POINTER(Surface), ctypes.c_char_p]

    images = []
    for f in a.files:
        rw = sdl.SDL_RWFromFile(f.encode(), b"rb")
        if not rw:
            sys.exit(f"preview: cannot open {f}")
        s = img.IMG_LoadSizedSVG_RW(rw, a.size, 0)
        if not s:
            sys.exit(f"preview: {f} does not load")
        images.append(s)

    pad = 8
    cols = min(a.columns, len(images))
    rows = (len(images) + cols - 1) // cols
    cell_h = max(s.contents.h for s in images)
    width = cols * (a.size + pad) + pad
    height = rows * (cell_h + pad) + pad
    sheet = sdl.SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)
    bg = int(a.background, 16)
    r, g, b = bg >> 16, (bg >> 8) & 255, bg & 255
    sdl.SDL_FillRect(sheet, None, r | g << 8 | b << 16 | 255 << 24)
    for i, s in enumerate(images):
        dst = Rect(pad + (i % cols) * (a.size + pad), pad + (i // cols) * (cell_h + pad), 0, 0)
        sdl.SDL_UpperBlit(s, None, sheet, ctypes.byref(dst))
        sdl.SDL_FreeSurface(s)
    if img.IMG_SavePNG(sheet, a.out.encode()) != 0:
        sys.exit(f"preview: cannot write {a.out}")


if __name__ == "__main__":
    main()
