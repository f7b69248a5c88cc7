#pragma once
// The event system: every finger of the input on its own, hit-tested against the
// screen canvases from the top, turned into enter, exit, down, up, click, drag
// and scroll events for the interface. A press that becomes a drag clicks nothing.

#include <map>

#include "engine/scene/World.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class CanvasSystem;
class Input;

namespace loop {
// The early-update system that hands this frame's touches to the interface.
struct DispatchPointerEvents {
  static constexpr const char* kName = "DispatchPointerEvents";
};
}  // namespace loop

class EventSystem final : public WorldModule {
 public:
  EventSystem(const Input& input, CanvasSystem& canvases);
  // The current world's event system, or null.
  static EventSystem* Find();
  static EventSystem& Get();

  // Handles the touches and the wheel of this frame.
  void Process();
  // Whether the finger (-1: any finger) is over a graphic that takes taps, so the game
  // leaves that touch alone.
  bool IsPointerOverInterface(int fingerId = -1) const;
  // The topmost node under a screen point that takes taps, or null.
  Node* Raycast(Vec2 screenPoint) const;

  // The selected control (the text field being typed into).
  Node* Selected() const { return selected_.TryGet(); }
  void SetSelected(Node* node);
  // How far a finger moves, in pixels, before a press becomes a drag.
  float DragThreshold() const;

 private:
  void ProcessTouch(PointerEventData& data, int phase);
  void Press(PointerEventData& data);
  void Release(PointerEventData& data);
  void Drag(PointerEventData& data);
  void Hover(PointerEventData& data, Node* target);
  void Scroll(float steps);

  struct Pointer {
    PointerEventData data;
    bool ended = false;  // kept for the frame of its release, so the game still sees it over the interface
  };
  // The last press of a finger, for double clicks across separate touches.
  struct LastPress {
    Ref<Node> node;
    double time = 0;
    int count = 0;
  };

  const Input& input_;
  CanvasSystem& canvases_;
  std::map<int, Pointer> pointers_;
  std::map<int, LastPress> lastPresses_;
  Ref<Node> selected_;
  Vec2 lastPosition_{-1};
};

}  // namespace engine
