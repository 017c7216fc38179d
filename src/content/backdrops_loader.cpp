// backdrops.json: the scenery layers behind each map's levels
// (level/backdrop_layers.h), map 1 first. The file may be left out: the
// match then shows the camera's plain clear colour.
#include <cstdio>
#include <filesystem>

#include "content/content_parts.h"

namespace ContentParts {

namespace {

float ReadFloat(ContentRecord& r, const char* key, float fallback, float low, float high) {
  if (!r.Has(key)) return fallback;
  ContentValue v = r.Field(key);
  const float f = v.Float();
  if (!(f >= low && f <= high)) {
    char range[64];
    std::snprintf(range, sizeof range, " is outside %g to %g", static_cast<double>(low), static_cast<double>(high));
    v.Fail(v.Json().dump() + range);
  }
  return f;
}

BackdropLayer ReadLayer(ContentRecord r) {
  BackdropLayer l;
  l.sprite = r.Sprite("sprite");
  if (r.Has("material")) l.material = r.Material("material");
  l.cover = r.Has("cover") && r.Bool("cover");
  l.scrollX = ReadFloat(r, "scrollX", l.scrollX, 0, 2);
  l.scrollY = ReadFloat(r, "scrollY", l.scrollY, 0, 2);
  l.x = ReadFloat(r, "x", 0, -1e4f, 1e4f);
  l.y = ReadFloat(r, "y", 0, -1e4f, 1e4f);
  l.spacing = ReadFloat(r, "spacing", 0, 0, 1e3f);
  // Copies packed tighter than this would fill a wide view by the thousand.
  if (l.spacing > 0 && l.spacing < 1)
    r.Fail("spacing", "copies must stand at least 1 unit apart (0: the sprite's width)");
  l.drift = ReadFloat(r, "drift", 0, -100, 100);
  l.sortingOrder = r.Int("sortingOrder");
  r.Done();
  return l;
}

}  // namespace

void ReadBackdrops(const std::string& dir, const AssetRegistry& assets, Content& out) {
  const std::string path = dir + "/backdrops.json";
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;
  ContentFile file(path, path, assets);
  ContentRecord root(file, file.Root(), "");
  out.backdrops = root.List("maps", [](const ContentValue& v) {
    ContentRecord m = v.Record();
    BackdropMap map;
    map.sky = m.AsColorF("sky");
    map.layers = m.List("layers", [](const ContentValue& l) { return ReadLayer(l.Record()); });
    m.Done();
    return map;
  });
  root.Done();
}

}  // namespace ContentParts
