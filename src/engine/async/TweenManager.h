#pragma once
// The pool behind Tween handles; private to the async folder.

#include <vector>

#include "engine/async/Tween.h"
#include "engine/scene/World.h"

namespace engine {

class TweenManager final : public WorldModule {
 public:
  enum class Kind { Value, Sequence, Callback };
  enum class Interp { Lerp, Slerp, Jump };

  struct Child {
    float start;
    uint32_t index;
  };
  struct Cue {
    float at;
    std::function<void()> callback;
  };
  struct Data {
    uint32_t generation = 1;
    bool active = false, killed = false, paused = false, started = false, inSequence = false, completedOnce = false;
    Kind kind = Kind::Value;
    ObjectId target;
    bool hasTarget = false;
    float duration = 0, delay = 0, elapsed = 0, position = -1;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Default;
    std::function<float(float)> curve;
    bool unscaled = false, relative = false;
    long createdFrame = 0;
    // Value tweens.
    tween::Getter get;
    tween::Setter set;
    Vec4 from{0}, to{0};
    Interp interp = Interp::Lerp;
    float power = 0;
    int jumps = 1;
    // Sequences.
    std::vector<Child> children;
    std::vector<Cue> cues;
    float appendAt = 0, lastStart = 0;
    int loopIndex = 0;
    float cursor = -1;  // the sequence's time within its loop
    std::function<void()> onStart, onUpdate, onComplete;
  };

  explicit TweenManager(World& world) : world_(world) {}
  Tween New(Kind kind, const Object* target, float duration);
  Data* Find(Tween t);
  Data& At(uint32_t index) { return pool_[index]; }
  void Kill(uint32_t index, bool complete);
  void Complete(uint32_t index);
  void Update();
  int ActiveCount() const { return active_; }
  int KillTarget(ObjectId target, bool complete);
  void KillAll();
  void AddToSequence(Data& sequence, Tween child, float start);
  float FullDuration(const Data& d) const;

 private:
  void Advance(uint32_t index, float dt);
  // Puts the tween at `position` seconds after its delay; fires what it passes.
  void Goto(uint32_t index, float position);
  void ApplyValue(Data& d, float loopTime, int loop);
  void GotoSequence(Data& d, float position);
  void RewindChildren(Data& d);
  void Release(uint32_t index);

  World& world_;
  std::vector<Data> pool_{Data{}};  // slot 0 is never used
  std::vector<uint32_t> free_;
  std::vector<uint32_t> top_;  // tweens updated by the manager (not inside a sequence)
  int active_ = 0;
  int updating_ = 0;
  std::vector<uint32_t> releaseLater_;
};

TweenManager& Tweens();

}  // namespace engine
