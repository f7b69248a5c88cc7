#pragma once
// Touches, keys and text as the host delivers them, read by the interface, the
// joystick and the game. Same input, same game: nothing here reads the OS itself.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0};  // pixels, origin at the lower left, y up
  Vec2 deltaPosition{0};
  TouchPhase phase = TouchPhase::Began;
};

// Keys the game and the host know by name.
enum class Key {
  Unknown,
  Space,
  LeftControl,
  Tab,
  Escape,
  Return,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  A,
  D,
  F,
  Q,
  R,
  S,
  W,
  F1,
  F2,
  F3,
  F4,
  F12,
  Alpha0,
  Alpha1,
  Alpha2,
  Alpha3,
  Alpha4,
  Alpha5,
  Alpha6,
  Alpha7,
  Alpha8,
  Alpha9,
  Minus,
  Period,
  Count
};

class Input {
 public:
  // ---- Read by the game ----------------------------------------------------------
  int TouchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
  const std::vector<Touch>& Touches() const { return touches_; }
  bool GetKey(Key key) const { return held_[Index(key)]; }
  bool GetKeyDown(Key key) const { return down_[Index(key)]; }
  bool GetKeyUp(Key key) const { return up_[Index(key)]; }
  // Scroll of this frame, in wheel steps (positive away from the player).
  float ScrollDelta() const { return scroll_; }
  // Text typed this frame, in UTF-8.
  const std::string& TypedText() const { return typed_; }
  // The keyboard axis "Vertical": W or Up +1, S or Down -1.
  float VerticalAxis() const;
  bool HasKeyboard() const { return hasKeyboard_; }
  Vec2 ScreenSize() const { return screenSize_; }

  // ---- Fed by the host, between frames -----------------------------------------------
  void PointerDown(int fingerId, Vec2 position);
  void PointerMove(int fingerId, Vec2 position);
  void PointerUp(int fingerId, Vec2 position, bool canceled = false);
  void KeyDown(Key key);
  void KeyUp(Key key);
  void Scroll(float steps) { pendingScroll_ += steps; }
  void Type(const std::string& utf8) { pendingTyped_ += utf8; }
  void SetHasKeyboard(bool has) { hasKeyboard_ = has; }
  // A blocked key never reaches the game (the host keeps developer keys back).
  void SetKeyBlocked(Key key, bool blocked) { blocked_[Index(key)] = blocked; }
  void SetScreenSize(Vec2 size) { screenSize_ = size; }
  // Lets go of everything (focus loss).
  void ReleaseAll();

  // Moves what arrived since the last frame into this frame's state (the ReadInput system).
  void BeginFrame();

 private:
  static size_t Index(Key key) { return static_cast<size_t>(key); }
  struct Event {
    enum Kind { Down, Move, Up, Cancel } kind;
    int fingerId;
    Vec2 position;
  };
  std::vector<Touch> touches_;
  std::vector<Event> events_;
  std::array<bool, static_cast<size_t>(Key::Count)> held_{}, down_{}, up_{}, pendingDown_{}, pendingUp_{}, blocked_{};
  float scroll_ = 0, pendingScroll_ = 0;
  std::string typed_, pendingTyped_;
  bool hasKeyboard_ = false;
  Vec2 screenSize_{1280, 720};
};

class World;
namespace input {
// Adds the input module to the world and its ReadInput system.
Input& Install(World& world);
// The current world's input.
Input& Get();
}  // namespace input

}  // namespace engine
