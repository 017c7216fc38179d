#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>

#include "data/progress_file.h"
#include "platform/nrbf.h"

namespace {

using namespace engine::nrbf;
using ::testing::HasSubstr;
using Bytes = std::vector<std::uint8_t>;

// Byte helpers for writing the expected file out by hand.
struct Expected {
  // Grows as the helpers append; each of them returns the same object, so a whole record can be
  // written as one chain.
  Bytes b;
  Expected& U8(std::initializer_list<int> raw) {
    for (int v : raw) b.push_back(static_cast<std::uint8_t>(v));
    return *this;
  }
  // Lowest byte first: 1234 is 0x4D2 and becomes D2 04 00 00. Going through unsigned makes the
  // shifts bring in zeros, so -1 gives four FF bytes.
  Expected& I32(std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    return U8({int(u & 0xff), int((u >> 8) & 0xff), int((u >> 16) & 0xff), int(u >> 24)});
  }
  // Keeps the bit pattern instead of converting the number: 50.5 is 0x424A0000 and is written as
  // 00 00 4A 42.
  Expected& F32(float v) { return I32(std::bit_cast<std::int32_t>(v)); }
  // Every string here is shorter than 128 bytes: a one-byte length.
  Expected& Str(const std::string& s) {
    // The format stores seven length bits per byte and uses the top bit to say that another
    // follows. A size of 128 or more would therefore need a second byte; "DatosManager" needs just
    // 0C.
    b.push_back(static_cast<std::uint8_t>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
};

// The four integers differ from one another, so two swapped members show up. Both progress arrays
// have a distinct last entry, so a list cut short or shifted shows up too.
DatosManager SampleLive() {
  DatosManager d;
  d.nivelHonda = 2;
  d.nivel = 3;
  d.coins = 1234;
  d.diamantes = 5;
  d.nivelPersonaje = {4, 3, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2};
  d.cantidadCartas = {10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7};
  d.expActual = 50.5f;
  d.expSiguienteNivel = 400;
  // Live values of the two constant fields that must never reach the file.
  d.nivelRequisitoPersonaje.assign(15, 99);
  d.textosNivelRequeridos.assign(15, "CHANGED");
  return d;
}

// The progress file of SampleLive(), record by record.
Bytes HandBuiltFile() {
  Expected e;
  e.U8({0}).I32(1).I32(-1).I32(1).I32(0);        // header: root 1, header -1, version 1.0
  e.U8({12}).I32(2).Str(kProgressLibraryName);   // library 2
  e.U8({5}).I32(1).Str("DatosManager").I32(10);  // class record, id 1, 10 members
  for (const char* name : {"nivelHonda", "nivel", "coins", "diamantes", "nivelPersonaje", "cantidadCartas",
                           "nivelRequisitoPersonaje", "expActual", "expSiguienteNivel", "textosNivelRequeridos"})
    e.Str(name);
  e.U8({0, 0, 0, 0, 7, 7, 7, 0, 0, 6});            // binary type codes
  e.U8({8, 8, 8, 8, 8, 8, 8, 11, 11});             // additional information (none for the string array)
  e.I32(2);                                        // library id
  e.I32(2).I32(3).I32(1234).I32(5);                // nivelHonda, nivel, coins, diamantes
  e.U8({9}).I32(3).U8({9}).I32(4).U8({9}).I32(5);  // references to the three int arrays
  e.F32(50.5f).F32(400.0f);                        // expActual, expSiguienteNivel
  e.U8({9}).I32(6);                                // reference to the string array
  e.U8({15}).I32(3).I32(15).U8({8});               // nivelPersonaje
  for (int v : {4, 3, 2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2}) e.I32(v);
  e.U8({15}).I32(4).I32(15).U8({8});  // cantidadCartas
  for (int v : {10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}) e.I32(v);
  e.U8({15}).I32(5).I32(15).U8({8});  // nivelRequisitoPersonaje, new-record values
  for (int v : {1, 3, 7, 11, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45}) e.I32(v);
  e.U8({17}).I32(6).I32(15);  // textosNivelRequeridos
  int id = 7;
  for (int level : {1, 3, 7, 11, 15, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45})
    e.U8({6}).I32(id++).Str("LEVEL " + std::to_string(level));
  e.U8({11});  // end
  return e.b;
}

TEST(ProgressFile, WritesExactlyTheRecordsOfTheFormat) {
  Bytes written = ProgressFile::Encode(SampleLive());
  Bytes expected = HandBuiltFile();
  // Must stop the test on a mismatch, since the loop below indexes both buffers by the expected
  // size.
  ASSERT_EQ(written.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i)
    ASSERT_EQ(written[i], expected[i]) << "first difference at byte " << i;
}

TEST(ProgressFile, RoundTripCopiesTheProgressAndNeverTheConstantFields) {
  DatosManager live = SampleLive();
  Bytes file = ProgressFile::Encode(live);

  DatosManager read;
  // Neither 77 nor "MINE" occurs in the file, which holds the new-record values, so any copying of
  // these two fields would be visible.
  read.nivelRequisitoPersonaje.assign(15, 77);
  read.textosNivelRequeridos.assign(15, "MINE");
  ASSERT_EQ(ProgressFile::Decode(file, read), "");
  EXPECT_EQ(read.nivelHonda, 2);
  EXPECT_EQ(read.nivel, 3);
  EXPECT_EQ(read.coins, 1234);
  EXPECT_EQ(read.diamantes, 5);
  EXPECT_EQ(read.nivelPersonaje, live.nivelPersonaje);
  EXPECT_EQ(read.cantidadCartas, live.cantidadCartas);
  EXPECT_EQ(read.expActual, 50.5f);
  EXPECT_EQ(read.expSiguienteNivel, 400.0f);
  EXPECT_EQ(read.nivelRequisitoPersonaje, std::vector<std::int32_t>(15, 77));
  EXPECT_EQ(read.textosNivelRequeridos, std::vector<std::string>(15, "MINE"));
}

// A DatosManager message written with other tools' habits: members in another
// order, an extra member, longer arrays given as general arrays, the int
// array before the class record (a backward reference), a system class
// library.
Bytes ForeignButSoundFile(int arrayLength) {
  NrbfWriter w;
  w.Header(1);
  std::vector<Primitive> longer;
  longer.reserve(static_cast<std::size_t>(arrayLength));
  for (int i = 0; i < arrayLength; ++i) longer.push_back(Primitive::Int32(i < 15 ? 2 : 9));
  w.ArraySinglePrimitive(8, PrimitiveType::Int32, longer);
  w.Library(3, "Elsewhere, Version=1.0");
  const MemberInfo members[] = {
      {"expSiguienteNivel", BinaryType::Primitive, PrimitiveType::Single},
      {"nivelPersonaje", BinaryType::PrimitiveArray, PrimitiveType::Int32},
      {"extra", BinaryType::String},
      {"cantidadCartas", BinaryType::PrimitiveArray, PrimitiveType::Int32},
      {"coins", BinaryType::Primitive, PrimitiveType::Int32},
      {"diamantes", BinaryType::Primitive, PrimitiveType::Int32},
      {"nivel", BinaryType::Primitive, PrimitiveType::Int32},
      {"nivelHonda", BinaryType::Primitive, PrimitiveType::Int32},
      {"expActual", BinaryType::Primitive, PrimitiveType::Single},
  };
  w.ClassWithMembersAndTypes(1, "DatosManager", members, 3);
  w.RawSingle(900);
  w.MemberReference(8);
  w.ObjectString(2, "ignored");
  w.MemberReference(8);
  w.RawInt32(70);
  w.RawInt32(8);
  w.RawInt32(6);
  w.RawInt32(3);
  w.RawSingle(12);
  w.MessageEnd();
  return w.Take();
}

TEST(ProgressFile, ReadsMembersByNameAndIgnoresArrayEntriesBeyondFifteen) {
  DatosManager read;
  ASSERT_EQ(ProgressFile::Decode(ForeignButSoundFile(20), read), "");
  EXPECT_EQ(read.coins, 70);
  EXPECT_EQ(read.diamantes, 8);
  EXPECT_EQ(read.nivel, 6);
  EXPECT_EQ(read.nivelHonda, 3);
  EXPECT_EQ(read.expActual, 12.0f);
  EXPECT_EQ(read.expSiguienteNivel, 900.0f);
  EXPECT_EQ(read.nivelPersonaje, std::vector<std::int32_t>(15, 2));
  EXPECT_EQ(read.cantidadCartas.size(), 15u);
}

// Writes a DatosManager-rooted message whose members are set by `members`.
Bytes Custom(const char* className, std::int32_t coins, std::int32_t nivel, int arrayLength, bool coinsAsSingle = false,
             bool dropNivelHonda = false) {
  NrbfWriter w;
  w.Header(1);
  w.Library(2, "L");
  std::vector<MemberInfo> members = {
      {"coins", BinaryType::Primitive, coinsAsSingle ? PrimitiveType::Single : PrimitiveType::Int32},
      {"diamantes", BinaryType::Primitive, PrimitiveType::Int32},
      {"nivel", BinaryType::Primitive, PrimitiveType::Int32},
      {"expActual", BinaryType::Primitive, PrimitiveType::Single},
      {"expSiguienteNivel", BinaryType::Primitive, PrimitiveType::Single},
      {"nivelPersonaje", BinaryType::PrimitiveArray, PrimitiveType::Int32},
      {"cantidadCartas", BinaryType::PrimitiveArray, PrimitiveType::Int32},
  };
  if (!dropNivelHonda) members.push_back({"nivelHonda", BinaryType::Primitive, PrimitiveType::Int32});
  w.ClassWithMembersAndTypes(1, className, members, 2);
  if (coinsAsSingle)
    w.RawSingle(static_cast<float>(coins));
  else
    w.RawInt32(coins);
  w.RawInt32(0);
  w.RawInt32(nivel);
  w.RawSingle(0);
  w.RawSingle(200);
  w.MemberReference(3);
  w.MemberReference(3);
  if (!dropNivelHonda) w.RawInt32(1);
  std::vector<std::int32_t> ones(static_cast<std::size_t>(arrayLength), 1);
  w.ArraySinglePrimitive(3, ones);
  w.MessageEnd();
  return w.Take();
}

TEST(ProgressFile, RefusedFilesLeaveTheLiveRecordAsItWas) {
  struct Case {
    const char* name;
    Bytes bytes;
    const char* expected;
  };
  // The expected text counts the bytes left at the cut, so a change to the length of anything
  // encoded can change that number.
  Bytes truncated = ProgressFile::Encode(SampleLive());
  truncated.resize(truncated.size() / 2);
  // The first case shows that Custom's message is accepted as it stands, so the later refusals
  // come from the one argument changed. Lengths 15 and 14 sit on either side of the limit, and
  // level 16 is one past the top.
  std::vector<Case> cases = {
      {"sound control", Custom("DatosManager", 5, 2, 15), ""},
      {"truncated", truncated, "exceeds the 1 bytes left"},
      {"wrong root class", Custom("Otro", 5, 2, 15), "Otro record, not DatosManager"},
      {"arrays shorter than 15", Custom("DatosManager", 5, 2, 14), "holds 14 entries, fewer than 15"},
      {"missing member", Custom("DatosManager", 5, 2, 15, false, true), "nivelHonda is missing"},
      {"member of the wrong type", Custom("DatosManager", 5, 2, 15, true), "coins is not an int32"},
      {"negative coins", Custom("DatosManager", -1, 2, 15), "coins -1 is outside"},
      {"player level 16", Custom("DatosManager", 5, 16, 15), "nivel 16 is outside 1..15"},
  };
  for (const Case& c : cases) {
    DatosManager live = SampleLive();
    std::string problem = ProgressFile::Decode(c.bytes, live);
    if (std::string(c.expected).empty()) {
      EXPECT_EQ(problem, "") << c.name;
      EXPECT_EQ(live.coins, 5) << c.name;
      continue;
    }
    EXPECT_THAT(problem, HasSubstr(c.expected)) << c.name;
    // The files carry coins of 5 or -1, levels of 2 or 16 and arrays of ones, or were cut short.
    // The sample's values remain only if nothing was copied before the fault was found.
    EXPECT_EQ(live.coins, 1234) << c.name;
    EXPECT_EQ(live.nivel, 3) << c.name;
    EXPECT_EQ(live.nivelPersonaje, SampleLive().nivelPersonaje) << c.name;
  }
}

}  // namespace
