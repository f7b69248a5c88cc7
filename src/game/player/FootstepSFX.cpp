/*
 * Counts _pace down while the character is fast enough and plays a random clip at the player when
 * it drops below zero.
 */
#include "game/player/FootstepSFX.h"

#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "game/sound/AudioManager.h"

namespace game {
namespace {
// Slower than this is no walk.
constexpr float kWalkingSpeed = 1;
constexpr float kStepVolume = 0.3f;
}  // namespace

void FootstepSFX::FirstFrame() {
  character = GetComponent<engine::FirstPersonCharacter>();
  _pace = pace;
}

void FootstepSFX::Frame() {
  const engine::FirstPersonCharacter* walker = character.TryGet();
  if (!walker || walker->Speed() <= kWalkingSpeed) {
    // Standing still refills the countdown, so the first step sounds a full pace after walking
    // starts.
    _pace = pace;
    return;
  }
  _pace -= GetWorld().GetTime().deltaTime;
  if (_pace >= 0) return;
  // Refilled before the checks below, so without audio or clips the step is skipped, not retried
  // next frame.
  _pace = pace;
  AudioManager* audio = AudioManager::Find();
  if (!audio || footsteps.empty()) return;
  int pick = engine::Random::Shared().Range(0, static_cast<int>(footsteps.size()));
  audio->PlayAtPlayer(footsteps[static_cast<size_t>(pick)], kStepVolume);
}

}  // namespace game
