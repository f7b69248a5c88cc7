/*
 * Turns tween handles into changes on the pooled data that TweenManager owns, and builds new
 * tweens there. Calls on a handle look the slot up first and do nothing when the world, the
 * manager or the tween is gone. The typed builders pack their values into a Vec4 and end in one
 * general To, so the manager deals with a single value type. Install has to add the manager to a
 * world before handles can find anything, and it also hooks the per-frame update.
 */
#include "engine/async/Tween.h"

#include "engine/async/TweenManager.h"

namespace engine {
namespace {
using Data = TweenManager::Data;
// Null when there is no world or no tween module in it, which lets handles kept past the world's
// end be used without a check by the caller.
TweenManager* Manager() {
  if (!World::Exists()) return nullptr;
  return World::Current().FindModule<TweenManager>();
}
}  // namespace

bool Tween::IsActive() const {
  TweenManager* m = Manager();
  return m && m->Find(*this);
}

bool Tween::IsPlaying() const {
  TweenManager* m = Manager();
  Data* d = m ? m->Find(*this) : nullptr;
  return d && !d->paused;
}

// Each setter changes the tween when the handle is still good, and returns it for chaining.
#define ENGINE_TWEEN_SET(Signature, Body) \
  Tween& Tween::Signature {               \
    if (TweenManager* m = Manager())      \
      if (Data* d = m->Find(*this)) {     \
        Body;                             \
      }                                   \
    return *this;                         \
  }

// Bodies may hold several statements, but no comma outside parentheses, which the preprocessor
// would take for another argument. A negative delay becomes 0 and a loop count of 0 becomes 1,
// while -1 passes through. In sequences, Append places a tween at appendAt, Join at lastStart and
// Insert at the given time. AppendInterval moves appendAt on and stretches the duration to cover
// it: with both at 2, adding 0.5 makes both 2.5.
ENGINE_TWEEN_SET(SetEase(Ease ease), d->ease = ease)
ENGINE_TWEEN_SET(SetEase(std::function<float(float)> curve), d->curve = std::move(curve))
ENGINE_TWEEN_SET(SetDelay(float seconds), d->delay = std::max(seconds, 0.0f))
ENGINE_TWEEN_SET(SetLoops(int loops, LoopType type), d->loops = loops == 0 ? 1 : loops; d->loopType = type)
ENGINE_TWEEN_SET(SetUnscaled(bool unscaled), d->unscaled = unscaled)
ENGINE_TWEEN_SET(SetRelative(bool relative), d->relative = relative)
ENGINE_TWEEN_SET(SetTarget(const Object* target), d->hasTarget = target != nullptr;
                 d->target = target ? target->Id() : ObjectId{})
ENGINE_TWEEN_SET(OnStart(std::function<void()> callback), d->onStart = std::move(callback))
ENGINE_TWEEN_SET(OnUpdate(std::function<void()> callback), d->onUpdate = std::move(callback))
ENGINE_TWEEN_SET(OnComplete(std::function<void()> callback), d->onComplete = std::move(callback))
ENGINE_TWEEN_SET(Append(Tween tween), m->AddToSequence(*d, tween, d->appendAt))
ENGINE_TWEEN_SET(Join(Tween tween), m->AddToSequence(*d, tween, d->lastStart))
ENGINE_TWEEN_SET(Insert(float at, Tween tween), m->AddToSequence(*d, tween, at))
ENGINE_TWEEN_SET(AppendInterval(float seconds), d->appendAt += seconds;
                 d->duration = std::max(d->duration, d->appendAt))
ENGINE_TWEEN_SET(AppendCallback(std::function<void()> callback), d->cues.push_back({d->appendAt, std::move(callback)}))
#undef ENGINE_TWEEN_SET

void Tween::Kill(bool complete) const {
  // Kill on the manager takes a bare slot index, so Find must first confirm that the slot still
  // belongs to this handle; otherwise an old handle could end a newer tween that reuses it.
  if (TweenManager* m = Manager())
    if (m->Find(*this)) m->Kill(index_, complete);
}

void Tween::Complete() const {
  if (TweenManager* m = Manager())
    if (m->Find(*this)) m->Complete(index_);
}

void Tween::Pause() const {
  if (TweenManager* m = Manager())
    if (Data* d = m->Find(*this)) d->paused = true;
}

void Tween::Play() const {
  if (TweenManager* m = Manager())
    if (Data* d = m->Find(*this)) d->paused = false;
}

float Tween::Duration() const {
  TweenManager* m = Manager();
  Data* d = m ? m->Find(*this) : nullptr;
  return d ? d->duration : 0;
}

float Tween::Elapsed() const {
  TweenManager* m = Manager();
  Data* d = m ? m->Find(*this) : nullptr;
  // The stored elapsed time includes the delay. With a delay of 0.5, a stored 0.3 reads as 0 and a
  // stored 1.2 as 0.7.
  return d ? std::max(d->elapsed - d->delay, 0.0f) : 0;
}

namespace tween {

// The getter is only stored, not called, so the start value is not fixed by this call. Setters
// chained on the returned handle can still change how the tween runs.
Tween To(const Object* target, Getter get, Setter set, Vec4 end, float duration) {
  TweenManager& m = Tweens();
  Tween t = m.New(TweenManager::Kind::Value, target, duration);
  Data* d = m.Find(t);
  d->get = std::move(get);
  d->set = std::move(set);
  d->to = end;
  return t;
}

// The number rides in x and the other three floats stay 0 at both ends, so they have nothing to
// interpolate.
Tween To(const Object* target, std::function<float()> get, std::function<void(float)> set, float end, float duration) {
  return To(
      target, [get = std::move(get)] { return Vec4(get(), 0, 0, 0); },
      [set = std::move(set)](const Vec4& v) { set(v.x); }, Vec4(end, 0, 0, 0), duration);
}

Tween ToVec2(const Object* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration) {
  return To(
      target, [get = std::move(get)] { return Vec4(get(), 0, 0); },
      [set = std::move(set)](const Vec4& v) { set(Vec2(v)); }, Vec4(end, 0, 0), duration);
}

Tween ToVec3(const Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float duration) {
  return To(
      target, [get = std::move(get)] { return Vec4(get(), 0); },
      [set = std::move(set)](const Vec4& v) { set(Vec3(v)); }, Vec4(end, 0), duration);
}

// All four channels are used, so alpha fades along with the color.
Tween ToColor(const Object* target, std::function<Color()> get, std::function<void(Color)> set, Color end,
              float duration) {
  return To(
      target, [get = std::move(get)] { return get().ToVec4(); },
      [set = std::move(set)](const Vec4& v) { set(Color(v.x, v.y, v.z, v.w)); }, end.ToVec4(), duration);
}

// The getter returns the captured `from`, so nothing outside is read. With no target, Kill by
// object cannot reach this tween; keep the handle to stop it early.
Tween Float(float from, float to, float duration, std::function<void(float)> apply) {
  return To(
      nullptr, [from] { return Vec4(from, 0, 0, 0); }, [apply = std::move(apply)](const Vec4& v) { apply(v.x); },
      Vec4(to, 0, 0, 0), duration);
}

// Starts with length 0 and grows as tweens and intervals are added.
Tween Sequence(const Object* target) { return Tweens().New(TweenManager::Kind::Sequence, target, 0); }

// The tween itself has length 0, so the delay is the whole wait and the callback is its completion
// call. A plain Kill before then drops the callback.
Tween DelayedCall(float delay, std::function<void()> callback, bool unscaled, const Object* target) {
  Tween t = Tweens().New(TweenManager::Kind::Callback, target, 0);
  t.SetDelay(delay).SetUnscaled(unscaled).OnComplete(std::move(callback));
  return t;
}

int Kill(const Object* target, bool complete) {
  TweenManager* m = Manager();
  // A null target returns 0 instead of matching the tweens that have no target.
  return m && target ? m->KillTarget(target->Id(), complete) : 0;
}

int Complete(const Object* target) { return Kill(target, true); }

int ActiveCount() {
  TweenManager* m = Manager();
  return m ? m->ActiveCount() : 0;
}

void KillAll() {
  if (TweenManager* m = Manager()) m->KillAll();
}

void Install(World& world) {
  // A second call for the same world leaves the existing manager and its running tweens alone.
  if (world.FindModule<TweenManager>()) return;
  TweenManager& m = world.AddModule(std::make_unique<TweenManager>(world));
  // The system captures the manager by reference, which relies on the world keeping the module for
  // as long as it runs the system.
  world.SetSystem<loop::RunTweens>([&m] { m.Update(); });
}

}  // namespace tween
}  // namespace engine
