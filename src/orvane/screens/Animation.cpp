/*
 * Moves an animation along by clamped time: Update adds the delta and SetTime applies it.
 */
#include "orvane/screens/Animation.h"

#include <algorithm>

namespace Orvane::UI {

AnimationPlayer::AnimationPlayer(std::shared_ptr<IAnimation> animation) : animation_(std::move(animation)) {
  SetTime(0);
}

void AnimationPlayer::SetTime(float time) {
  float duration = animation_->Duration();
  time = std::max(0.0f, std::min(time, duration));
  animation_->SetTime(time);
  // Overshoot ends exactly at the duration: with length 1, stepping from 0.9 by 0.2 stores 1 and
  // stops.
  if (isPlaying_ && time >= duration) isPlaying_ = false;
  time_ = time;
}

void AnimationPlayer::Update(float deltaTime) {
  if (isPlaying_) SetTime(time_ + deltaTime);
}

}  // namespace Orvane::UI
