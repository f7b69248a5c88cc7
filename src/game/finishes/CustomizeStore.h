#pragma once
// The finish screen for the floor and walls. Here so far: its opening and closing,
// which the clock's end of day asks for; the finishes themselves come with the screen.

#include "engine/animation/Animator.h"
#include "game/store/Singleton.h"

namespace game {

class CustomizeStore : public Singleton<CustomizeStore> {
 public:
  engine::Ref<engine::Animator> animator;

  // 1 opens the screen, 0 closes it.
  void BTNClick(int action);

 protected:
  void Created() override;

  ENGINE_CLASS(CustomizeStore, Singleton<CustomizeStore>, (animator, BTNClick), (), ())
};

}  // namespace game
