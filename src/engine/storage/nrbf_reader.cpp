#include "platform/nrbf_reader.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace engine::nrbf {
namespace {

// Thrown inside the parser only; Read() turns it into the result's message.
struct Failure {
  std::size_t offset;
  std::string what;
};

// What a class record says about its members; later ClassWithId records of
// the same shape point back at it by the object id of the first.
struct ClassShape {
  std::string name;
  std::string libraryName;
  std::vector<std::string> memberNames;
  // When false, `types` and `primitives` stay empty and each member's value is read as a record
  // with its own type byte.
  bool hasTypes = false;
  std::vector<BinaryType> types;
  std::vector<PrimitiveType> primitives;  // per member, for Primitive members
};

// A reference met in the stream. It may name an object that comes later, so it is kept with its
// offset until CheckGraph can look it up.
struct PendingRef {
  std::int32_t id;
  std::size_t offset;
};

class Parser {
 public:
  Parser(std::span<const std::uint8_t> bytes, ReadLimits limits) : in_(bytes), limits_(limits) {}

  Graph Run() {
    if (Remaining() == 0) Fail(0, "empty message");
    if (U8() != static_cast<std::uint8_t>(RecordType::SerializationHeader))
      Fail(0, "the message does not start with a header record");
    std::int32_t rootId = I32();
    I32();  // header id: not used by a stored graph
    std::int32_t major = I32();
    std::int32_t minor = I32();
    if (major != 1 || minor != 0)
      Fail(pos_ - 8, "unsupported format version " + std::to_string(major) + "." + std::to_string(minor));
    graph_.SetRootId(rootId);

    for (;;) {
      if (Remaining() == 0) Fail(pos_, "the message ends without an end record");
      std::size_t at = pos_;
      auto type = static_cast<RecordType>(U8());
      if (type == RecordType::MessageEnd) break;
      if (type == RecordType::BinaryLibrary) {
        ReadLibrary();
        continue;
      }
      if (!ReadObjectRecord(type, at, 0, nullptr)) Fail(at, DescribeMisplaced(type, "between objects"));
    }
    if (Remaining() != 0) Fail(pos_, std::to_string(Remaining()) + " bytes after the end record");

    CheckGraph();
    return std::move(graph_);
  }

 private:
  [[noreturn]] void Fail(std::size_t at, std::string what) { throw Failure{at, std::move(what)}; }

  std::size_t Remaining() const { return in_.size() - pos_; }
  void Need(std::size_t n, const char* what) {
    if (n > Remaining())
      Fail(pos_, std::string("truncated ") + what + ": needs " + std::to_string(n) + " bytes, " +
                     std::to_string(Remaining()) + " left");
  }
  std::uint8_t U8() {
    Need(1, "record");
    return in_[pos_++];
  }
  std::uint64_t Raw(int size) {
    Need(static_cast<std::size_t>(size), "value");
    std::uint64_t v = 0;
    for (int i = 0; i < size; ++i) v |= std::uint64_t{in_[pos_ + i]} << (8 * i);
    pos_ += static_cast<std::size_t>(size);
    return v;
  }
  std::int32_t I32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(Raw(4))); }

  // A count read from the stream that must be non-negative and cannot
  // describe more items than bytes remain (each item takes at least
  // `minBytesEach`).
  std::size_t Count(const char* what, std::size_t minBytesEach) {
    std::size_t at = pos_;
    std::int32_t n = I32();
    if (n < 0) Fail(at, std::string("negative ") + what + " " + std::to_string(n));
    auto count = static_cast<std::size_t>(n);
    if (minBytesEach > 0 && count > Remaining() / minBytesEach)
      Fail(at,
           std::string(what) + " " + std::to_string(n) + " exceeds the " + std::to_string(Remaining()) + " bytes left");
    return count;
  }

  // The length comes first, 7 bits per byte with the lowest group leading and the high bit set
  // while more follow. AC 02 gives 0x2C + (2 << 7) = 300 bytes of text.
  std::string String() {
    std::size_t at = pos_;
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
      if (i == 5) Fail(at, "string length prefix longer than 5 bytes");
      std::uint8_t b = U8();
      // Four bytes supply 28 bits, so the fifth may add only 3 more. The test also rejects a fifth
      // byte whose continuation bit is set.
      if (i == 4 && b > 0x07) Fail(at, "string length above 2^31-1");
      length |= std::uint32_t{b & 0x7fu} << (7 * i);
      if (!(b & 0x80)) break;
    }
    Need(length, "string");
    std::string s(reinterpret_cast<const char*>(in_.data() + pos_), length);
    pos_ += length;
    return s;
  }

  // Checks the code before it is used, so ReadPrimitive gets only types it can read when
  // `allowNullAndString` is false.
  PrimitiveType PrimitiveCode(bool allowNullAndString) {
    std::size_t at = pos_;
    auto t = static_cast<PrimitiveType>(U8());
    bool known = IsRawPrimitive(t) || t == PrimitiveType::Null || t == PrimitiveType::String;
    if (!known || (!allowNullAndString && !IsRawPrimitive(t)))
      Fail(at, "invalid primitive type " + std::to_string(static_cast<int>(t)));
    return t;
  }

  Primitive ReadPrimitive(PrimitiveType type) {
    Primitive p;
    p.type = type;
    if (type == PrimitiveType::Char) {
      std::size_t at = pos_;
      std::uint8_t lead = U8();
      int extra = lead < 0x80             ? 0
                  : (lead & 0xe0) == 0xc0 ? 1
                  : (lead & 0xf0) == 0xe0 ? 2
                  : (lead & 0xf8) == 0xf0 ? 3
                                          : -1;
      if (extra < 0) Fail(at, "invalid UTF-8 lead byte in a Char");
      Need(static_cast<std::size_t>(extra), "Char");
      p.text.assign(reinterpret_cast<const char*>(in_.data() + at), 1 + extra);
      pos_ += static_cast<std::size_t>(extra);
    } else if (type == PrimitiveType::Decimal) {
      p.text = String();
    } else {
      p.bits = Raw(PrimitiveSize(type));
    }
    return p;
  }

  void ReadLibrary() {
    std::size_t at = pos_;
    std::int32_t id = I32();
    std::string name = String();
    // emplace leaves an existing entry alone and reports false, so a repeated id is an error even
    // when the name is the same.
    if (!libraries_.emplace(id, std::move(name)).second)
      Fail(at, "library id " + std::to_string(id) + " defined twice");
  }

  // Library records may stand directly before a value. They are registered here and do not count
  // as one, so the class record that follows can find its library.
  void SkipLibraries() {
    while (Remaining() > 0 && in_[pos_] == static_cast<std::uint8_t>(RecordType::BinaryLibrary)) {
      ++pos_;
      ReadLibrary();
    }
  }

  // The returned reference stays valid while nested objects are added, because the graph holds
  // each object through its own pointer. The id is taken from this moment, so an object nested
  // inside cannot reuse it.
  Object& NewObject(std::int32_t id, std::size_t at, Object::Kind kind) {
    Object* o = graph_.Add(id);
    if (!o) Fail(at, "object id " + std::to_string(id) + " used twice");
    o->kind = kind;
    o->offset = at;
    return *o;
  }

  static std::string DescribeMisplaced(RecordType type, const char* where) {
    int code = static_cast<int>(type);
    switch (type) {
      case RecordType::MethodCall:
      case RecordType::MethodReturn:
        return "remoting record " + std::to_string(code) + " is not part of a stored object graph";
      case RecordType::SerializationHeader: return std::string("a second header record ") + where;
      case RecordType::MemberPrimitiveTyped:
      case RecordType::MemberReference:
      case RecordType::ObjectNull:
      case RecordType::ObjectNullMultiple256:
      case RecordType::ObjectNullMultiple: return "member value record " + std::to_string(code) + " " + where;
      case RecordType::MessageEnd: return std::string("end record ") + where;
      default: return "unknown record type " + std::to_string(code);
    }
  }

  // Reads an object record (class, string or array) whose type byte was just
  // read. Returns false, reading nothing more, for any other record type.
  bool ReadObjectRecord(RecordType type, std::size_t at, int depth, std::int32_t* idOut) {
    if (depth > limits_.maxDepth) Fail(at, "objects nested deeper than " + std::to_string(limits_.maxDepth));
    std::int32_t id = 0;
    switch (type) {
      case RecordType::ClassWithId: {
        id = I32();
        std::size_t metaAt = pos_;
        std::int32_t metaId = I32();
        auto it = shapes_.find(metaId);
        if (it == shapes_.end()) Fail(metaAt, "class record refers to unknown metadata id " + std::to_string(metaId));
        ReadClassValues(NewObject(id, at, Object::Kind::Class), it->second, depth);
        break;
      }
      case RecordType::SystemClassWithMembers:
      case RecordType::ClassWithMembers:
      case RecordType::SystemClassWithMembersAndTypes:
      case RecordType::ClassWithMembersAndTypes: {
        id = I32();
        ClassShape shape;
        shape.name = String();
        std::size_t count = Count("member count", 1);
        shape.memberNames.reserve(count);
        for (std::size_t i = 0; i < count; ++i) shape.memberNames.push_back(String());
        shape.hasTypes = type == RecordType::SystemClassWithMembersAndTypes ||
                         type == RecordType::ClassWithMembersAndTypes;
        if (shape.hasTypes) ReadMemberTypes(shape, count);
        if (type == RecordType::ClassWithMembers || type == RecordType::ClassWithMembersAndTypes) {
          std::size_t libAt = pos_;
          std::int32_t lib = I32();
          auto found = libraries_.find(lib);
          if (found == libraries_.end())
            Fail(libAt, "class " + shape.name + " refers to unknown library id " + std::to_string(lib));
          shape.libraryName = found->second;
        }
        Object& object = NewObject(id, at, Object::Kind::Class);
        const ClassShape& kept = shapes_[id] = std::move(shape);
        ReadClassValues(object, kept, depth);
        break;
      }
      case RecordType::BinaryObjectString: {
        id = I32();
        std::string text = String();
        NewObject(id, at, Object::Kind::String).text = std::move(text);
        break;
      }
      case RecordType::ArraySinglePrimitive: {
        id = I32();
        std::size_t lengthAt = pos_;
        std::int32_t length = I32();
        PrimitiveType element = PrimitiveCode(false);
        Object& array = NewObject(id, at, Object::Kind::Array);
        array.elementType = BinaryType::Primitive;
        array.elementPrimitive = element;
        ReadPrimitiveElements(array, length, lengthAt);
        break;
      }
      case RecordType::ArraySingleObject:
      case RecordType::ArraySingleString: {
        id = I32();
        std::size_t lengthAt = pos_;
        std::int32_t length = I32();
        Object& array = NewObject(id, at, Object::Kind::Array);
        array.elementType = type == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
        ReadRecordElements(array, length, lengthAt, depth);
        break;
      }
      case RecordType::BinaryArray:
        id = I32();
        ReadBinaryArray(NewObject(id, at, Object::Kind::Array), depth);
        break;
      default: return false;
    }
    if (idOut) *idOut = id;
    return true;
  }

  // The stream holds all the type codes first and then the extra information for those that have
  // any, hence two passes. A member without a primitive type keeps Null in `primitives`.
  void ReadMemberTypes(ClassShape& shape, std::size_t count) {
    Need(count, "member types");
    shape.types.resize(count);
    shape.primitives.assign(count, PrimitiveType::Null);
    for (std::size_t i = 0; i < count; ++i) {
      std::size_t at = pos_;
      std::uint8_t code = U8();
      if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
        Fail(at, "invalid member type " + std::to_string(code));
      shape.types[i] = static_cast<BinaryType>(code);
    }
    for (std::size_t i = 0; i < count; ++i) ReadTypeInfo(shape.types[i], &shape.primitives[i]);
  }

  // The additional information that follows a binary type code.
  void ReadTypeInfo(BinaryType type, PrimitiveType* primitive) {
    switch (type) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: *primitive = PrimitiveCode(false); break;
      case BinaryType::SystemClass: String(); break;
      case BinaryType::Class:
        String();
        I32();  // library id of the member's class, which may be defined later
        break;
      default: break;
    }
  }

  // Fills the object from values that follow in the order of the shape's names. `depth` is that of
  // this object; inline members are read one level deeper.
  void ReadClassValues(Object& object, const ClassShape& shape, int depth) {
    object.className = shape.name;
    object.libraryName = shape.libraryName;
    object.members.reserve(shape.memberNames.size());
    for (std::size_t i = 0; i < shape.memberNames.size(); ++i) {
      Value value;
      // A member declared primitive is stored as bare bytes with no record type. Without declared
      // types even a primitive arrives as a record, so it takes the other branch.
      if (shape.hasTypes && shape.types[i] == BinaryType::Primitive) {
        value = Value::Of(ReadPrimitive(shape.primitives[i]));
      } else {
        std::vector<Value> one;
        // Exactly one value is appended or a Failure is thrown, so front() exists. A null run is
        // refused, since a member holds a single value.
        ReadValueRecords(one, 1, depth, false);
        value = std::move(one.front());
      }
      object.members.push_back({shape.memberNames[i], std::move(value)});
    }
  }

  void ReadPrimitiveElements(Object& array, std::int64_t count, std::size_t lengthAt) {
    if (count < 0) Fail(lengthAt, "negative array length " + std::to_string(count));
    int size = std::max(PrimitiveSize(array.elementPrimitive), 1);
    if (static_cast<std::uint64_t>(count) > Remaining() / static_cast<std::uint64_t>(size))
      Fail(lengthAt,
           "array length " + std::to_string(count) + " exceeds the " + std::to_string(Remaining()) + " bytes left");
    if (array.lengths.empty()) array.lengths.push_back(static_cast<std::int32_t>(count));
    array.elements.reserve(static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) array.elements.push_back(Value::Of(ReadPrimitive(array.elementPrimitive)));
  }

  void ReadRecordElements(Object& array, std::int64_t count, std::size_t lengthAt, int depth) {
    if (count < 0) Fail(lengthAt, "negative array length " + std::to_string(count));
    auto n = static_cast<std::uint64_t>(count);
    // The budget is shared by all record arrays in the message. With a limit of 100 and 60 already
    // seen, 40 more pass and 41 fail. Since the sum never exceeds the limit, the subtraction
    // cannot wrap.
    if (n > limits_.maxElements - elementsSeen_)
      Fail(lengthAt, "array length " + std::to_string(count) + " exceeds the limit of " +
                         std::to_string(limits_.maxElements) + " elements per message");
    elementsSeen_ += static_cast<std::size_t>(n);
    if (array.lengths.empty()) array.lengths.push_back(static_cast<std::int32_t>(count));
    // Null runs let a few bytes stand for many elements, so the reservation
    // is bounded by the input as well as by the declared length.
    array.elements.reserve(std::min<std::size_t>(static_cast<std::size_t>(n), Remaining()));
    ReadValueRecords(array.elements, static_cast<std::size_t>(n), depth, true);
  }

  void ReadBinaryArray(Object& array, int depth) {
    std::size_t kindAt = pos_;
    std::uint8_t kind = U8();
    if (kind > 5) Fail(kindAt, "invalid array kind " + std::to_string(kind));
    std::size_t rankAt = pos_;
    std::int32_t rank = I32();
    if (rank < 1 || rank > 32) Fail(rankAt, "invalid array rank " + std::to_string(rank));
    Need(static_cast<std::size_t>(rank) * 4, "array lengths");
    std::uint64_t total = 1;
    for (std::int32_t r = 0; r < rank; ++r) {
      std::size_t at = pos_;
      std::int32_t length = I32();
      if (length < 0) Fail(at, "negative array length " + std::to_string(length));
      array.lengths.push_back(length);
      // The element count is the product of the lengths, so 2, 3 and 4 give 24 and a zero gives an
      // empty array. Testing after every factor keeps the running product within the limit before
      // the next multiplication.
      total *= static_cast<std::uint64_t>(length);
      if (total > limits_.maxElements)
        Fail(at, "array of more than " + std::to_string(limits_.maxElements) + " elements");
    }
    // Kinds 3 to 5 carry one lower bound per dimension. They are stepped over, and the graph keeps
    // only the lengths.
    if (kind >= 3) {
      Need(static_cast<std::size_t>(rank) * 4, "array lower bounds");
      pos_ += static_cast<std::size_t>(rank) * 4;
    }
    std::size_t typeAt = pos_;
    std::uint8_t code = U8();
    if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray))
      Fail(typeAt, "invalid element type " + std::to_string(code));
    array.elementType = static_cast<BinaryType>(code);
    ReadTypeInfo(array.elementType, &array.elementPrimitive);
    // Only primitive elements are bare bytes. An array whose elements are themselves primitive
    // arrays takes the record path, each element being a record or a reference.
    if (array.elementType == BinaryType::Primitive)
      ReadPrimitiveElements(array, static_cast<std::int64_t>(total), rankAt);
    else
      ReadRecordElements(array, static_cast<std::int64_t>(total), rankAt, depth);
  }

  // Reads value records until `count` values were appended to `out`. Null
  // runs count for several values and are allowed only in arrays.
  void ReadValueRecords(std::vector<Value>& out, std::size_t count, int depth, bool inArray) {
    std::size_t target = out.size() + count;
    while (out.size() < target) {
      SkipLibraries();
      std::size_t at = pos_;
      auto type = static_cast<RecordType>(U8());
      std::size_t run = 0;
      switch (type) {
        case RecordType::MemberPrimitiveTyped: out.push_back(Value::Of(ReadPrimitive(PrimitiveCode(false)))); continue;
        case RecordType::MemberReference:
          refs_.push_back({I32(), at});
          out.push_back(Value::Ref(refs_.back().id));
          continue;
        case RecordType::ObjectNull: out.push_back(Value::Null()); continue;
        case RecordType::ObjectNullMultiple256:
          if (inArray) run = U8();
          break;
        case RecordType::ObjectNullMultiple:
          if (inArray) run = Count("null count", 0);
          break;
        default: {
          std::int32_t id = 0;
          if (!ReadObjectRecord(type, at, depth + 1, &id))
            Fail(at, DescribeMisplaced(type, "where a member value belongs"));
          out.push_back(Value::Ref(id));
          continue;
        }
      }
      if (!inArray) Fail(at, "null run outside an array");
      if (run > target - out.size())
        Fail(at, "null run of " + std::to_string(run) + " overruns the array (" + std::to_string(target - out.size()) +
                     " elements left)");
      out.resize(out.size() + run);
    }
  }

  // Every reference must name an object and the root must exist. References
  // may lead round in a cycle (an object and a member object that points
  // back at its owner, an array holding the object that holds the array):
  // that is legal, and the graph stores ids, not nested copies, so nothing
  // here or in a reader of the graph follows them without end.
  void CheckGraph() {
    for (const PendingRef& r : refs_)
      if (!graph_.Find(r.id))
        Fail(r.offset, "reference to object id " + std::to_string(r.id) + ", which no record defines");
    if (!graph_.Root()) Fail(0, "the root object id " + std::to_string(graph_.RootId()) + " is not defined");
  }

  std::span<const std::uint8_t> in_;
  std::size_t pos_ = 0;
  ReadLimits limits_;
  Graph graph_;
  // Library names by id, filled as the records are met; a class record can use only those read
  // before it.
  std::map<std::int32_t, std::string> libraries_;
  // Keyed by the object id of the full class record that declared the shape.
  std::map<std::int32_t, ClassShape> shapes_;
  std::vector<PendingRef> refs_;
  // Total declared length of the arrays read through ReadRecordElements. Primitive arrays are not
  // counted, as the bytes left already bound them.
  std::size_t elementsSeen_ = 0;
};

}  // namespace

// The graph copies the text it keeps, so `bytes` need not outlive the call. Only Failure is
// caught; another exception, such as std::bad_alloc, reaches the caller.
ReadResult NrbfReader::Read(std::span<const std::uint8_t> bytes, ReadLimits limits) {
  ReadResult result;
  try {
    result.graph = Parser(bytes, limits).Run();
  } catch (const Failure& f) {
    result.graph = Graph{};
    // Empty input, for example, gives "offset 0: empty message".
    result.error = "offset " + std::to_string(f.offset) + ": " + f.what;
  }
  return result;
}

}  // namespace engine::nrbf
