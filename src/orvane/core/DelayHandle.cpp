#include "orvane/core/DelayHandle.h"

#include "engine/scene/World.h"

namespace Orvane {

DelayHandle::DelayHandle(Settings settings)
    : duration_(settings.duration),
      isLooped_(settings.isLooped),
      usesRealTime_(settings.useRealTime),
      onComplete_(std::move(settings.onComplete)),
      onUpdate_(std::move(settings.onUpdate)),
      startTime_(WorldTime()),
      lastUpdateTime_(startTime_),
      autoDestroyOwner_(settings.owner),
      hasAutoDestroyOwner_(settings.owner != nullptr) {}

float DelayHandle::WorldTime() const {
  const engine::Time& time = engine::time();
  return static_cast<float>(usesRealTime_ ? time.unscaledTime : time.time);
}

void DelayHandle::Cancel() {
  if (IsDone()) return;
  timeElapsedBeforeCancel_ = GetTimeElapsed();
  timeElapsedBeforePause_.reset();
}

void DelayHandle::Pause() {
  if (IsPaused() || IsDone()) return;
  timeElapsedBeforePause_ = GetTimeElapsed();
}

void DelayHandle::Resume() {
  if (!IsPaused() || IsDone()) return;
  timeElapsedBeforePause_.reset();
}

float DelayHandle::GetTimeElapsed() const {
  if (isCompleted_ || WorldTime() >= FireTime()) return duration_;
  if (timeElapsedBeforeCancel_) return *timeElapsedBeforeCancel_;
  if (timeElapsedBeforePause_) return *timeElapsedBeforePause_;
  return WorldTime() - startTime_;
}

void DelayHandle::Update() {
  if (IsDone()) return;
  if (IsPaused()) {
    // The fire time moves on by the time paused, counted from the last step before the pause.
    startTime_ += WorldTime() - lastUpdateTime_;
    lastUpdateTime_ = WorldTime();
    return;
  }
  lastUpdateTime_ = WorldTime();
  if (onUpdate_) onUpdate_(GetTimeElapsed());
  // An update callback that cancels the timer keeps the completion from running.
  if (IsDone() || WorldTime() < FireTime()) return;
  if (onComplete_) onComplete_();
  if (isLooped_)
    startTime_ = WorldTime();  // time beyond the fire time is not carried over
  else
    isCompleted_ = true;
}

}  // namespace Orvane
