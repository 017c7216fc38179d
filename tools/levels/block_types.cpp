#include "block_types.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/files.h"

namespace levels {

namespace {

BlockKind Kind(const char* material, const char* spanish, const char* shape, const char* spanishShape, BlockMaterial m,
               Collider c, Vec2 size) {
  return {std::string(material) + "-" + shape, std::string("bloque_") + spanish + "_" + spanishShape, m, c, size};
}

std::vector<BlockKind> MakeKinds() {
  using enum BlockMaterial;
  using enum Collider;
  const Vec2 plank{3, 0.4f}, longPlank{4.5f, 0.4f}, shortPlank{1.5f, 0.4f}, cube{1, 1}, small{0.5f, 0.5f};
  // The first six are the catalogue's oldest entries; new types go on the end
  // so that the stored levels keep their indices.
  return {
      Kind("wood", "madera", "plank", "tabla", kWood, kBox, plank),
      Kind("wood", "madera", "cube", "cubo", kWood, kBox, cube),
      Kind("stone", "piedra", "plank", "tabla", kStone, kBox, plank),
      Kind("stone", "piedra", "ball", "bola", kStone, kCircle, cube),
      Kind("glass", "vidrio", "plank", "tabla", kGlass, kBox, plank),
      Kind("ice", "hielo", "cube", "cubo", kIce, kBox, cube),
      Kind("wood", "madera", "long", "tabla_larga", kWood, kBox, longPlank),
      Kind("stone", "piedra", "long", "tabla_larga", kStone, kBox, longPlank),
      Kind("glass", "vidrio", "long", "tabla_larga", kGlass, kBox, longPlank),
      Kind("wood", "madera", "short", "tabla_corta", kWood, kBox, shortPlank),
      Kind("stone", "piedra", "short", "tabla_corta", kStone, kBox, shortPlank),
      Kind("glass", "vidrio", "short", "tabla_corta", kGlass, kBox, shortPlank),
      Kind("stone", "piedra", "cube", "cubo", kStone, kBox, cube),
      Kind("wood", "madera", "small", "cubito", kWood, kBox, small),
      Kind("ice", "hielo", "small", "cubito", kIce, kBox, small),
      Kind("stone", "piedra", "small", "cubito", kStone, kBox, small),
      Kind("wood", "madera", "wedge", "cuna", kWood, kWedge, cube),
      Kind("ice", "hielo", "wedge", "cuna", kIce, kWedge, cube),
      Kind("stone", "piedra", "wedge", "cuna", kStone, kWedge, cube),
      Kind("wood", "madera", "ball", "bola", kWood, kCircle, cube),
      Kind("ice", "hielo", "ball", "bola", kIce, kCircle, cube),
  };
}

std::string Str(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

}  // namespace

const std::vector<BlockKind>& BlockKinds() {
  static const std::vector<BlockKind> kinds = MakeKinds();
  return kinds;
}

const BlockKind& KindOf(int type) { return BlockKinds().at(static_cast<std::size_t>(type)); }

int BlockTypeNamed(const std::string& name) {
  const auto& kinds = BlockKinds();
  for (std::size_t i = 0; i < kinds.size(); ++i)
    if (kinds[i].name == name) return static_cast<int>(i);
  return -1;
}

std::vector<std::string> BlockTypeNames() {
  std::vector<std::string> out;
  for (const BlockKind& k : BlockKinds()) out.push_back(k.name);
  return out;
}

const char* MaterialName(BlockMaterial m) {
  switch (m) {
    case BlockMaterial::kWood: return "wood";
    case BlockMaterial::kStone: return "stone";
    case BlockMaterial::kGlass: return "glass";
    case BlockMaterial::kIce: return "ice";
  }
  return "?";
}

std::string CheckCatalogue(const std::string& objectPollingPath) {
  FileContent<std::string> text = Files::ReadAllText(objectPollingPath, std::size_t{8} << 20);
  if (!text) return text.missing ? objectPollingPath + ": cannot be read" : text.error;
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(text.data);
    const nlohmann::json& types = j.at("contenedorTipoBloques");
    const auto& kinds = BlockKinds();
    if (types.size() < kinds.size())
      return objectPollingPath + ": contenedorTipoBloques holds " + std::to_string(types.size()) +
             " block types, the level tool knows " + std::to_string(kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      const BlockKind& k = kinds[i];
      const nlohmann::json& t = types[i];
      const std::string where = objectPollingPath + ": contenedorTipoBloques[" + std::to_string(i) + "] (" + k.name +
                                ")";
      if (t.at("spriteBase").get<std::string>() != k.sprite)
        return where + ": spriteBase is " + t.at("spriteBase").get<std::string>() + ", the level tool expects " +
               k.sprite;
      const bool box = t.at("boxColider").get<bool>(), circle = t.at("circleColider").get<bool>(),
                 poly = t.at("polyColider").get<bool>();
      const bool right = (k.collider == Collider::kBox && box && !circle && !poly) ||
                         (k.collider == Collider::kCircle && circle && !box && !poly) ||
                         (k.collider == Collider::kWedge && poly && !box && !circle);
      if (!right)
        return where + ": its colliders are not the level tool's (one " +
               (k.collider == Collider::kBox      ? "box"
                : k.collider == Collider::kCircle ? "circle"
                                                  : "polygon") +
               ")";
      if (k.collider == Collider::kBox) {
        const auto size = t.at("boxColiderSize");
        if (std::fabs(size.at(0).get<float>() - k.size.x) > 1e-4f ||
            std::fabs(size.at(1).get<float>() - k.size.y) > 1e-4f)
          return where + ": boxColiderSize is not " + Str(k.size.x) + " x " + Str(k.size.y);
      }
      if (k.collider == Collider::kCircle && std::fabs(t.at("circleColiderSize").get<float>() - k.size.x / 2) > 1e-4f)
        return where + ": circleColiderSize is not " + Str(k.size.x / 2);
    }
  } catch (const nlohmann::json::exception& e) {
    return objectPollingPath + ": " + e.what();
  }
  return "";
}

}  // namespace levels
