#pragma once
// Tweens: values that move over time with an easing curve. Pooled; on scaled
// time and out-quad unless set otherwise; a tween dies with its target.
// Sequences play tweens, intervals and callbacks one after another or together.

#include <functional>

#include "engine/async/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Transform;
class World;

enum class LoopType { Restart, Yoyo, Incremental };

// A handle to a pooled tween, by slot and generation; stale handles do nothing.
class Tween {
 public:
  Tween() = default;
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }
  bool IsPlaying() const;

  Tween& SetEase(Ease ease);
  Tween& SetEase(std::function<float(float)> curve);
  Tween& SetDelay(float seconds);
  // loops: how many times it plays, -1 for ever.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // On real (unscaled) time, so a paused game still animates it.
  Tween& SetUnscaled(bool unscaled = true);
  // The end value is added to the value the tween starts from.
  Tween& SetRelative(bool relative = true);
  Tween& SetTarget(const Object* target);
  Tween& OnStart(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);
  Tween& OnComplete(std::function<void()> callback);

  // Sequences only.
  Tween& Append(Tween tween);
  Tween& Join(Tween tween);
  Tween& Insert(float at, Tween tween);
  Tween& AppendInterval(float seconds);
  Tween& AppendCallback(std::function<void()> callback);

  // Stops it where it is (or at its end when `complete`, with its completion call).
  void Kill(bool complete = false) const;
  // Jumps to the end, calls its completion and kills it.
  void Complete() const;
  void Pause() const;
  void Play() const;
  // Length of one loop, without the delay.
  float Duration() const;
  float Elapsed() const;

  friend bool operator==(Tween, Tween) = default;

 private:
  friend class TweenManager;
  Tween(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

namespace tween {

// Four floats carry every kind of value; typed helpers below pack and unpack them.
using Getter = std::function<Vec4()>;
using Setter = std::function<void(const Vec4&)>;
Tween To(const Object* target, Getter get, Setter set, Vec4 end, float duration);
Tween To(const Object* target, std::function<float()> get, std::function<void(float)> set, float end, float duration);
Tween ToVec2(const Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
Tween ToVec3(const Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration);
Tween ToColor(const Object* target, std::function<Color()> get, std::function<void(Color)> set, Color end,
              float duration);
// From `from` to `to`, handing each value to `apply` (no target).
Tween Float(float from, float to, float duration, std::function<void(float)> apply);

Tween Move(Transform& t, Vec3 to, float duration);
Tween MoveX(Transform& t, float to, float duration);
Tween MoveY(Transform& t, float to, float duration);
Tween MoveZ(Transform& t, float to, float duration);
Tween LocalMove(Transform& t, Vec3 to, float duration);
Tween LocalMoveX(Transform& t, float to, float duration);
Tween LocalMoveY(Transform& t, float to, float duration);
Tween LocalMoveZ(Transform& t, float to, float duration);
// Euler degrees, the shortest way.
Tween Rotate(Transform& t, Vec3 to, float duration);
Tween LocalRotate(Transform& t, Vec3 to, float duration);
Tween RotateQuaternion(Transform& t, const Quat& to, float duration);
Tween LocalRotateQuaternion(Transform& t, const Quat& to, float duration);
Tween Scale(Transform& t, Vec3 to, float duration);
Tween Scale(Transform& t, float to, float duration);
Tween ScaleX(Transform& t, float to, float duration);
Tween ScaleY(Transform& t, float to, float duration);
Tween ScaleZ(Transform& t, float to, float duration);
// Arcs of height `power` on the way to `to`, `jumps` times.
Tween Jump(Transform& t, Vec3 to, float power, int jumps, float duration);
Tween LocalJump(Transform& t, Vec3 to, float power, int jumps, float duration);

Tween Sequence(const Object* target = nullptr);
Tween DelayedCall(float delay, std::function<void()> callback, bool unscaled = false, const Object* target = nullptr);

// Kills (or completes) every tween of a target; returns how many.
int Kill(const Object* target, bool complete = false);
int Complete(const Object* target);
int ActiveCount();
void KillAll();

void Install(World& world);

}  // namespace tween
}  // namespace engine
