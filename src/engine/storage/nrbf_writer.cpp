#include "platform/nrbf_writer.h"

#include <bit>

namespace engine::nrbf {

void NrbfWriter::Int32(std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) Byte(static_cast<std::uint8_t>(u >> (8 * i)));
}

void NrbfWriter::String(std::string_view s) {
  auto length = static_cast<std::uint32_t>(s.size());
  do {
    std::uint8_t b = length & 0x7f;
    length >>= 7;
    Byte(length ? b | 0x80 : b);
  } while (length);
  out_.insert(out_.end(), s.begin(), s.end());
}

void NrbfWriter::Header(std::int32_t rootId, std::int32_t headerId) {
  Record(RecordType::SerializationHeader);
  Int32(rootId);
  Int32(headerId);
  Int32(1);
  Int32(0);
}

void NrbfWriter::Library(std::int32_t libraryId, std::string_view name) {
  Record(RecordType::BinaryLibrary);
  Int32(libraryId);
  String(name);
}

// ClassInfo, then MemberTypeInfo: all the type codes first, then the
// additional information of the members that carry some, in member order.
void NrbfWriter::Members(std::string_view name, std::int32_t id, std::span<const MemberInfo> members) {
  Int32(id);
  String(name);
  Int32(static_cast<std::int32_t>(members.size()));
  for (const MemberInfo& m : members) String(m.name);
  for (const MemberInfo& m : members) Byte(static_cast<std::uint8_t>(m.type));
  for (const MemberInfo& m : members) {
    switch (m.type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: Byte(static_cast<std::uint8_t>(m.primitive)); break;
      case BinaryType::SystemClass: String(m.className); break;
      case BinaryType::Class:
        String(m.className);
        Int32(m.libraryId);
        break;
      default: break;
    }
  }
}

void NrbfWriter::ClassWithMembersAndTypes(std::int32_t id, std::string_view name, std::span<const MemberInfo> members,
                                          std::int32_t libraryId) {
  Record(RecordType::ClassWithMembersAndTypes);
  Members(name, id, members);
  Int32(libraryId);
}

void NrbfWriter::SystemClassWithMembersAndTypes(std::int32_t id, std::string_view name,
                                                std::span<const MemberInfo> members) {
  Record(RecordType::SystemClassWithMembersAndTypes);
  Members(name, id, members);
}

void NrbfWriter::ClassWithId(std::int32_t id, std::int32_t metadataId) {
  Record(RecordType::ClassWithId);
  Int32(id);
  Int32(metadataId);
}

void NrbfWriter::RawInt32(std::int32_t v) { Int32(v); }

void NrbfWriter::RawSingle(float v) { Int32(std::bit_cast<std::int32_t>(v)); }

void NrbfWriter::RawPrimitive(const Primitive& p) {
  if (p.type == PrimitiveType::Char) {
    out_.insert(out_.end(), p.text.begin(), p.text.end());
  } else if (p.type == PrimitiveType::Decimal) {
    String(p.text);
  } else {
    int size = PrimitiveSize(p.type);
    for (int i = 0; i < size; ++i) Byte(static_cast<std::uint8_t>(p.bits >> (8 * i)));
  }
}

void NrbfWriter::MemberPrimitiveTyped(const Primitive& p) {
  Record(RecordType::MemberPrimitiveTyped);
  Byte(static_cast<std::uint8_t>(p.type));
  RawPrimitive(p);
}

void NrbfWriter::MemberReference(std::int32_t id) {
  Record(RecordType::MemberReference);
  Int32(id);
}

void NrbfWriter::ObjectNull() { Record(RecordType::ObjectNull); }

void NrbfWriter::ObjectNullRun(std::int32_t count) {
  if (count >= 0 && count <= 255) {
    Record(RecordType::ObjectNullMultiple256);
    Byte(static_cast<std::uint8_t>(count));
  } else {
    Record(RecordType::ObjectNullMultiple);
    Int32(count);
  }
}

void NrbfWriter::ObjectString(std::int32_t id, std::string_view text) {
  Record(RecordType::BinaryObjectString);
  Int32(id);
  String(text);
}

void NrbfWriter::ArraySinglePrimitive(std::int32_t id, std::span<const std::int32_t> values) {
  Record(RecordType::ArraySinglePrimitive);
  Int32(id);
  Int32(static_cast<std::int32_t>(values.size()));
  Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
  for (std::int32_t v : values) Int32(v);
}

void NrbfWriter::ArraySinglePrimitive(std::int32_t id, PrimitiveType type, std::span<const Primitive> values) {
  Record(RecordType::ArraySinglePrimitive);
  Int32(id);
  Int32(static_cast<std::int32_t>(values.size()));
  Byte(static_cast<std::uint8_t>(type));
  for (const Primitive& p : values) RawPrimitive(p);
}

void NrbfWriter::ArraySingleString(std::int32_t id, std::int32_t length) {
  Record(RecordType::ArraySingleString);
  Int32(id);
  Int32(length);
}

void NrbfWriter::ArraySingleObject(std::int32_t id, std::int32_t length) {
  Record(RecordType::ArraySingleObject);
  Int32(id);
  Int32(length);
}

void NrbfWriter::MessageEnd() { Record(RecordType::MessageEnd); }

}  // namespace engine::nrbf
