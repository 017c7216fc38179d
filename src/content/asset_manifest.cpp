// The asset manifest, content/assets.json:
//   {"sprites":   {"<name>": {"source": "art/x.svg", "params": {"width": 1}}},
//    "clips":     {"<name>": {"source": "synth:<voice>", "params": {...}}},
//    "materials": {"<name>": {"source": "dissolve", "params": {"_Dissolve...": 1}}},
//    "profiles":  {"<name>": {"parts": ["<fill>", "<edge 0>", ...], "params": {...}}}}
// Sprite and file-clip sources must be files inside the content folder; a
// clip may instead be synthesised ("synth:<voice>", its sound in params).
#include <filesystem>
#include <span>

#include "content/content_loader.h"
#include "content/content_ranges.h"
#include "data/content_reader.h"
#include "platform/audio.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kMaxSourceBytes = std::uintmax_t{8} << 20;

// A source path must stay inside the content folder: relative, no "..".
void CheckInside(const ContentValue& v, const std::string& source) {
  fs::path p(source);
  if (source.empty() || p.is_absolute()) v.Fail("\"" + source + "\" is not a path inside the content folder");
  for (const auto& part : p)
    if (part == "..") v.Fail("\"" + source + "\" is not a path inside the content folder");
}

void CheckFile(const ContentValue& v, const std::string& contentDir, const std::string& source,
               std::initializer_list<const char*> extensions) {
  CheckInside(v, source);
  std::string ext = fs::path(source).extension().string();
  bool known = false;
  std::string list;
  for (const char* e : extensions) {
    known = known || ext == e;
    list += list.empty() ? e : std::string(", ") + e;
  }
  if (!known) v.Fail("\"" + source + "\" is not one of " + list);
  std::error_code ec;
  const fs::path file = fs::path(contentDir) / source;
  if (!fs::is_regular_file(file, ec)) v.Fail("\"" + source + "\" is not a file in the content folder");
  // The image and sound loaders read a file whole.
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec || size > kMaxSourceBytes)
    v.Fail("\"" + source + "\" is " + std::to_string(size) + " bytes long, more than the " +
           std::to_string(kMaxSourceBytes) + " an art or sound file may hold");
}

// The parameters an asset of a kind may have, each with its range; an
// empty list takes any name within `any`.
struct KnownParam {
  const char* name;
  ContentRange range;
};
using namespace ContentRanges;
const KnownParam kSpriteParams[] = {{"width", kSpriteSize},
                                    {"height", kSpriteSize},
                                    {"pivotX", kPivot},
                                    {"pivotY", kPivot},
                                    {"pixels", kPixels},
                                    // A character's sprite: where a skin's accessory sits on it.
                                    {"cabezaX", kSkinAnchor},
                                    {"cabezaY", kSkinAnchor},
                                    {"cabezaAncho", kSkinWidth},
                                    {"ojosX", kSkinAnchor},
                                    {"ojosY", kSkinAnchor},
                                    {"ojosAncho", kSkinWidth},
                                    // A skin's accessory: what it sits on and how wide its fitting part is.
                                    {"ancla", kSkinSeat},
                                    {"anchoBase", kSkinWidth}};
const KnownParam kProfileParams[] = {{"edgeHeight", kProfileSize},
                                     {"edgeOffset", kProfileOffset},
                                     {"fillDepth", kProfileSize},
                                     {"fillTile", kProfileSize},
                                     {"detail", kProfileDetail}};
const KnownParam kFileClipParams[] = {{"duration", {0, 3600}}};

std::string Names(std::span<const KnownParam> known) {
  std::string out;
  for (const KnownParam& k : known) out += (out.empty() ? "" : ", ") + std::string(k.name);
  return out;
}

// Reads "params": named finite numbers, each checked against `known`
// unless `known` is empty and `any` is null (a clip's, which the
// synthesiser checks as a whole).
AssetDesc ReadDesc(ContentRecord& r, const std::string& name, std::span<const KnownParam> known,
                   const ContentRange* any) {
  AssetDesc desc;
  desc.name = name;
  if (r.Has("params")) {
    ContentValue params = r.Field("params");
    if (!params.Json().is_object()) params.Fail("expected an object of named numbers");
    for (auto it = params.Json().begin(); it != params.Json().end(); ++it) {
      ContentValue v(params.File(), it.value(), params.Path() + "." + it.key());
      const KnownParam* k = nullptr;
      for (const KnownParam& p : known)
        if (it.key() == p.name) k = &p;
      if (!known.empty() && !k) v.Fail("not a parameter of this kind of asset (" + Names(known) + ")");
      desc.params[it.key()] = k ? v.Float(k->range) : any ? v.Float(*any) : v.Float();
    }
  }
  return desc;
}

template <class F>
void ForEachEntry(ContentRecord& root, const char* section, F read) {
  ContentValue group = root.Field(section);
  if (!group.Json().is_object()) group.Fail("expected an object of named assets");
  for (auto it = group.Json().begin(); it != group.Json().end(); ++it) {
    ContentRecord r(group.File(), it.value(), group.Path() + "." + it.key());
    read(r, it.key());
    r.Done();
  }
}

}  // namespace

std::string LoadAssetManifest(const std::string& contentDir, AssetRegistry& assets) {
  try {
    ContentFile file(contentDir + "/assets.json", contentDir + "/assets.json", assets);
    ContentRecord root(file, file.Root(), "");
    ForEachEntry(root, "sprites", [&](ContentRecord& r, const std::string& name) {
      AssetDesc desc = ReadDesc(r, name, kSpriteParams, nullptr);
      ContentValue source = r.Field("source");
      desc.source = source.String();
      CheckFile(source, contentDir, desc.source, {".svg", ".png"});
      assets.AddSprite(std::move(desc));
    });
    ForEachEntry(root, "clips", [&](ContentRecord& r, const std::string& name) {
      ContentValue source = r.Field("source");
      const bool synth = source.String().rfind("synth:", 0) == 0;
      AssetDesc desc = synth ? ReadDesc(r, name, {}, nullptr) : ReadDesc(r, name, kFileClipParams, nullptr);
      desc.source = source.String();
      if (synth) {
        if (desc.source.size() == 6) source.Fail("a synthesised clip names its voice, \"synth:<voice>\"");
        std::string parameter;
        if (std::string problem = CheckSynthClip(desc, parameter); !problem.empty()) {
          if (parameter.empty()) source.Fail(problem);
          file.Fail(r.FieldPath("params") + "." + parameter, problem);
        }
      } else {
        CheckFile(source, contentDir, desc.source, {".wav", ".ogg"});
      }
      assets.AddClip(std::move(desc));
    });
    ForEachEntry(root, "materials", [&](ContentRecord& r, const std::string& name) {
      AssetDesc desc = ReadDesc(r, name, {}, &kMaterialParameter);
      desc.source = r.String("source");
      assets.AddMaterial(std::move(desc));
    });
    ForEachEntry(root, "profiles", [&](ContentRecord& r, const std::string& name) {
      AssetDesc desc = ReadDesc(r, name, kProfileParams, nullptr);
      ContentValue parts = r.Field("parts");
      desc.parts = parts.List([](const ContentValue& v) {
        v.Sprite();  // each part must be a sprite of this manifest
        return v.String();
      });
      if (desc.parts.size() < 2) parts.Fail("a terrain profile needs a fill sprite and at least one edge sprite");
      assets.AddShapeProfile(std::move(desc));
    });
    root.Done();
  } catch (const ContentError& e) {
    return e.what();
  }
  return {};
}
