/*
 * Turns input that arrives between frames into a state that holds still during a frame. The host's
 * calls only queue pointer events and set pending flags, and BeginFrame then applies them in one
 * step and empties the pending side. Game code reads the result, so BeginFrame has to run before
 * the frame's readers. The input lives in a world module, which ties it to a world.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace engine {
namespace {
// Wraps the input so that a World can own it and find it by type.
class InputModule final : public WorldModule {
 public:
  Input input;
};
}  // namespace

// W and Up together still count once, and opposite directions cancel out to 0.
float Input::VerticalAxis() const {
  float v = 0;
  if (GetKey(Key::W) || GetKey(Key::Up)) v += 1;
  if (GetKey(Key::S) || GetKey(Key::Down)) v -= 1;
  return v;
}

void Input::PointerDown(int fingerId, Vec2 position) { events_.push_back({Event::Down, fingerId, position}); }
void Input::PointerMove(int fingerId, Vec2 position) { events_.push_back({Event::Move, fingerId, position}); }
void Input::PointerUp(int fingerId, Vec2 position, bool canceled) {
  events_.push_back({canceled ? Event::Cancel : Event::Up, fingerId, position});
}

void Input::KeyDown(Key key) {
  // Key repeats are ignored while the key is held, so GetKeyDown is true only in the frame of the
  // first press.
  if (!held_[Index(key)] && !blocked_[Index(key)]) pendingDown_[Index(key)] = true;
}
void Input::KeyUp(Key key) { pendingUp_[Index(key)] = true; }

// Queues cancels and releases instead of clearing the state, so that readers see Canceled touches
// and GetKeyUp in the next frame.
void Input::ReleaseAll() {
  for (const Touch& t : touches_)
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled)
      events_.push_back({Event::Cancel, t.fingerId, t.position});
  for (size_t i = 0; i < held_.size(); ++i)
    if (held_[i]) pendingUp_[i] = true;
}

void Input::BeginFrame() {
  // Touches that ended last frame are gone now; the rest start as stationary.
  std::erase_if(touches_,
                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vec2(0);
  }
  // At most one change of phase per finger per frame: later events wait a frame.
  std::vector<Event> later;
  std::vector<int> ended;
  for (const Event& e : events_) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
    bool finished = std::find(ended.begin(), ended.end(), e.fingerId) != ended.end();
    // When a finger lifts and lands again between two frames, the Up is applied now and the Down
    // waits for the next frame, so the end of the first touch stays visible.
    if (finished) {
      later.push_back(e);
      continue;
    }
    switch (e.kind) {
      case Event::Down:
        if (it == touches_.end()) touches_.push_back({e.fingerId, e.position, Vec2(0), TouchPhase::Began});
        break;
      case Event::Move:
        if (it != touches_.end()) {
          // Several moves add up: x going from 10 to 12 to 15 in one frame gives a delta of 5. A
          // touch that began in this frame keeps Began, though its position and delta still
          // change.
          it->deltaPosition += e.position - it->position;
          it->position = e.position;
          if (it->phase != TouchPhase::Began) it->phase = TouchPhase::Moved;
        }
        break;
      case Event::Up:
      case Event::Cancel:
        if (it != touches_.end()) {
          // With Down and Up in the same batch, this frame shows Began and the Up is queued again;
          // by the next frame the touch is Stationary, so it can end.
          if (it->phase == TouchPhase::Began) {
            later.push_back(e);  // a tap lasts at least one frame
            break;
          }
          it->deltaPosition += e.position - it->position;
          it->position = e.position;
          it->phase = e.kind == Event::Up ? TouchPhase::Ended : TouchPhase::Canceled;
          ended.push_back(e.fingerId);
        }
        break;
    }
  }
  events_ = std::move(later);
  for (size_t i = 0; i < held_.size(); ++i) {
    down_[i] = pendingDown_[i];
    up_[i] = pendingUp_[i];
    // Press before release matters: a key tapped between two frames reports both down and up, and
    // ends as not held.
    if (down_[i]) held_[i] = true;
    if (up_[i]) held_[i] = false;
    pendingDown_[i] = pendingUp_[i] = false;
  }
  scroll_ = pendingScroll_;
  pendingScroll_ = 0;
  typed_ = std::move(pendingTyped_);
  // A moved-from string has unspecified content, so it is cleared explicitly to keep old text out
  // of the next frame.
  pendingTyped_.clear();
}

namespace input {
Input& Install(World& world) {
  // A second call returns the existing input and does not set the system again.
  if (auto* m = world.FindModule<InputModule>()) return m->input;
  auto& module = world.AddModule(std::make_unique<InputModule>());
  // The system keeps this bare pointer, so the module must live as long as the system can run.
  Input* in = &module.input;
  world.SetSystem<loop::ReadInput>([in] { in->BeginFrame(); });
  return module.input;
}
Input& Get() { return World::Current().GetModule<InputModule>().input; }
}  // namespace input

}  // namespace engine
