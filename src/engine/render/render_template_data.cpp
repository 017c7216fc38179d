#include "engine/render/render_template_data.h"

#include <mutex>

#include "engine/scene/param_reader.h"
#include "platform/camera.h"
#include "platform/particles.h"
#include "platform/sprite.h"
#include "platform/trail.h"

namespace engine {
namespace {

// The settings every drawable shares.
struct DrawableValues {
  int sortingOrder = 0;
  MaterialRef material;

  // Shared by the three drawable readers, so both keys are spelled the same for each of them; the
  // camera reader does not use it.
  void Read(ParamReader& r) {
    r.Integer("sortingOrder", sortingOrder);
    r.Material("material", material);
  }
  void Apply(Drawable& d) const {
    d.SetSortingOrder(sortingOrder);
    d.SetMaterial(material);
  }
};

std::function<void(SpriteRenderer&)> ReadSprite(ParamReader& r) {
  // A default-constructed renderer supplies the starting values, so the defaults are not repeated
  // here. Being a Drawable, it registers with the current render system and leaves again when this
  // function returns, which also marks the walk order stale.
  const SpriteRenderer d;
  DrawableValues common;
  common.Read(r);
  SpriteRef sprite = d.Sprite();
  ColorF color = d.Color();
  bool flipX = d.FlipX(), flipY = d.FlipY();
  r.Sprite("sprite", sprite);
  r.Colour("color", color);
  r.Bool("flipX", flipX);
  r.Bool("flipY", flipY);
  // Captures by copy, because the closure is used after these locals are gone. The probe object is
  // not named inside, so it is not captured.
  return [=](SpriteRenderer& s) {
    common.Apply(s);
    s.SetSprite(sprite);
    s.SetColor(color);
    s.SetFlipX(flipX);
    s.SetFlipY(flipY);
  };
}

std::function<void(TrailRenderer&)> ReadTrail(ParamReader& r) {
  // Read through its getters only, as in ReadSprite, to obtain the starting values.
  const TrailRenderer d;
  DrawableValues common;
  common.Read(r);
  SpriteRef sprite = d.Sprite();
  ColorF head = d.HeadColor(), tail = d.TailColor();
  float time = d.Time(), headWidth = d.HeadWidth(), tailWidth = d.TailWidth();
  float minVertexDistance = d.MinVertexDistance();
  bool emitting = d.Emitting();
  r.Sprite("sprite", sprite);
  r.Colour("headColor", head);
  r.Colour("tailColor", tail);
  r.Number("time", time, 0);
  r.Number("headWidth", headWidth, 0);
  r.Number("tailWidth", tailWidth, 0);
  r.Number("minVertexDistance", minVertexDistance, 0);
  r.Bool("emitting", emitting);
  return [=](TrailRenderer& t) {
    common.Apply(t);
    t.SetSprite(sprite);
    t.SetHeadColor(head);
    t.SetTailColor(tail);
    t.SetTime(time);
    // Both widths go through one setter, so they have to be read before either can be applied.
    t.SetWidth(headWidth, tailWidth);
    t.SetMinVertexDistance(minVertexDistance);
    t.SetEmitting(emitting);
  };
}

void ReadRange(ParamReader& r, const char* minKey, float& min, const char* maxKey, float& max) {
  r.Number(minKey, min, 0);
  r.Number(maxKey, max, 0);
  // Compared only after both ends are read. Equal ends pass and give a fixed value; a lifetimeMin
  // of 2 with a lifetimeMax of 1 is reported under lifetimeMax.
  if (min > max) r.Fail(maxKey, std::string("expected at least ") + minKey);
}

std::function<void(ParticleEmitter&)> ReadParticles(ParamReader& r) {
  DrawableValues common;
  common.Read(r);
  std::vector<SpriteRef> sheet;
  // The struct's own member defaults are the starting values, so no probe emitter is needed here.
  ParticleSettings s;
  r.SpriteList("sheet", sheet);
  r.Integer("burstCount", s.burstCount, 0);
  r.Number("ratePerSecond", s.ratePerSecond, 0);
  r.Number("duration", s.duration, 0);
  r.Bool("looping", s.looping);
  ReadRange(r, "lifetimeMin", s.lifetimeMin, "lifetimeMax", s.lifetimeMax);
  ReadRange(r, "speedMin", s.speedMin, "speedMax", s.speedMax);
  ReadRange(r, "sizeMin", s.sizeMin, "sizeMax", s.sizeMax);
  r.Number("directionDegrees", s.directionDegrees);
  r.Number("spreadDegrees", s.spreadDegrees, 0, 360);
  r.Number("endSizeFactor", s.endSizeFactor, 0);
  r.Vector("gravity", s.gravity);
  r.Number("spinDegreesPerSecond", s.spinDegreesPerSecond, 0);
  r.Colour("startColor", s.startColor);
  r.Colour("endColor", s.endColor);
  r.Bool("playOnActivate", s.playOnActivate);
  r.Bool("deactivateWhenDone", s.deactivateWhenDone);
  return [=](ParticleEmitter& e) {
    common.Apply(e);
    // Replaces the settings as a whole. This has to happen before the emitter's OnActivate, which
    // reads playOnActivate and starts the burst from them.
    e.settings = s;
    // Overwrites the slots from 0 upwards and does not shorten the sheet, so an empty list leaves
    // the emitter's sheet as it was.
    for (std::size_t i = 0; i < sheet.size(); ++i) e.SetSheetSprite(static_cast<int>(i), sheet[i]);
  };
}

std::function<void(Camera&)> ReadCamera(ParamReader& r) {
  const Camera d;
  float fieldOfView = d.FieldOfView(), depth = d.Depth();
  ColorF background = d.BackgroundColor();
  RectF rect = d.Rect();
  CameraClear clear = d.ClearFlags();
  int cullingMask = d.CullingMask();
  float nearClip = d.NearClip(), farClip = d.FarClip();
  r.Number("fieldOfView", fieldOfView, 1, 179);
  r.Number("depth", depth);
  r.Colour("backgroundColor", background);
  // The reader fills a plain array of four floats, so the rectangle is unpacked here and packed
  // again after the checks.
  float box[4] = {rect.x, rect.y, rect.width, rect.height};
  r.Numbers("rect", box, 4, "[x, y, width, height]");
  // A size of zero passes, and the position is not restricted by this check.
  if (box[2] < 0 || box[3] < 0) r.Fail("rect", "expected a width and a height of at least 0");
  r.Choice("clearFlags", clear,
           {{"SolidColor", CameraClear::kSolidColor},
            {"DepthOnly", CameraClear::kDepthOnly},
            {"Nothing", CameraClear::kNothing}});
  r.Integer("cullingMask", cullingMask);
  r.Number("nearClip", nearClip);
  r.Number("farClip", farClip);
  // Zero itself is refused, which an inclusive lower bound could not express.
  if (nearClip <= 0) r.Fail("nearClip", "expected a number above 0");
  // Needs the final nearClip, so it follows both reads. Equal planes fail too, as they would leave
  // no depth range: 0.5 and 0.5 is an error.
  if (farClip <= nearClip) r.Fail("farClip", "expected a number above nearClip");
  // Must precede the closure, which copies rect at the moment it is created.
  rect = {box[0], box[1], box[2], box[3]};
  return [=](Camera& c) {
    c.SetFieldOfView(fieldOfView);
    c.SetDepth(depth);
    c.SetBackgroundColor(background);
    c.SetRect(rect);
    c.SetClearFlags(clear);
    c.SetCullingMask(cullingMask);
    // The planes are set together, as the pair that was checked against each other above.
    c.SetClipPlanes(nearClip, farClip);
  };
}

void RegisterAll() {
  TemplateData::RegisterComponentReader("SpriteRenderer", ComponentReaderFor<SpriteRenderer>(ReadSprite));
  TemplateData::RegisterComponentReader("TrailRenderer", ComponentReaderFor<TrailRenderer>(ReadTrail));
  TemplateData::RegisterComponentReader("ParticleEmitter", ComponentReaderFor<ParticleEmitter>(ReadParticles));
  TemplateData::RegisterComponentReader("Camera", ComponentReaderFor<Camera>(ReadCamera));
}

}  // namespace

void RegisterRenderComponentFactories() {
  // Repeated calls do nothing, and a thread arriving during the first call waits until the
  // registration has finished.
  static std::once_flag once;
  std::call_once(once, RegisterAll);
}

}  // namespace engine
