#include "platform/nrbf_graph.h"

#include <bit>

namespace engine::nrbf {

int PrimitiveSize(PrimitiveType type) {
  switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte: return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16: return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single: return 4;
    case PrimitiveType::Double:
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime: return 8;
    default: return 0;
  }
}

bool IsRawPrimitive(PrimitiveType type) {
  return PrimitiveSize(type) > 0 || type == PrimitiveType::Char || type == PrimitiveType::Decimal;
}

float Primitive::AsSingle() const { return std::bit_cast<float>(static_cast<std::uint32_t>(bits)); }

double Primitive::AsDouble() const {
  // A Single holds only 32 bits, so it is widened as a number, not reinterpreted as a double.
  if (type == PrimitiveType::Single) return AsSingle();
  return std::bit_cast<double>(bits);
}

Primitive Primitive::Int32(std::int32_t v) { return {PrimitiveType::Int32, static_cast<std::uint32_t>(v), {}}; }

Primitive Primitive::Single(float v) { return {PrimitiveType::Single, std::bit_cast<std::uint32_t>(v), {}}; }

const Value* Object::FindMember(std::string_view name) const {
  for (const Member& m : members)
    if (m.name == name) return &m.value;
  return nullptr;
}

const Object* Graph::Find(std::int32_t id) const {
  auto it = objects_.find(id);
  return it == objects_.end() ? nullptr : it->second.get();
}

const Object* Graph::Deref(const Value& value) const {
  return value.kind == Value::Kind::Reference ? Find(value.id) : nullptr;
}

Object* Graph::Add(std::int32_t id) {
  auto [it, fresh] = objects_.try_emplace(id);
  if (!fresh) return nullptr;
  it->second = std::make_unique<Object>();
  it->second->id = id;
  return it->second.get();
}

}  // namespace engine::nrbf
