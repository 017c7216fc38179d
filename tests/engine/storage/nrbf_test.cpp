#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>

#include "platform/nrbf_reader.h"
#include "platform/nrbf_writer.h"

namespace {

using namespace engine::nrbf;
using ::testing::HasSubstr;
using Bytes = std::vector<std::uint8_t>;

void Append(Bytes& b, std::initializer_list<int> raw) {
  for (int v : raw) b.push_back(static_cast<std::uint8_t>(v));
}
// Writes the low byte first. The value is made unsigned before shifting, so negative numbers give
// their two's complement bytes: -1 becomes ff ff ff ff, and 5 becomes 05 00 00 00.
void AppendI32(Bytes& b, std::int32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}

// A class "Node" with one Object member "next", written as the first record
// of its shape; later nodes use ClassWithId against it.
const MemberInfo kNext[] = {{"next", BinaryType::Object}};

// A message with a typed class of many primitive kinds, an untyped class,
// metadata reuse, forward references, shared strings, null runs of both
// sizes, inline objects in an array and a library record between elements.
Bytes RichMessage() {
  NrbfWriter w;
  w.Header(1);
  w.Library(2, "Lib");
  const MemberInfo members[] = {
      {"flag", BinaryType::Primitive, PrimitiveType::Boolean},
      {"small", BinaryType::Primitive, PrimitiveType::Int16},
      {"big", BinaryType::Primitive, PrimitiveType::Int64},
      {"real", BinaryType::Primitive, PrimitiveType::Double},
      {"letter", BinaryType::Primitive, PrimitiveType::Char},
      {"money", BinaryType::Primitive, PrimitiveType::Decimal},
      {"boxed", BinaryType::Object},
      {"name", BinaryType::String},
      {"items", BinaryType::ObjectArray},
      {"words", BinaryType::StringArray},
      {"child", BinaryType::Class, PrimitiveType::Null, "Child", 2},
  };
  // The values that follow must match this member list in number and order, because the stream
  // holds no names beside them. Adding a member above means adding its value at the same position
  // below.
  w.ClassWithMembersAndTypes(1, "Root", members, 2);
  w.RawPrimitive({PrimitiveType::Boolean, 1, {}});
  w.RawPrimitive({PrimitiveType::Int16, 0xfffe, {}});  // -2
  w.RawPrimitive({PrimitiveType::Int64, 0x123456789abcdefULL, {}});
  w.RawPrimitive({PrimitiveType::Double, std::bit_cast<std::uint64_t>(2.5), {}});
  w.RawPrimitive({PrimitiveType::Char, 0, "\xc3\xb1"});  // a two-byte letter
  w.RawPrimitive({PrimitiveType::Decimal, 0, "12.50"});
  w.MemberPrimitiveTyped(Primitive::Single(0.25f));
  w.ObjectString(3, "hola");
  // Ids 10, 20 and 30 are defined further down, so the reader has to accept a reference before its
  // object. The three calls fill "items", "words" and "child" in that order.
  w.MemberReference(10);  // forward, to the array below
  w.MemberReference(20);
  w.MemberReference(30);
  // The array: an inline class, a null run of 3, a long null run of 300, a
  // library record, a reference back to the root's name string.
  w.ArraySingleObject(10, 305);
  const MemberInfo child[] = {{"v", BinaryType::Primitive, PrimitiveType::Int32}};
  w.ClassWithMembersAndTypes(11, "Child", child, 2);
  w.RawInt32(7);
  w.ObjectNullRun(3);
  w.ObjectNullRun(300);
  // A library record fills no element. The count of 305 is 1 inline object + 3 nulls + 300 nulls +
  // 1 reference, and a reader that counted this record would end the array one element early.
  w.Library(4, "Other");
  w.MemberReference(3);
  w.ArraySingleString(20, 2);
  w.ObjectString(21, "uno");
  w.ObjectNull();
  // Object 30 borrows the member list of object 11, so just the Int32 value follows. Object 11
  // must already have been written with its types.
  w.ClassWithId(30, 11);  // same shape as the Child above
  w.RawInt32(8);
  w.MessageEnd();
  return w.Take();
}

// Follows the root's members to every object in RichMessage. Deref turns a reference value into
// the object it names, so the forward references must have been resolved by the time Read returns.
TEST(NrbfReader, ReadsEveryKindOfRecordIntoTheGraph) {
  Bytes bytes = RichMessage();
  ReadResult r = NrbfReader::Read(bytes);
  ASSERT_TRUE(r.Ok()) << r.error;
  const Object* root = r.graph.Root();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->className, "Root");
  EXPECT_EQ(root->libraryName, "Lib");
  EXPECT_TRUE(root->FindMember("flag")->primitive.AsBoolean());
  // The writer stored the 16-bit pattern 0xfffe, which is 65534 until it is narrowed to a signed
  // 16-bit number and becomes -2.
  EXPECT_EQ(static_cast<std::int16_t>(root->FindMember("small")->primitive.bits), -2);
  EXPECT_EQ(root->FindMember("big")->primitive.AsInt64(), 0x123456789abcdefLL);
  EXPECT_EQ(root->FindMember("real")->primitive.AsDouble(), 2.5);
  EXPECT_EQ(root->FindMember("letter")->primitive.text, "\xc3\xb1");
  EXPECT_EQ(root->FindMember("money")->primitive.text, "12.50");
  EXPECT_EQ(root->FindMember("boxed")->primitive.AsSingle(), 0.25f);
  EXPECT_EQ(r.graph.Deref(*root->FindMember("name"))->text, "hola");

  const Object* items = r.graph.Deref(*root->FindMember("items"));
  ASSERT_NE(items, nullptr);
  ASSERT_EQ(items->elements.size(), 305u);
  const Object* first = r.graph.Deref(items->elements[0]);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->className, "Child");
  EXPECT_EQ(first->FindMember("v")->primitive.AsInt32(), 7);
  // Index 1 is the first null of the short run and 303 the last of the long one: the runs cover 1
  // to 3 and 4 to 303, which leaves 304 for the string reference.
  EXPECT_EQ(items->elements[1].kind, Value::Kind::Null);
  EXPECT_EQ(items->elements[303].kind, Value::Kind::Null);
  EXPECT_EQ(r.graph.Deref(items->elements[304])->text, "hola");

  const Object* words = r.graph.Deref(*root->FindMember("words"));
  EXPECT_EQ(r.graph.Deref(words->elements[0])->text, "uno");
  EXPECT_EQ(words->elements[1].kind, Value::Kind::Null);
  const Object* second = r.graph.Deref(*root->FindMember("child"));
  EXPECT_EQ(second->className, "Child");
  EXPECT_EQ(second->FindMember("v")->primitive.AsInt32(), 8);
}

TEST(NrbfReader, ReadsGeneralArraysUntypedClassesAndARootThatComesLast) {
  Bytes b;
  Append(b, {0});
  AppendI32(b, 5);
  AppendI32(b, -1);
  AppendI32(b, 1);
  AppendI32(b, 0);
  // BinaryArray id 2, rectangular (2), rank 2, lengths 2 x 3, Int32 elements.
  Append(b, {7});
  AppendI32(b, 2);
  Append(b, {2});
  AppendI32(b, 2);
  AppendI32(b, 2);
  AppendI32(b, 3);
  Append(b, {0, 8});
  for (int i = 0; i < 6; ++i) AppendI32(b, i * 10);
  // SystemClassWithMembers id 5 "S" with one member given as a typed record.
  Append(b, {2});
  AppendI32(b, 5);
  Append(b, {1, 'S'});
  AppendI32(b, 2);
  Append(b, {1, 'a', 1, 'b'});
  Append(b, {8, 8});
  AppendI32(b, 99);  // MemberPrimitiveTyped Int32 99
  Append(b, {9});
  AppendI32(b, 2);  // reference to the array
  Append(b, {11});
  ReadResult r = NrbfReader::Read(b);
  ASSERT_TRUE(r.Ok()) << r.error;
  const Object* root = r.graph.Root();
  EXPECT_EQ(root->className, "S");
  EXPECT_EQ(root->libraryName, "");
  EXPECT_EQ(root->FindMember("a")->primitive.AsInt32(), 99);
  const Object* array = r.graph.Deref(*root->FindMember("b"));
  EXPECT_EQ(array->lengths, (std::vector<std::int32_t>{2, 3}));
  ASSERT_EQ(array->elements.size(), 6u);
  EXPECT_EQ(array->elements[5].primitive.AsInt32(), 50);
}

// Reads each proper prefix, from zero bytes up to the message without its last byte, the end
// record. Even that longest prefix must fail, and each error must give an offset, including the
// one for empty input.
TEST(NrbfReader, EveryTruncationIsAnErrorNeverACrash) {
  Bytes full = RichMessage();
  for (std::size_t n = 0; n < full.size(); ++n) {
    Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
    ReadResult r = NrbfReader::Read(cut);
    EXPECT_FALSE(r.Ok()) << "prefix of " << n << " bytes was accepted";
    EXPECT_THAT(r.error, HasSubstr("offset ")) << n;
  }
}

TEST(NrbfReader, ALongChainOfReferencesIsWalkedWithoutDeepRecursion) {
  NrbfWriter w;
  const int count = 100000;
  w.Header(1);
  w.SystemClassWithMembersAndTypes(1, "Node", kNext);
  w.MemberReference(2);
  for (int id = 2; id <= count; ++id) {
    w.ClassWithId(id, 1);
    if (id < count)
      w.MemberReference(id + 1);
    else
      w.ObjectNull();
  }
  w.MessageEnd();
  ReadResult r = NrbfReader::Read(w.Bytes());
  ASSERT_TRUE(r.Ok()) << r.error;
  EXPECT_EQ(r.graph.ObjectCount(), static_cast<std::size_t>(count));
}

// A well-formed prefix: the header with root 1 and one "Node" record (id 1)
// whose member is left for the case to write.
NrbfWriter NodeStart(std::int32_t rootId = 1) {
  NrbfWriter w;
  w.Header(rootId);
  w.SystemClassWithMembersAndTypes(1, "Node", kNext);
  return w;
}

// Takes the writer by value and empties it into the result, so callers move theirs in and do not
// use it again. The raw bytes are added without any check, which lets a case end in something
// malformed.
Bytes WithRaw(NrbfWriter w, std::initializer_list<int> raw) {
  Bytes b = w.Take();
  Append(b, raw);
  return b;
}

// One malformed message. The expected text need only occur somewhere in the error, so wording and
// offsets around it may change, and the name tells the cases apart when one fails.
struct Damage {
  const char* name;
  Bytes bytes;
  const char* expected;
};

std::vector<Damage> DamageCases() {
  std::vector<Damage> cases;
  cases.push_back({"empty", {}, "empty message"});
  cases.push_back({"no header", {5, 0, 0, 0, 0}, "does not start with a header"});
  {
    NrbfWriter w;
    w.Header(1);
    Bytes b = w.Take();
    b[9] = 2;  // major version 2
    Append(b, {11});
    cases.push_back({"wrong version", b, "unsupported format version 2.0"});
  }
  {
    NrbfWriter w;
    w.Header(1);
    // A string whose length prefix says 2^31-1 bytes.
    cases.push_back({"absurd string length", WithRaw(std::move(w), {6, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0x07, 'x'}),
                     "truncated string"});
  }
  {
    NrbfWriter w;
    w.Header(1);
    cases.push_back({"string length prefix too long",
                     WithRaw(std::move(w), {6, 1, 0, 0, 0, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01}), "string length"});
  }
  {
    NrbfWriter w;
    w.Header(1);
    // ArraySinglePrimitive of 2^31-1 Int32 values with none present.
    cases.push_back({"absurd primitive array length",
                     WithRaw(std::move(w), {15, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0x7f, 8, 11}), "exceeds the"});
  }
  {
    NrbfWriter w;
    w.Header(1);
    cases.push_back({"negative member count",
                     WithRaw(std::move(w), {4, 1, 0, 0, 0, 1, 'N', 0xff, 0xff, 0xff, 0xff, 11}),
                     "negative member count"});
  }
  {
    // An object array of 2^31-1 elements filled by one null run of 5 bytes.
    NrbfWriter w;
    w.Header(1);
    w.ArraySingleObject(1, 0x7fffffff);
    w.ObjectNullRun(0x7fffffff);
    w.MessageEnd();
    cases.push_back({"absurd object array length", w.Take(), "exceeds the limit"});
  }
  {
    NrbfWriter w;
    w.Header(1);
    w.ArraySingleObject(1, 2);
    w.ObjectNullRun(3);
    w.MessageEnd();
    cases.push_back({"null run overruns the array", w.Take(), "overruns the array"});
  }
  {
    NrbfWriter w = NodeStart();
    w.ObjectNullRun(1);
    w.MessageEnd();
    cases.push_back({"null run as a member", w.Take(), "null run outside an array"});
  }
  {
    NrbfWriter w = NodeStart();
    w.MemberReference(9);
    w.MessageEnd();
    cases.push_back({"dangling reference", w.Take(), "reference to object id 9"});
  }
  {
    NrbfWriter w = NodeStart(4);
    w.ObjectNull();
    w.MessageEnd();
    cases.push_back({"root not defined", w.Take(), "root object id 4 is not defined"});
  }
  {
    NrbfWriter w = NodeStart();
    w.ObjectNull();
    w.ObjectString(1, "again");
    w.MessageEnd();
    cases.push_back({"id used twice", w.Take(), "object id 1 used twice"});
  }
  {
    NrbfWriter w = NodeStart();
    w.ObjectNull();
    w.ClassWithId(2, 7);
    w.MessageEnd();
    cases.push_back({"unknown metadata", w.Take(), "unknown metadata id 7"});
  }
  {
    NrbfWriter w;
    w.Header(1);
    w.ClassWithMembersAndTypes(1, "C", {}, 3);
    w.MessageEnd();
    cases.push_back({"unknown library", w.Take(), "unknown library id 3"});
  }
  for (int type : {18, 19, 20, 23, 200}) {
    NrbfWriter w = NodeStart();
    w.ObjectNull();
    cases.push_back({"unknown record type", WithRaw(std::move(w), {type, 11}), "unknown record type"});
  }
  for (int type : {21, 22}) {
    NrbfWriter w;
    w.Header(1);
    cases.push_back({"remoting record", WithRaw(std::move(w), {type, 0, 0, 0, 0, 11}), "remoting record"});
  }
  {
    NrbfWriter w = NodeStart();
    w.ObjectNull();
    cases.push_back({"member value between objects", WithRaw(std::move(w), {10, 11}), "between objects"});
  }
  {
    NrbfWriter w;
    w.Header(1);
    const MemberInfo bad[] = {{"x", BinaryType::Primitive, static_cast<PrimitiveType>(4)}};
    w.SystemClassWithMembersAndTypes(1, "C", bad);
    w.MessageEnd();
    cases.push_back({"invalid primitive type", w.Take(), "invalid primitive type 4"});
  }
  {
    NrbfWriter w = NodeStart();
    w.ObjectNull();
    w.MessageEnd();
    cases.push_back({"bytes after the end", WithRaw(std::move(w), {0}), "after the end record"});
  }
  {
    NrbfWriter w = NodeStart();
    w.ObjectNull();
    cases.push_back({"no end record", w.Take(), "without an end record"});
  }
  {
    // Inline objects nested 40 deep, beyond the limit of 32.
    NrbfWriter w = NodeStart();
    for (int id = 2; id <= 41; ++id) w.ClassWithId(id, 1);
    w.ObjectNull();
    w.MessageEnd();
    cases.push_back({"nesting too deep", w.Take(), "nested deeper than 32"});
  }
  return cases;
}

TEST(NrbfReader, EachKindOfDamageIsRefusedWithItsOwnMessage) {
  for (const Damage& d : DamageCases()) {
    ReadResult r = NrbfReader::Read(d.bytes);
    EXPECT_FALSE(r.Ok()) << d.name;
    EXPECT_THAT(r.error, HasSubstr(d.expected)) << d.name;
    // A refused message must leave an empty graph, even where objects had been read before the
    // fault was met.
    EXPECT_EQ(r.graph.ObjectCount(), 0u) << d.name;
  }
}

// References that lead back round are legal: each is read as the id it
// names, and following them one step at a time comes back to the start.
TEST(NrbfReader, ReadsReferenceCycles) {
  {
    SCOPED_TRACE("a member object whose member points at its owner");
    NrbfWriter w = NodeStart();
    w.ClassWithId(2, 1);  // written inline as the root's "next"
    w.MemberReference(1);
    w.MessageEnd();
    ReadResult r = NrbfReader::Read(w.Bytes());
    ASSERT_TRUE(r.Ok()) << r.error;
    const Object* member = r.graph.Deref(*r.graph.Root()->FindMember("next"));
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->id, 2);
    // Compares addresses, not contents: following the reference has to lead to the very object
    // that Root returns.
    EXPECT_EQ(r.graph.Deref(*member->FindMember("next")), r.graph.Root());
  }
  {
    SCOPED_TRACE("an object that refers to itself");
    NrbfWriter w = NodeStart();
    w.MemberReference(1);
    w.MessageEnd();
    ReadResult r = NrbfReader::Read(w.Bytes());
    ASSERT_TRUE(r.Ok()) << r.error;
    EXPECT_EQ(r.graph.Deref(*r.graph.Root()->FindMember("next")), r.graph.Root());
  }
  {
    SCOPED_TRACE("an object array holding the objects that hold it");
    NrbfWriter w;
    w.Header(1);
    const MemberInfo holder[] = {{"items", BinaryType::ObjectArray}};
    w.SystemClassWithMembersAndTypes(1, "Holder", holder);
    w.MemberReference(10);
    w.ArraySingleObject(10, 3);
    w.MemberReference(1);
    // Starts element 1 inline. The next call supplies this holder's "items" member and is not an
    // element, so the last one is element 2 and the count of three comes out right.
    w.ClassWithId(11, 1);
    w.MemberReference(10);
    w.MemberReference(10);  // the array inside itself
    w.MessageEnd();
    ReadResult r = NrbfReader::Read(w.Bytes());
    ASSERT_TRUE(r.Ok()) << r.error;
    const Object* items = r.graph.Deref(*r.graph.Root()->FindMember("items"));
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->elements.size(), 3u);
    EXPECT_EQ(r.graph.Deref(items->elements[0]), r.graph.Root());
    EXPECT_EQ(r.graph.Deref(*r.graph.Deref(items->elements[1])->FindMember("items")), items);
    EXPECT_EQ(r.graph.Deref(items->elements[2]), items);
  }
}

// The accepted side of the limit of 32: ids 2 to 33 nest exactly 32 objects below the root, and
// with the root that makes 33 objects.
TEST(NrbfReader, NestingWithinTheLimitIsAccepted) {
  NrbfWriter w = NodeStart();
  for (int id = 2; id <= 33; ++id) w.ClassWithId(id, 1);
  w.ObjectNull();
  w.MessageEnd();
  ReadResult r = NrbfReader::Read(w.Bytes());
  ASSERT_TRUE(r.Ok()) << r.error;
  EXPECT_EQ(r.graph.ObjectCount(), 33u);
}

TEST(NrbfWriter, LaysOutStringsWithSevenBitLengths) {
  // 200 bytes: the length takes two bytes, 0xC8 0x01.
  NrbfWriter w;
  w.ObjectString(5, std::string(200, 'a'));
  const Bytes& b = w.Bytes();
  // One type byte, four id bytes, two length bytes and the text. The low seven bits of 200 are 72,
  // and the continuation bit 128 makes that 0xC8; the remaining 200 >> 7 is 1.
  ASSERT_EQ(b.size(), 1u + 4u + 2u + 200u);
  EXPECT_EQ(b[0], 6);
  EXPECT_EQ(b[1], 5);
  EXPECT_EQ(b[5], 0xc8);
  EXPECT_EQ(b[6], 0x01);
}

}  // namespace
