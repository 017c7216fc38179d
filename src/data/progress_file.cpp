#include "data/progress_file.h"

#include <algorithm>
#include <cmath>

#include "platform/nrbf.h"

namespace {

using engine::nrbf::BinaryType;
using engine::nrbf::Graph;
using engine::nrbf::MemberInfo;
using engine::nrbf::NrbfReader;
using engine::nrbf::NrbfWriter;
using engine::nrbf::Object;
using engine::nrbf::PrimitiveType;
using engine::nrbf::Value;

// Each MemberReference is tied to the array written later under the same id, so the ids must stay
// distinct. The texts take consecutive ids from kFirstTextId upwards, so that one must stay the
// highest.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kNivelPersonajeId = 3;
constexpr std::int32_t kCantidadCartasId = 4;
constexpr std::int32_t kRequisitoId = 5;
constexpr std::int32_t kTextosId = 6;
constexpr std::int32_t kFirstTextId = 7;

// Member order of the class record; the file's member order follows it.
const MemberInfo kMembers[] = {
    {"nivelHonda", BinaryType::Primitive, PrimitiveType::Int32},
    {"nivel", BinaryType::Primitive, PrimitiveType::Int32},
    {"coins", BinaryType::Primitive, PrimitiveType::Int32},
    {"diamantes", BinaryType::Primitive, PrimitiveType::Int32},
    {"nivelPersonaje", BinaryType::PrimitiveArray, PrimitiveType::Int32},
    {"cantidadCartas", BinaryType::PrimitiveArray, PrimitiveType::Int32},
    {"nivelRequisitoPersonaje", BinaryType::PrimitiveArray, PrimitiveType::Int32},
    {"expActual", BinaryType::Primitive, PrimitiveType::Single},
    {"expSiguienteNivel", BinaryType::Primitive, PrimitiveType::Single},
    {"textosNivelRequeridos", BinaryType::StringArray, PrimitiveType::Null},
};

// Reads members of the root by name, remembering the first problem.
class MemberReader {
 public:
  // Only references are kept, so the graph and the root must outlive the reader.
  MemberReader(const Graph& graph, const Object& root) : graph_(graph), root_(root) {}
  std::string problem;

  // A missing or mistyped member gives 0, which could also be a genuine value, so the caller must
  // look at problem before it uses the result.
  std::int32_t Int32(const char* name) {
    const Value* v = Find(name);
    if (!v) return 0;
    if (v->kind != Value::Kind::Primitive || !v->primitive.IsInt32()) {
      Wrong(name, "an int32");
      return 0;
    }
    return v->primitive.AsInt32();
  }
  float Single(const char* name) {
    const Value* v = Find(name);
    if (!v) return 0;
    if (v->kind != Value::Kind::Primitive || !v->primitive.IsSingle()) {
      Wrong(name, "a float32");
      return 0;
    }
    return v->primitive.AsSingle();
  }
  // As many leading entries of an int32 array member as `out` holds.
  void Int32Array(const char* name, std::vector<std::int32_t>& out) {
    const Value* v = Find(name);
    if (!v) return;
    // Encode writes arrays as separate records and leaves a reference in the class record, so the
    // value is resolved through the graph first.
    const Object* array = graph_.Deref(*v);
    if (!array || array->kind != Object::Kind::Array || array->elementType != BinaryType::Primitive ||
        array->elementPrimitive != PrimitiveType::Int32 || array->lengths.size() != 1)
      return Wrong(name, "an array of int32");
    // The size of out says how many entries are needed: with 4 wanted, an array of 6 gives its
    // first 4, while an array of 3 is a problem and leaves out unchanged.
    if (array->elements.size() < out.size()) {
      if (problem.empty())
        problem = std::string("member ") + name + " holds " + std::to_string(array->elements.size()) +
                  " entries, fewer than " + std::to_string(out.size());
      return;
    }
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = array->elements[i].primitive.AsInt32();
  }

 private:
  // On a null result a problem is already on record, so the callers simply return.
  const Value* Find(const char* name) {
    const Value* v = root_.FindMember(name);
    if (!v && problem.empty()) problem = std::string("member ") + name + " is missing";
    return v;
  }
  void Wrong(const char* name, const char* expected) {
    if (problem.empty()) problem = std::string("member ") + name + " is not " + expected;
  }
  const Graph& graph_;
  const Object& root_;
};

// std::to_string prints a float with six decimals, so an expActual of -0.5 gives "expActual
// -0.500000 is outside 0 and above".
template <class T>
std::string OutOfRange(const std::string& name, T value, const char* range) {
  return name + " " + std::to_string(value) + " is outside " + range;
}

}  // namespace

std::vector<std::uint8_t> ProgressFile::Encode(const DatosManager& vivo) {
  DatosManager copia;
  copia.coins = vivo.coins;
  copia.diamantes = vivo.diamantes;
  copia.nivelHonda = vivo.nivelHonda;
  copia.nivel = vivo.nivel;
  copia.expActual = vivo.expActual;
  copia.expSiguienteNivel = vivo.expSiguienteNivel;
  // The shorter length bounds the copy, so the written arrays have the lengths of a new record.
  // Extra live entries are dropped, and entries the live record lacks keep their new-record
  // values.
  std::copy_n(vivo.nivelPersonaje.begin(), std::min(vivo.nivelPersonaje.size(), copia.nivelPersonaje.size()),
              copia.nivelPersonaje.begin());
  std::copy_n(vivo.cantidadCartas.begin(), std::min(vivo.cantidadCartas.size(), copia.cantidadCartas.size()),
              copia.cantidadCartas.begin());

  NrbfWriter w;
  w.Header(kRootId, -1);
  w.Library(kLibraryId, kProgressLibraryName);
  w.ClassWithMembersAndTypes(kRootId, "DatosManager", kMembers, kLibraryId);
  // Class member values carry no names in the stream. The calls down to the kTextosId reference
  // must therefore match kMembers in order and type; swapping coins and diamantes here would still
  // give a readable file, with the two amounts exchanged.
  w.RawInt32(copia.nivelHonda);
  w.RawInt32(copia.nivel);
  w.RawInt32(copia.coins);
  w.RawInt32(copia.diamantes);
  w.MemberReference(kNivelPersonajeId);
  w.MemberReference(kCantidadCartasId);
  w.MemberReference(kRequisitoId);
  w.RawSingle(copia.expActual);
  w.RawSingle(copia.expSiguienteNivel);
  w.MemberReference(kTextosId);
  w.ArraySinglePrimitive(kNivelPersonajeId, copia.nivelPersonaje);
  w.ArraySinglePrimitive(kCantidadCartasId, copia.cantidadCartas);
  w.ArraySinglePrimitive(kRequisitoId, copia.nivelRequisitoPersonaje);
  // The array record states only its length; its elements are the string records that follow, so
  // nothing may be written between this call and the end of the loop.
  w.ArraySingleString(kTextosId, static_cast<std::int32_t>(copia.textosNivelRequeridos.size()));
  std::int32_t id = kFirstTextId;
  for (const std::string& text : copia.textosNivelRequeridos) w.ObjectString(id++, text);
  w.MessageEnd();
  return w.Take();
}

std::string ProgressFile::CheckRanges(const DatosManager& r) {
  if (r.nivelHonda < 1 || r.nivelHonda > 4) return OutOfRange("nivelHonda", r.nivelHonda, "1..4");
  if (r.nivel < 1 || r.nivel > 15) return OutOfRange("nivel", r.nivel, "1..15");
  if (r.coins < 0) return OutOfRange("coins", r.coins, "0 and above");
  if (r.diamantes < 0) return OutOfRange("diamantes", r.diamantes, "0 and above");
  for (std::size_t i = 0; i < r.nivelPersonaje.size(); ++i)
    if (r.nivelPersonaje[i] < 1 || r.nivelPersonaje[i] > 4)
      return OutOfRange("nivelPersonaje[" + std::to_string(i) + "]", r.nivelPersonaje[i], "1..4");
  for (std::size_t i = 0; i < r.cantidadCartas.size(); ++i)
    if (r.cantidadCartas[i] < 0)
      return OutOfRange("cantidadCartas[" + std::to_string(i) + "]", r.cantidadCartas[i], "0 and above");
  if (!std::isfinite(r.expActual) || r.expActual < 0) return OutOfRange("expActual", r.expActual, "0 and above");
  if (!std::isfinite(r.expSiguienteNivel) || r.expSiguienteNivel <= 0)
    return OutOfRange("expSiguienteNivel", r.expSiguienteNivel, "above 0");
  return {};
}

std::string ProgressFile::Decode(std::span<const std::uint8_t> bytes, DatosManager& vivo) {
  engine::nrbf::ReadResult read = NrbfReader::Read(bytes);
  if (!read.Ok()) return read.error;
  const Object* root = read.graph.Root();
  if (root->kind != Object::Kind::Class) return "the root object is not a class record";
  if (root->className != "DatosManager") return "the root object is a " + root->className + " record, not DatosManager";

  // Everything is read into a copy and checked before the live record is
  // touched, so a refused file leaves it exactly as it was.
  DatosManager leido = vivo;
  MemberReader m(read.graph, *root);
  leido.coins = m.Int32("coins");
  leido.diamantes = m.Int32("diamantes");
  leido.nivelHonda = m.Int32("nivelHonda");
  leido.nivel = m.Int32("nivel");
  leido.expActual = m.Single("expActual");
  leido.expSiguienteNivel = m.Single("expSiguienteNivel");
  m.Int32Array("nivelPersonaje", leido.nivelPersonaje);
  m.Int32Array("cantidadCartas", leido.cantidadCartas);
  if (!m.problem.empty()) return m.problem;
  if (std::string range = CheckRanges(leido); !range.empty()) return range;

  vivo.coins = leido.coins;
  vivo.diamantes = leido.diamantes;
  vivo.nivelHonda = leido.nivelHonda;
  vivo.nivel = leido.nivel;
  vivo.expActual = leido.expActual;
  vivo.expSiguienteNivel = leido.expSiguienteNivel;
  vivo.nivelPersonaje = leido.nivelPersonaje;
  vivo.cantidadCartas = leido.cantidadCartas;
  return {};
}

FileContent<bool> ProgressFile::Load(const std::string& path, DatosManager& vivo) {
  FileContent<bool> out;
  auto bytes = Files::ReadAllBytes(path, kMaxBytes);
  if (!bytes) {
    out.error = bytes.error;
    out.missing = bytes.missing;
    return out;
  }
  if (std::string problem = Decode(bytes.data, vivo); !problem.empty()) {
    out.error = path + ": " + problem;
    return out;
  }
  out.data = true;
  return out;
}

// Ranges are not checked on the way out. A record with a value out of range would be written and
// then refused by the next Load, so outside values go through CheckRanges first.
FileStatus ProgressFile::Save(const std::string& path, const DatosManager& vivo) {
  return Files::WriteAllBytes(path, Encode(vivo));
}
