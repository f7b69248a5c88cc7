#pragma once
// Footsteps: while the character walks faster than a stroll, a random step
// sound every `pace` seconds.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/physics/FirstPersonCharacter.h"

namespace game {

class FootstepSFX : public engine::Component {
 public:
  std::vector<engine::Ref<engine::AudioClip>> footsteps;
  // Seconds between steps.
  float pace = 0.5f;
  // Found on the same object on the first frame.
  engine::Ref<engine::FirstPersonCharacter> character;
  // Seconds left to the next step.
  float _pace = 0;

 protected:
  void FirstFrame() override;
  void Frame() override;

 private:
  ENGINE_CLASS(FootstepSFX, engine::Component, (footsteps, pace, character, _pace), (), ())
};

}  // namespace game
