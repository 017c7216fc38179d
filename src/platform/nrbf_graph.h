// The object graph of one MS-NRBF binary message, as the reader builds it.
//
// A message holds objects (class instances, strings and arrays), each with a
// numeric id unique in the message. A Value is what a class member or an
// array element holds: nothing (null), a primitive, or a reference to an
// object of the graph by its id. Objects written inline inside another one
// are objects of the graph like the others, and the value that held them is a
// reference to them, so a reader of the graph never needs to know how the
// message laid them out. References may form cycles (an object whose member
// object points back at it): follow them one step at a time, as Deref does,
// and keep a set of visited ids when walking the whole graph.
//
// Ownership: the Graph owns every object; pointers and references into it
// stay valid as long as the Graph lives and is not changed.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::nrbf {

enum class PrimitiveType : std::uint8_t {
  Boolean = 1,
  Byte = 2,
  Char = 3,
  Decimal = 5,
  Double = 6,
  Int16 = 7,
  Int32 = 8,
  Int64 = 9,
  SByte = 10,
  Single = 11,
  TimeSpan = 12,
  DateTime = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  Null = 17,
  String = 18,
};

enum class BinaryType : std::uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class RecordType : std::uint8_t {
  SerializationHeader = 0,
  ClassWithId = 1,
  SystemClassWithMembers = 2,
  ClassWithMembers = 3,
  SystemClassWithMembersAndTypes = 4,
  ClassWithMembersAndTypes = 5,
  BinaryObjectString = 6,
  BinaryArray = 7,
  MemberPrimitiveTyped = 8,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ObjectNullMultiple256 = 13,
  ObjectNullMultiple = 14,
  ArraySinglePrimitive = 15,
  ArraySingleObject = 16,
  ArraySingleString = 17,
  MethodCall = 21,
  MethodReturn = 22,
};

// The byte size of a fixed-size primitive, 0 for Char and Decimal (variable)
// and for Null and String (which are not raw primitives).
int PrimitiveSize(PrimitiveType type);
bool IsRawPrimitive(PrimitiveType type);  // a type that may stand as a raw value

// One primitive value. Fixed-size values keep their little-endian bits in
// `bits` (floats as their IEEE bit pattern); Char keeps its UTF-8 bytes and
// Decimal its text in `text`.
struct Primitive {
  PrimitiveType type = PrimitiveType::Int32;
  std::uint64_t bits = 0;
  std::string text;

  bool IsInt32() const { return type == PrimitiveType::Int32; }
  bool IsSingle() const { return type == PrimitiveType::Single; }
  std::int32_t AsInt32() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)); }
  float AsSingle() const;
  double AsDouble() const;
  bool AsBoolean() const { return bits != 0; }
  std::int64_t AsInt64() const { return static_cast<std::int64_t>(bits); }

  static Primitive Int32(std::int32_t v);
  static Primitive Single(float v);
};

struct Value {
  enum class Kind : std::uint8_t { Null, Primitive, Reference };
  Kind kind = Kind::Null;
  Primitive primitive;  // when kind is Primitive
  std::int32_t id = 0;  // when kind is Reference: the object's id

  static Value Null() { return {}; }
  static Value Of(Primitive p) { return {Kind::Primitive, std::move(p), 0}; }
  static Value Ref(std::int32_t objectId) { return {Kind::Reference, {}, objectId}; }
};

struct Member {
  std::string name;
  Value value;
};

struct Object {
  enum class Kind : std::uint8_t { Class, String, Array };
  Kind kind = Kind::Class;
  std::int32_t id = 0;
  std::size_t offset = 0;  // where its record starts in the message

  // Class: its name, the name of its library ("" for system classes), its
  // members in stream order.
  std::string className;
  std::string libraryName;
  std::vector<Member> members;
  const Value* FindMember(std::string_view name) const;

  // String.
  std::string text;

  // Array: the element type as declared, the lengths per dimension (one for
  // single arrays) and the elements in stream order, nulls of null runs
  // included. `elementPrimitive` is set for arrays of primitives.
  BinaryType elementType = BinaryType::Object;
  PrimitiveType elementPrimitive = PrimitiveType::Null;
  std::vector<std::int32_t> lengths;
  std::vector<Value> elements;
};

class Graph {
 public:
  std::int32_t RootId() const { return rootId_; }
  const Object* Root() const { return Find(rootId_); }
  const Object* Find(std::int32_t id) const;
  // The object a value refers to, or nullptr for a null or a primitive.
  const Object* Deref(const Value& value) const;
  std::size_t ObjectCount() const { return objects_.size(); }

  // Building (the reader): a new empty object, or nullptr if the id is taken.
  Object* Add(std::int32_t id);
  void SetRootId(std::int32_t id) { rootId_ = id; }
  const std::map<std::int32_t, std::unique_ptr<Object>>& Objects() const { return objects_; }

 private:
  std::int32_t rootId_ = 0;
  std::map<std::int32_t, std::unique_ptr<Object>> objects_;
};

}  // namespace engine::nrbf
