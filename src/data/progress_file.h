// The progress file: the player progress record (DatosManager) as one
// MS-NRBF message whose root is a "DatosManager" class record.
//
// Encode writes the fixed record layout: header (root 1), the library (id 2),
// the class record (id 1) with its ten members inline or by reference, the
// int32 arrays nivelPersonaje (id 3), cantidadCartas (id 4) and
// nivelRequisitoPersonaje (id 5), the string array textosNivelRequeridos
// (id 6, elements 7 to 21), the end record. What is written is a new record
// with the live coins, diamantes, nivelHonda, nivel, expActual,
// expSiguienteNivel, nivelPersonaje and cantidadCartas copied in, so the two
// constant fields always carry their new-record values.
//
// Decode reads any well-formed message with such a root, members taken by
// name, and copies the same fields back (array entries beyond the live
// length are ignored; the constant fields are never taken). It checks the
// whole file before it copies anything: a file that fails (damaged, another
// root class, a missing or mistyped member, an array shorter than the live
// one, a value outside its range) changes nothing and gives one message.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/datos_manager.h"
#include "platform/files.h"

// The name written in the file's library record.
inline constexpr const char* kProgressLibraryName = "Tirachinas.Data";

class ProgressFile {
 public:
  // The largest file read: a real one is under a kilobyte.
  static constexpr std::size_t kMaxBytes = std::size_t{64} << 10;

  static std::vector<std::uint8_t> Encode(const DatosManager& vivo);
  // Copies the file's values into `vivo`; returns "" or the problem.
  static std::string Decode(std::span<const std::uint8_t> bytes, DatosManager& vivo);
  // The problem with a record's values, or "" when they are in range (also
  // used before writing values that came from outside, such as the tool).
  static std::string CheckRanges(const DatosManager& record);

  // Reads `path` into `vivo`. A missing file is reported with `missing` set
  // and `vivo` untouched; errors name the file.
  static FileContent<bool> Load(const std::string& path, DatosManager& vivo);
  static FileStatus Save(const std::string& path, const DatosManager& vivo);
};
