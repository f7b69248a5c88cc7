#pragma once
// The store's computer. A tap puts the game in computer mode: walking and looking
// stop, the HUD goes, a camera looks at the screen and the screen's interface
// fills the display until the player leaves.

#include "engine/async/Routine.h"
#include "engine/async/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/player/Interactable.h"

namespace game {

class PCScreenManager;

class PC : public Interactable {
 public:
  // The camera that looks at the screen; active only in computer mode.
  engine::Ref<engine::Node> pcCam;
  // Where the player stands while at the computer.
  engine::Ref<engine::Transform> playerPos;
  // The screen's pages; active only in computer mode.
  engine::Ref<engine::Node> canvas;
  // The screen: in the world outside computer mode, over the display in it.
  engine::Ref<engine::Canvas> canvasPC;
  // A cover that fades out as the screen opens.
  engine::Ref<engine::CanvasGroup> loading;
  engine::Tween loadingtween;
  // Shown only in computer mode.
  engine::Ref<engine::Node> text1, text2;
  engine::Ref<PCScreenManager> screenmanager;
  bool usingPC = false;

  // The look the player is turned to at the computer, in degrees.
  static constexpr float kPitch = 10;
  static constexpr float kYaw = -90;
  static constexpr float kOpenDelay = 0.5f;
  static constexpr float kLoadingFade = 0.5f;

  void OnTapped() override;
  void ShowHint() override;
  void LeavePC();

 protected:
  void OnStart() override;

 private:
  engine::Routine IE_Start();
  engine::Routine IE_MovePlayer();
  void PlayClick() const;
  // Puts the player at the computer, turned to the screen.
  void MovePlayer() const;

  ENGINE_CLASS(PC, Interactable,
               (pcCam, playerPos, canvas, canvasPC, loading, text1, text2, screenmanager, usingPC, LeavePC), (), ())
};

}  // namespace game
