#include "engine/input/input_state.h"

#include <algorithm>

namespace engine {

void InputState::Advance(const std::vector<InputEvent>& events) {
  // 1. touches
  std::erase_if(records_, [](const TouchRecord& r) { return r.ended; });
  for (TouchRecord& r : records_) {
    r.startOfFrame = r.touch.position;
    r.began = false;
  }
  // 2. edges and wheel
  wasHeld_ = held_;
  realPressed_.fill(false);
  realReleased_.fill(false);
  realPositionBefore_ = realPosition_;
  wheel_ = {};
  keyPressed_.fill(false);
  keyReleased_.fill(false);
  focusLost_ = false;
  // 3. events, the held-back ones first
  std::vector<InputEvent> pending;
  pending.swap(heldBack_);
  pending.insert(pending.end(), events.begin(), events.end());
  bool realMoved = false;
  for (std::size_t i = 0; i < pending.size(); ++i) {
    const InputEvent& e = pending[i];
    if (!Apply(e)) {
      heldBack_.assign(pending.begin() + static_cast<std::ptrdiff_t>(i), pending.end());
      break;
    }
    if (!e.fromTouch && (e.kind == InputEvent::Kind::MouseMove || e.kind == InputEvent::Kind::MouseButtonDown ||
                         e.kind == InputEvent::Kind::MouseButtonUp))
      realMoved = true;
  }
  // 4. phases, buttons, pointer position
  touches_.clear();
  bool fingerDown = false;
  for (TouchRecord& r : records_) {
    Touch& t = r.touch;
    t.deltaPosition = r.began ? Vec2{} : t.position - r.startOfFrame;
    if (r.began)
      t.phase = TouchPhase::Began;
    else if (r.ended)
      t.phase = TouchPhase::Ended;
    else
      t.phase = t.deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
    if (!r.ended) fingerDown = true;
    touches_.push_back(t);
  }
  held_ = realHeld_;
  held_[0] = realHeld_[0] || fingerDown;
  if (realMoved) mousePosition_ = realPosition_;
  if (!touches_.empty()) mousePosition_ = touches_.front().position;
}

InputState::TouchRecord* InputState::FindTouch(int id) {
  for (TouchRecord& r : records_)
    if (r.touch.id == id) return &r;
  return nullptr;
}

bool InputState::Apply(const InputEvent& e) {
  using Kind = InputEvent::Kind;
  if (e.fromTouch) return true;
  switch (e.kind) {
    case Kind::TouchDown: {
      TouchRecord* r = FindTouch(e.id);
      if (r && r->ended) return false;
      if (r) {
        // A second down for a finger already down: the platform lost its
        // lift; take it as a move rather than a new touch.
        r->touch.position = e.position;
        return true;
      }
      TouchRecord added;
      added.touch.id = e.id;
      added.touch.position = e.position;
      added.startOfFrame = e.position;
      added.began = true;
      records_.push_back(added);
      return true;
    }
    case Kind::TouchMove: {
      TouchRecord* r = FindTouch(e.id);
      if (r && !r->ended) r->touch.position = e.position;
      return true;
    }
    case Kind::TouchUp: {
      TouchRecord* r = FindTouch(e.id);
      if (!r || r->ended) return true;
      if (r->began) return false;
      r->touch.position = e.position;
      r->ended = true;
      return true;
    }
    case Kind::MouseMove: realPosition_ = e.position; return true;
    case Kind::MouseButtonDown:
      if (!Valid(e.id)) return true;
      if (realReleased_[e.id]) return false;
      realPosition_ = e.position;
      if (!realHeld_[e.id]) {
        realHeld_[e.id] = true;
        realPressed_[e.id] = true;
      }
      return true;
    case Kind::MouseButtonUp:
      if (!Valid(e.id)) return true;
      if (realPressed_[e.id]) return false;
      realPosition_ = e.position;
      if (realHeld_[e.id]) {
        realHeld_[e.id] = false;
        realReleased_[e.id] = true;
      }
      return true;
    case Kind::Wheel: wheel_ += e.wheel; return true;
    case Kind::KeyDown:
      if (!ValidKey(e.id)) return true;
      if (keyReleased_[e.id]) return false;
      if (!keyHeld_[e.id]) {
        keyHeld_[e.id] = true;
        keyPressed_[e.id] = true;
      }
      return true;
    case Kind::KeyUp:
      if (!ValidKey(e.id)) return true;
      if (keyPressed_[e.id]) return false;
      if (keyHeld_[e.id]) {
        keyHeld_[e.id] = false;
        keyReleased_[e.id] = true;
      }
      return true;
    case Kind::FocusLost: focusLost_ = true; return true;
  }
  return true;
}

}  // namespace engine
