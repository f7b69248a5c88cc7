#pragma once
// Animations that screens play: something with a length that can be put at a
// time, transitions that also take a target and a partner, and the player that
// moves one along.

#include <memory>

namespace engine {
class RectTransform;
}

namespace Orvane::UI {

class IAnimation {
 public:
  virtual ~IAnimation() = default;
  // Seconds.
  virtual float Duration() const = 0;
  virtual void SetTime(float time) = 0;
};

class ITransitionAnimation : public IAnimation {
 public:
  // The other screen of the transition, or none.
  virtual void SetPartner(engine::RectTransform* partner) = 0;
  // Takes the target and shows the start of the transition on it.
  virtual void Setup(engine::RectTransform& target) = 0;
};

using TransitionPtr = std::shared_ptr<ITransitionAnimation>;

class IUpdatable {
 public:
  virtual ~IUpdatable() = default;
  virtual void Update(float deltaTime) = 0;
};

// Plays one run of one animation; its time stays within 0 and the duration.
class AnimationPlayer final : public IUpdatable {
 public:
  // Shows the animation's start.
  explicit AnimationPlayer(std::shared_ptr<IAnimation> animation);

  const std::shared_ptr<IAnimation>& Animation() const { return animation_; }
  bool IsPlaying() const { return isPlaying_; }
  float Time() const { return time_; }
  bool IsFinished() const { return time_ >= animation_->Duration(); }

  // Stops playing by itself at the end.
  void SetTime(float time);
  // Moves on only while playing.
  void Update(float deltaTime) override;
  void Play() { isPlaying_ = true; }
  void Stop() { isPlaying_ = false; }
  void Reset() { SetTime(0); }

 private:
  std::shared_ptr<IAnimation> animation_;
  bool isPlaying_ = false;
  float time_ = 0;
};

}  // namespace Orvane::UI
