// The raw pointer input that tirachinas --record writes (match_recorder.h):
// the mouse's primary button and the fingers at screen pixels of the
// runner's 1920 x 1080 screen, each handed to the input facility at once
// for the next frame, as the window's backend hands over a real press:
//   mouse-down X Y    the button pressed at (X, Y)
//   mouse-move X Y    the pointer moved to (X, Y)
//   mouse-up X Y      the button lifted at (X, Y)
//   finger-down F X Y, finger-move F X Y, finger-up F X Y   finger F (0 to 7)
//   back              the back key (Escape; a phone's back control): down
//                     for the next frame, up for the one after
// Pixels count from the bottom-left corner, y up. They take no scripted
// pointer (pointer_script.h), so they never wait; mixed with drag, release
// or tap in one file they work the same mouse.
#include "engine/input/input_system.h"
#include "runner/sim_verbs.h"

namespace {

constexpr long kFingers = 8;

using engine::InputEvent;

std::string CheckPixel(const std::vector<std::string>& args, std::size_t first, const char* usage) {
  for (std::size_t i = first; i < first + 2; ++i)
    if (double v = 0; !ReadNumber(args[i], v) || v < -100000 || v > 100000)
      return "\"" + args[i] + "\" is not a pixel (" + usage + ")";
  return "";
}

std::string CheckMouse(const std::vector<std::string>& args) { return CheckPixel(args, 0, "mouse-... X Y"); }

std::string CheckFinger(const std::vector<std::string>& args) {
  long finger = 0;
  if (!ReadInteger(args[0], 0, kFingers - 1, finger))
    return "\"" + args[0] + "\" is not a finger from 0 to " + std::to_string(kFingers - 1) + " (finger-... F X Y)";
  return CheckPixel(args, 1, "finger-... F X Y");
}

Vec2 PixelOf(const SimEvent& e, std::size_t first) {
  double x = 0, y = 0;
  ReadNumber(e.args[first], x);
  ReadNumber(e.args[first + 1], y);
  return {static_cast<float>(x), static_cast<float>(y)};
}

void Send(const InputEvent& event) {
  if (engine::InputSystem* input = engine::InputSystem::Find()) input->Queue(event);
}

template <InputEvent (*Make)(Vec2)>
std::string Mouse(EventPlayer&, const SimEvent& e) {
  Send(Make(PixelOf(e, 0)));
  return "";
}

InputEvent Down(Vec2 at) { return InputEvent::MouseDown(0, at); }
InputEvent Up(Vec2 at) { return InputEvent::MouseUp(0, at); }

template <InputEvent (*Make)(int, Vec2)>
std::string Finger(EventPlayer&, const SimEvent& e) {
  long finger = 0;
  ReadInteger(e.args[0], 0, kFingers - 1, finger);
  Send(Make(static_cast<int>(finger), PixelOf(e, 1)));
  return "";
}

}  // namespace

std::vector<SimVerbDef> InputVerbs() {
  return {
      // The move first: the button goes down where the pointer stands.
      {.name = "mouse-down",
       .usage = "mouse-down X Y",
       .help = "press the mouse's button at screen pixel (X, Y) (as --record writes it)",
       .minArgs = 2,
       .maxArgs = 2,
       .checkArgs = CheckMouse,
       .perform =
           [](EventPlayer& p, const SimEvent& e) {
             Mouse<InputEvent::MouseMove>(p, e);
             return Mouse<Down>(p, e);
           }},
      {.name = "mouse-move",
       .usage = "mouse-move X Y",
       .help = "move the mouse to screen pixel (X, Y)",
       .minArgs = 2,
       .maxArgs = 2,
       .checkArgs = CheckMouse,
       .perform = Mouse<InputEvent::MouseMove>},
      {.name = "mouse-up",
       .usage = "mouse-up X Y",
       .help = "lift the mouse's button at screen pixel (X, Y)",
       .minArgs = 2,
       .maxArgs = 2,
       .checkArgs = CheckMouse,
       .perform =
           [](EventPlayer& p, const SimEvent& e) {
             Mouse<InputEvent::MouseMove>(p, e);
             return Mouse<Up>(p, e);
           }},
      // The lift waits for the frame after the press (the input facility
      // keeps it), so the press is seen.
      {.name = "back",
       .usage = "back",
       .help = "press the back key (Escape; a phone's back control)",
       .perform =
           [](EventPlayer&, const SimEvent&) {
             Send(InputEvent::KeyDown(Key::kEscape));
             Send(InputEvent::KeyUp(Key::kEscape));
             return std::string();
           }},
      {.name = "finger-down",
       .usage = "finger-down F X Y",
       .help = "put finger F (0 to 7) down at screen pixel (X, Y)",
       .minArgs = 3,
       .maxArgs = 3,
       .checkArgs = CheckFinger,
       .perform = Finger<InputEvent::TouchDown>},
      {.name = "finger-move",
       .usage = "finger-move F X Y",
       .help = "move finger F to screen pixel (X, Y)",
       .minArgs = 3,
       .maxArgs = 3,
       .checkArgs = CheckFinger,
       .perform = Finger<InputEvent::TouchMove>},
      {.name = "finger-up",
       .usage = "finger-up F X Y",
       .help = "lift finger F at screen pixel (X, Y)",
       .minArgs = 3,
       .maxArgs = 3,
       .checkArgs = CheckFinger,
       .perform = Finger<InputEvent::TouchUp>},
  };
}
