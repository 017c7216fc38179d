// A writer of MS-NRBF binary messages, record by record.
//
// The caller decides the records and their order; the writer lays out each
// record's bytes exactly (little-endian integers, length-prefixed UTF-8
// strings). It checks nothing about the message as a whole: writing a
// well-formed message (a header first, every referenced id defined, one end
// record last) is the caller's job. Values of Primitive members of a class
// with member types are written raw, with the Raw* calls, in member order.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/nrbf_graph.h"

namespace engine::nrbf {

// One member of a class record with member types.
struct MemberInfo {
  std::string name;
  BinaryType type = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Null;  // Primitive and PrimitiveArray members
  std::string className;                          // SystemClass and Class members
  std::int32_t libraryId = 0;                     // Class members
};

class NrbfWriter {
 public:
  void Header(std::int32_t rootId, std::int32_t headerId = -1);
  void Library(std::int32_t libraryId, std::string_view name);
  void ClassWithMembersAndTypes(std::int32_t id, std::string_view name, std::span<const MemberInfo> members,
                                std::int32_t libraryId);
  void SystemClassWithMembersAndTypes(std::int32_t id, std::string_view name, std::span<const MemberInfo> members);
  void ClassWithId(std::int32_t id, std::int32_t metadataId);

  void RawInt32(std::int32_t v);
  void RawSingle(float v);
  void RawPrimitive(const Primitive& p);

  void MemberPrimitiveTyped(const Primitive& p);
  void MemberReference(std::int32_t id);
  void ObjectNull();
  // A run of nulls in an array: the one-byte form up to 255, else the long one.
  void ObjectNullRun(std::int32_t count);
  void ObjectString(std::int32_t id, std::string_view text);

  void ArraySinglePrimitive(std::int32_t id, std::span<const std::int32_t> values);
  void ArraySinglePrimitive(std::int32_t id, PrimitiveType type, std::span<const Primitive> values);
  // The element records follow, written by the caller.
  void ArraySingleString(std::int32_t id, std::int32_t length);
  void ArraySingleObject(std::int32_t id, std::int32_t length);

  void MessageEnd();

  const std::vector<std::uint8_t>& Bytes() const { return out_; }
  std::vector<std::uint8_t> Take() { return std::move(out_); }

 private:
  void Byte(std::uint8_t b) { out_.push_back(b); }
  void Record(RecordType t) { Byte(static_cast<std::uint8_t>(t)); }
  void Int32(std::int32_t v);
  void String(std::string_view s);
  void Members(std::string_view name, std::int32_t id, std::span<const MemberInfo> members);

  std::vector<std::uint8_t> out_;
};

}  // namespace engine::nrbf
