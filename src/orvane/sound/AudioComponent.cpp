/*
 * Raises play and stop requests on sound channels for a component, including a delayed play at
 * start and a play set off by a tagged collider.
 */
#include "orvane/sound/AudioComponent.h"

#include "engine/physics/Collider.h"

namespace Orvane::Sound {
namespace {
constexpr float kPlayOnStartDelay = 0.5f;
}  // namespace

void AudioComponent::Stop() {
  stopAudioEvent->Raise(_audioHandle);
  _audioHandle = AudioHandle::invalid;
}

void AudioComponent::FirstFrame() {
  if (playOnStart) (void)engine::StartRoutine(this, IePlayDelayed());
}

engine::Routine AudioComponent::IePlayDelayed() {
  co_await engine::WaitSeconds{kPlayOnStartDelay};
  if (playOnStart) Play();
}

void AudioComponent::Disabled() {
  // Cleared first, so a delayed start still waiting finds it off.
  playOnStart = false;
  Stop();
}

void AudioOnTriggerEnter::TriggerEntered(engine::Collider& other) {
  if (other.GetNode().CompareTag(tagDetect)) component->Play();
}

}  // namespace Orvane::Sound
