#include "content/content_loader.h"

#include <cassert>
#include <cstdio>

#include "content/content_parts.h"

const FondosSo& Content::Fondos(std::string_view name) const {
  static const FondosSo kNone{};
  auto it = fondos.find(name);
  assert(it != fondos.end() && "no frame animation of that name in the content");
  return it == fondos.end() ? kNone : it->second;
}

namespace ContentParts {

void CheckIndex(const ContentValue& v, std::size_t count, const std::string& catalogue) {
  std::int32_t index = v.Int();
  if (index < 0 || static_cast<std::size_t>(index) >= count)
    v.Fail(std::to_string(index) + " is outside " + catalogue + " (" + std::to_string(count) +
           (count == 1 ? " entry)" : " entries)"));
}

void CheckLength(const ContentValue& v, std::size_t count, const char* what) {
  if (v.Json().size() != count)
    v.Fail("needs " + std::to_string(count) + " " + what + ", found " + std::to_string(v.Json().size()));
}

void CheckAtLeast(const ContentValue& v, std::size_t count, const char* what) {
  if (v.Json().size() < count)
    v.Fail("needs at least " + std::to_string(count) + " " + what + ", found " + std::to_string(v.Json().size()));
}

void CheckAtMost(const ContentValue& v, std::size_t limit, const char* what) {
  if (v.Json().is_array() && v.Json().size() > limit)
    v.Fail(std::to_string(v.Json().size()) + " " + what + ", more than the " + std::to_string(limit) + " allowed");
}

void CheckPositive(const ContentValue& v, Vec2 size) {
  if (!(size.x > 0 && size.y > 0)) v.Fail(v.Json().dump() + " must be greater than 0 in x and y");
}

void CheckPositive(const ContentValue& v, float size) {
  if (!(size > 0)) v.Fail(v.Json().dump() + " must be greater than 0");
}

void CheckAcrossFiles(const std::string& dir, const Content& content) {
  const ContenedorDatos& c = content.contenedorDatos;
  std::size_t types = c.personajes.size();
  std::size_t prices = content.balance.preciosPersonajes.size();
  if (prices != types)
    throw ContentError(dir + "/balance.json: preciosPersonajes: " + std::to_string(prices) + " price records for " +
                       std::to_string(types) +
                       " character types (contenedor_datos.json personajes); one per type is needed");

  std::size_t candies = 0;
  for (const NivelesSo& level : c.niveles) candies += level.posicionesObjectosExtras.size();
  if (static_cast<std::size_t>(c.cantidaCaramelosTotal) != candies)
    throw ContentError(dir +
                       "/contenedor_datos.json: cantidaCaramelosTotal: " + std::to_string(c.cantidaCaramelosTotal) +
                       ", but the levels place " + std::to_string(candies) + " candies (posicionesObjectosExtras)");

  // The win screen of an unmarked last level would offer a level that does
  // not exist.
  if (!c.niveles.back().ultimoNivel) {
    char name[32];
    std::snprintf(name, sizeof name, "level_%03zu.json", c.niveles.size());
    throw ContentError(
        dir + "/levels/" + name +
        ": ultimoNivel: the last level must be marked true, or its win screen opens a level that does not exist");
  }
}

}  // namespace ContentParts

ContentResult LoadContent(const std::string& contentDir, AssetRegistry& assets) {
  ContentResult result;
  std::string error = LoadAssetManifest(contentDir, assets);
  if (!error.empty()) {
    result.error = std::move(error);
    return result;
  }
  auto content = std::make_unique<Content>();
  try {
    ContentParts::ReadFondos(contentDir, assets, *content);
    ContentParts::ReadObjectPolling(contentDir, assets, *content);
    ContentParts::ReadBalance(contentDir, assets, *content);
    ContentParts::ReadContenedorDatos(contentDir, assets, *content);
    ContentParts::ReadLevels(contentDir, assets, *content);
    ContentParts::ReadBackdrops(contentDir, assets, *content);
    ContentParts::CheckAcrossFiles(contentDir, *content);
  } catch (const ContentError& e) {
    result.error = e.what();
    return result;
  }
  result.content = std::move(content);
  return result;
}

std::vector<TemplateRef*> TemplateReferences(Content& content) {
  std::vector<TemplateRef*> refs;
  ContenedorDatos& c = content.contenedorDatos;
  for (TemplateRef& t : c.prefaps) refs.push_back(&t);
  for (SkinsHondaSprites& s : c.skinHondas) refs.push_back(&s.prefapsHonda);
  ObjectPollingSO& o = content.objectPollingSO;
  for (TemplateRef& t : o.prefaps) refs.push_back(&t);
  for (ObjectPoolingParticulas& p : o.objectPoolingParticulas) refs.push_back(&p.prefap);
  return refs;
}

std::string ResolveTemplates(Content& content, const TemplateRegistry& templates) {
  for (TemplateRef* ref : TemplateReferences(content)) {
    std::string error = templates.Resolve(*ref);
    if (!error.empty()) return error;
  }
  return {};
}
