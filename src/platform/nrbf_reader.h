// A reader of MS-NRBF binary messages into an object graph (nrbf_graph.h).
//
// It accepts any well-formed message: class records with or without member
// types, by id or inline, strings, the single and general arrays of
// primitives, strings and objects, null runs, libraries anywhere between
// records, and member references that point forward or backward.
//
// It is written for hostile input: every length is checked against the bytes
// that remain before anything is allocated for it, nesting of inline objects
// is limited, arrays of references or nulls are limited in total length, and
// the graph is checked once read: a reference to an id that no object has, an
// id used twice and a missing root are errors, as are unknown record types,
// the remoting records (method call and return), bytes after the end record
// and a missing end record. An error is one message giving the byte offset
// and the problem; there is no partial result.
//
// References that lead round in a cycle are legal and read: the graph keeps
// them as ids, so a cycle costs nothing until someone walks it (a walker of
// the whole graph keeps a set of the ids it has seen).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/nrbf_graph.h"

namespace engine::nrbf {

struct ReadLimits {
  int maxDepth = 32;                  // objects written inside objects
  std::size_t maxElements = 1 << 18;  // elements of non-primitive arrays, summed
};

struct ReadResult {
  Graph graph;
  std::string error;  // "offset N: problem"; empty on success
  bool Ok() const { return error.empty(); }
};

class NrbfReader {
 public:
  static ReadResult Read(std::span<const std::uint8_t> bytes, ReadLimits limits = {});
};

}  // namespace engine::nrbf
