#include "hud/score_popups.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/camera.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace {

struct Look {
  float fontSize;
  ColorF face;
};

constexpr ColorF kOutline{0.27f, 0.15f, 0.07f, 1};
// The outline: copies of the label this many canvas units aside, diagonally.
constexpr float kOutlineOffset = 3;
constexpr Vec2 kOutlineAt[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
constexpr Vec2 kLabelSize{420, 120};
// A pop-up younger than this that a new one would cover pushes the new one
// up over it.
constexpr float kStackSeconds = 0.4f;
// How much of the world a label takes, near enough: about 40 canvas units
// to a world unit at the match's zoom, a digit a little over half as wide
// as it is high.
constexpr float kWorldPerCanvasUnit = 1.f / 40;
constexpr float kDigitWidth = 0.55f;
constexpr float kTouch = 1e-3f;

Look LookOf(ScorePopups::Kind kind) {
  switch (kind) {
    case ScorePopups::Kind::kBloque: return {40, {1, 0.96f, 0.86f, 1}};
    case ScorePopups::Kind::kEnemigo: return {62, {1, 0.82f, 0.23f, 1}};
    case ScorePopups::Kind::kUltimoEnemigo: return {84, {1, 0.69f, 0.13f, 1}};
  }
  return {40, {1, 1, 1, 1}};
}

// Pops in past full size and settles: 0.6 to 1.15 in 0.12 s, back to 1 by
// 0.3 s.
float PopScale(float age) {
  if (age < 0.12f) return 0.6f + (1.15f - 0.6f) * (age / 0.12f);
  if (age < 0.3f) return 1.15f - 0.15f * ((age - 0.12f) / 0.18f);
  return 1;
}

}  // namespace

void ScorePopups::OnCreate() { scorePopups = this; }

void ScorePopups::OnDestroy() {
  if (scorePopups == this) scorePopups = nullptr;
}

void ScorePopups::Mostrar(Vec2 world, std::int32_t puntos, Kind kind) {
  if (puntos <= 0 || popups.empty()) return;
  Popup& p = popups[static_cast<std::size_t>(next_)];
  next_ = (next_ + 1) % static_cast<int>(popups.size());
  char text[16];
  std::snprintf(text, sizeof text, "+%d", static_cast<int>(puntos));
  const Look look = LookOf(kind);
  for (std::size_t i = 0; i < p.labels.size(); ++i) {
    Text& label = *p.labels[i];
    label.SetText(text);
    label.SetFontSize(look.fontSize);
    label.SetColor(i + 1 == p.labels.size() ? look.face : kOutline);
  }
  // Points made close together (a row of blocks breaking, a kill and the
  // block it broke) stand one over the other rather than on top of one
  // another: each young pop-up the new one would cover lifts it over where
  // that one stands now.
  const float size = look.fontSize * kWorldPerCanvasUnit;
  p.half = {0.5f * size * kDigitWidth * static_cast<float>(std::strlen(text)), 0.5f * size};
  // Each lift puts it over one more of them, and it only goes up, so a
  // pass per pop-up is enough; touching edges (within kTouch, so that the
  // rounding of a lift never counts as covering) are apart.
  for (std::size_t pass = 0; pass < popups.size(); ++pass) {
    bool moved = false;
    for (const Popup& other : popups) {
      if (&other == &p || other.age < 0 || other.age >= kStackSeconds) continue;
      const Vec2 d = world - other.shown;
      const Vec2 reach = p.half + other.half - Vec2{kTouch, kTouch};
      if (std::abs(d.x) < reach.x && std::abs(d.y) < reach.y) {
        world.y = other.shown.y + p.half.y + other.half.y;
        moved = true;
      }
    }
    if (!moved) break;
  }
  p.world = world;
  p.kind = kind;
  p.age = 0;
  p.object->SetActive(true);
  // The newest draws over the older ones.
  p.object->SetAsLastSibling();
  Place(p);
}

int ScorePopups::Alive() const {
  int n = 0;
  for (const Popup& p : popups) n += p.age >= 0;
  return n;
}

void ScorePopups::OnFrame() {
  const float dt = Time::DeltaTime();
  for (Popup& p : popups) {
    if (p.age < 0) continue;
    p.age += dt;
    if (p.age >= kSeconds) {
      p.age = -1;
      p.alpha = 0;
      p.object->SetActive(false);
      continue;
    }
    Place(p);
  }
}

// Rises eased out; opaque for the first 60% of its time, then fades.
void ScorePopups::Place(Popup& p) {
  const float t = p.age / kSeconds;
  const float rise = kRise * (1 - (1 - t) * (1 - t));
  p.shown = {p.world.x, p.world.y + rise};
  p.alpha = t < 0.6f ? 1.f : 1 - (t - 0.6f) / 0.4f;
  const float s = PopScale(p.age);
  p.object->SetLocalScale({s, s, 1});
  for (Text* label : p.labels) label->SetAlpha(p.alpha);
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const Vec3 screen = camera->WorldToScreenPoint(Vec3(p.shown - camera->ViewShift(), 0));
  p.object->SetPosition({screen.x, screen.y, 0});
}

ScorePopups& BuildScorePopups(SceneObject& canvas) {
  Scene& scene = canvas.GetScene();
  SceneObject& root = scene.CreateObject("PuntosFlotantes", &canvas);
  RectTransform& area = root.AddComponent<RectTransform>();
  area.SetAnchors({0, 0}, {1, 1});
  area.SetSizeDelta({0, 0});
  ScorePopups& popups = root.AddComponent<ScorePopups>();
  for (int i = 0; i < ScorePopups::kCount; ++i) {
    ScorePopups::Popup p;
    p.object = &scene.CreateObject("Puntos" + std::to_string(i), &root);
    RectTransform& rect = p.object->AddComponent<RectTransform>();
    rect.SetSizeDelta(kLabelSize);
    auto addLabel = [&](const char* name, Vec2 at) {
      SceneObject& o = scene.CreateObject(name, p.object);
      RectTransform& r = o.AddComponent<RectTransform>();
      r.SetAnchors({0, 0}, {1, 1});
      r.SetSizeDelta({0, 0});
      r.SetAnchoredPosition(at);
      Text& label = o.AddComponent<Text>();
      label.SetAlignment(TextAlign::kMiddleCenter);
      p.labels.push_back(&label);
    };
    for (Vec2 d : kOutlineAt) addLabel("Contorno", d * kOutlineOffset);
    addLabel("Cara", {0, 0});
    p.object->SetActive(false);
    popups.popups.push_back(std::move(p));
  }
  return popups;
}

void ShowPoints(Vec2 world, std::int32_t puntos, ScorePopups::Kind kind) {
  if (ScorePopups::scorePopups != nullptr) ScorePopups::scorePopups->Mostrar(world, puntos, kind);
}
