#pragma once
// A timer of the framework: calls back after a duration of game time (or real
// time), optionally every pass with the elapsed time, optionally again and again.
// The root component runs every timer once per frame; made by App::Delay.

#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/Component.h"

namespace Orvane {

class DelayHandle {
 public:
  struct Settings {
    float duration = 0;
    std::function<void()> onComplete;
    std::function<void(float)> onUpdate;
    bool isLooped = false;
    bool useRealTime = false;
    // A timer with an owner ends silently once the owner is destroyed.
    engine::Component* owner = nullptr;
  };
  explicit DelayHandle(Settings settings);

  float Duration() const { return duration_; }
  bool IsLooped() const { return isLooped_; }
  void SetLooped(bool looped) { isLooped_ = looped; }
  // A timer that does not loop has fired.
  bool IsCompleted() const { return isCompleted_; }
  bool UsesRealTime() const { return usesRealTime_; }
  bool IsPaused() const { return timeElapsedBeforePause_.has_value(); }
  bool IsCancelled() const { return timeElapsedBeforeCancel_.has_value(); }
  bool IsOwnerDestroyed() const { return hasAutoDestroyOwner_ && !autoDestroyOwner_; }
  bool IsDone() const { return isCompleted_ || IsCancelled() || IsOwnerDestroyed(); }

  // The completion never runs after a cancel; a done timer ignores all three.
  void Cancel();
  void Pause();
  void Resume();

  // Duration once completed or once the fire time has passed (even after a
  // cancel); else the time at the cancel or the pause; else the time since the start.
  float GetTimeElapsed() const;
  float GetTimeRemaining() const { return duration_ - GetTimeElapsed(); }
  float GetRatioComplete() const { return GetTimeElapsed() / duration_; }
  float GetRatioRemaining() const { return (duration_ - GetTimeElapsed()) / duration_; }

  // One step of the timer pass.
  void Update();

 private:
  float WorldTime() const;
  float FireTime() const { return startTime_ + duration_; }

  float duration_;
  bool isLooped_;
  bool isCompleted_ = false;
  bool usesRealTime_;
  std::function<void()> onComplete_;
  std::function<void(float)> onUpdate_;
  float startTime_;
  float lastUpdateTime_;
  std::optional<float> timeElapsedBeforeCancel_;
  std::optional<float> timeElapsedBeforePause_;
  engine::Ref<engine::Component> autoDestroyOwner_;
  bool hasAutoDestroyOwner_;
};

using DelayHandlePtr = std::shared_ptr<DelayHandle>;

}  // namespace Orvane
