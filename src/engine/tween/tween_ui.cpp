// Tweens of interface elements: anchored positions, image fill, colour and
// alpha of graphics, alpha of groups.
#include "engine/tween/tween_access.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace Tween {

using engine::TargetFloat;
using engine::TargetVector;

TweenHandle AnchorPos(RectTransform& rect, Vec2 to, float seconds) {
  RectTransform* r = &rect;
  const float end[2] = {to.x, to.y};
  return TargetVector(
      r, &r->Object(), 2,
      [r](float* v) {
        Vec2 p = r->AnchoredPosition();
        v[0] = p.x;
        v[1] = p.y;
      },
      [r](const float* v) {
        r->SetAnchoredPosition({v[0], v[1]});
      },
      end, seconds);
}

// One axis only, so that a slide of x and one of y can run together.
TweenHandle AnchorPosX(RectTransform& rect, float to, float seconds) {
  RectTransform* r = &rect;
  return TargetFloat(
      r, &r->Object(), [r] { return r->AnchoredPosition().x; }, [r](float x) { r->SetAnchoredPositionX(x); }, to,
      seconds);
}

TweenHandle AnchorPosY(RectTransform& rect, float to, float seconds) {
  RectTransform* r = &rect;
  return TargetFloat(
      r, &r->Object(), [r] { return r->AnchoredPosition().y; }, [r](float y) { r->SetAnchoredPositionY(y); }, to,
      seconds);
}

TweenHandle Fill(Image& image, float to, float seconds) {
  Image* i = &image;
  return TargetFloat(
      i, &i->Object(), [i] { return i->FillAmount(); }, [i](float f) { i->SetFillAmount(f); }, to, seconds);
}

TweenHandle Color(Graphic& graphic, ColorF to, float seconds) {
  Graphic* g = &graphic;
  const float end[4] = {to.r, to.g, to.b, to.a};
  return TargetVector(
      g, &g->Object(), 4,
      [g](float* v) {
        ColorF c = g->Color();
        v[0] = c.r;
        v[1] = c.g;
        v[2] = c.b;
        v[3] = c.a;
      },
      [g](const float* v) {
        g->SetColor({v[0], v[1], v[2], v[3]});
      },
      end, seconds);
}

TweenHandle Alpha(Graphic& graphic, float to, float seconds) {
  Graphic* g = &graphic;
  return TargetFloat(
      g, &g->Object(), [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, to, seconds);
}

// Tweens the group's own alpha and leaves the alpha stored in its graphics alone, so it can run
// beside an Alpha tween of a Graphic.
TweenHandle Alpha(CanvasGroup& group, float to, float seconds) {
  CanvasGroup* g = &group;
  return TargetFloat(
      g, &g->Object(), [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, to, seconds);
}

}  // namespace Tween
