#pragma once
// Touch controls and the input gate: the joystick's walk, the look drags turned
// into a smoothed look speed, the slow-motion request and the gate that panels,
// the PC, the counter and tutorials close while they are in use.

#include "engine/input/Input.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/PointerEvents.h"

namespace game {

class InputManager : public engine::Component {
 public:
  inline static engine::Ref<InputManager> instance;

  // The sensitivity setting.
  float camsensitivity = 1;
  engine::Ref<engine::Joystick> joystickMove;
  // The screen area that takes look drags.
  engine::Ref<engine::Node> lookPanel;
  // x: the joystick's vertical axis, y: its horizontal axis.
  engine::Vec2 move{0};
  // The smoothed look speed: x from vertical finger motion, y from horizontal.
  engine::Vec2 look{0};
  bool isLooking = false;
  bool focus = false;
  // The input gate.
  bool disableInput = false;
  engine::Vec2 cachedTouchPos{0};
  int lookFingerID = -1;
  // The unsmoothed look speed of this frame.
  engine::Vec2 targetLook{0};

  void DisableInput(bool disable) { disableInput = disable; }
  // FocusPressed, FocusReleased and Reload are for a scene control to call; the shop binds
  // none, since Left Control already holds the slow motion and a reload has no place in play.
  void FocusPressed();
  void FocusReleased() { focus = false; }
  void LookPressed(engine::PointerEventData& data);
  void LookReleased();
  // Reloads the first scene of the build unless input is disabled.
  void Reload();

  // Whether a touch is the world's to use: it lies on no control of the interface
  // (the look panel under the whole screen does not count), so a tap on a button never
  // also taps the world.
  bool IsTouchOnWorld(const engine::Touch& touch) const;

 protected:
  void Created() override;
  void Frame() override;

 private:
  void ShowControls(bool shown);
  engine::Vec2 LookTarget();
  void WriteLog(const std::string& line) const;

  ENGINE_CLASS(InputManager, engine::Component,
               (camsensitivity, joystickMove, lookPanel, move, look, isLooking, focus, disableInput, cachedTouchPos,
                lookFingerID, targetLook, DisableInput, FocusPressed, FocusReleased, LookPressed, LookReleased, Reload),
               (), ())
};

}  // namespace game
