#include "flight/skin_accesorio.h"

#include "platform/sprite.h"

namespace {

float Param(const AssetDesc& desc, const char* key, float otherwise) {
  auto it = desc.params.find(key);
  return it == desc.params.end() ? otherwise : it->second;
}

}  // namespace

void SkinAccesorio::Vestir(SpriteRef skin) {
  skin_ = skin;
  accesorio->SetSprite(skin);
  anchoredTo_ = {};
  if (skin.IsValid()) {
    const AssetDesc& desc = AssetRegistry::Get().Describe(skin);
    ancla_ = static_cast<int>(Param(desc, "ancla", 0));
    anchoBase_ = Param(desc, "anchoBase", 1);
    if (!(anchoBase_ > 0)) anchoBase_ = 1;
  }
  OnFrame();
}

bool SkinAccesorio::Shown() const { return accesorio->Enabled() && Object().ActiveInHierarchy(); }

SkinAccesorio::Anchor SkinAccesorio::AnchorOn(SpriteRef body) const {
  Anchor a;
  if (!body.IsValid()) return a;
  const AssetDesc& desc = AssetRegistry::Get().Describe(body);
  const char* x = ancla_ == 1 ? "ojosX" : "cabezaX";
  const char* y = ancla_ == 1 ? "ojosY" : "cabezaY";
  const char* width = ancla_ == 1 ? "ojosAncho" : "cabezaAncho";
  if (!desc.params.count(x) || !desc.params.count(y) || !desc.params.count(width)) return a;
  // The anchors are offsets from the sprite's centre; the sprite is drawn
  // about its pivot at the parent's origin.
  const SpriteMetrics m = SpriteMetricsOf(body);
  a.valid = true;
  a.at = Vec2{desc.params.at(x), desc.params.at(y)} +
         Vec2{(0.5f - m.pivot.x) * m.size.x, (0.5f - m.pivot.y) * m.size.y};
  a.width = desc.params.at(width);
  return a;
}

void SkinAccesorio::OnFrame() {
  const SpriteRef body = cuerpo->Sprite();
  if (!(body == anchoredTo_)) {
    anchoredTo_ = body;
    anchor_ = AnchorOn(body);
  }
  const bool shown = skin_.IsValid() && anchor_.valid && cuerpo->Enabled();
  accesorio->SetEnabled(shown);
  if (!shown) return;
  Object().SetLocalPosition({anchor_.at.x, anchor_.at.y, 0});
  const float k = anchor_.width / anchoBase_;
  Object().SetLocalScale({k, k, 1});
  ColorF c{1, 1, 1, cuerpo->Color().a};
  accesorio->SetColor(c);
}
