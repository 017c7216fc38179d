// Small builders for the match interface's widgets: an element anchored at a
// point of its parent, an image, a label and a round control.
// Every element's pivot is its centre unless changed afterwards.
#pragma once

#include <functional>
#include <string>

#include "platform/math.h"

class Button;
class Image;
class RectTransform;
class SceneObject;
class Text;

namespace Widgets {

RectTransform& Element(SceneObject& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 at);
// An image of a sprite of the asset registry ("" for a plain patch of colour).
Image& AddImage(RectTransform& rect, const char* sprite, ColorF color);
// A label filling a new element; it lets presses through.
Text& AddLabel(SceneObject& parent, const char* name, Vec2 at, Vec2 size, std::string text, float fontSize,
               ColorF color);
// A round control of `diameter` drawn by a button sprite (its face and
// icon in one); a press runs `onPress`.
Button& AddRoundButton(SceneObject& parent, const char* name, Vec2 anchor, Vec2 at, float diameter, const char* sprite,
                       std::function<void()> onPress);

}  // namespace Widgets
