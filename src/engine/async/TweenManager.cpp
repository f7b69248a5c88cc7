/*
 * Runs pooled tweens in a world: New hands out a handle made of slot index and generation, and
 * Update feeds each frame's time through Advance into Goto. Goto works from an absolute position,
 * so the values follow from the elapsed time and not from the size of the steps. For a sequence it
 * calls itself on the children, which Update skips because the sequence drives them. Kill marks a
 * tween and its children, and Release returns the slot with a new generation, at once or, during
 * Update, when its loop is over.
 */
#include "engine/async/TweenManager.h"

#include <algorithm>

namespace engine {
namespace {
// Values of one loop of a yoyo run backwards on odd loops.
float LoopTime(const TweenManager::Data& d, float position, int& loop) {
  if (d.duration <= 0) {
    loop = d.loops < 0 ? 0 : d.loops - 1;
    return d.duration;
  }
  // With a duration of 2 and 3 loops, position 5 is loop 2 at time 1. Position 6 would open a
  // fourth loop, so the check below holds it at the end of loop 2.
  loop = static_cast<int>(position / d.duration);
  if (d.loops >= 0 && loop >= d.loops) {
    loop = d.loops - 1;
    return d.duration;
  }
  return position - static_cast<float>(loop) * d.duration;
}
}  // namespace

TweenManager& Tweens() {
  World& world = World::Current();
  if (auto* m = world.FindModule<TweenManager>()) return *m;
  throw InvalidOperationError("tweens are not installed in this world");
}

Tween TweenManager::New(Kind kind, const Object* target, float duration) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(pool_.size());
    pool_.emplace_back();
  }
  Data& d = pool_[index];
  // The generation outlives the reset, so that handles to the slot's former tween still fail in
  // Find.
  uint32_t generation = d.generation;
  d = Data{};
  d.generation = generation;
  d.active = true;
  d.kind = kind;
  d.hasTarget = target != nullptr;
  d.target = target ? target->Id() : ObjectId{};
  d.duration = std::max(duration, 0.0f);
  d.createdFrame = world_.GetTime().frameCount;
  top_.push_back(index);
  ++active_;
  return Tween(index, generation);
}

TweenManager::Data* TweenManager::Find(Tween t) {
  if (t.index_ == 0 || t.index_ >= pool_.size()) return nullptr;
  Data& d = pool_[t.index_];
  return d.active && !d.killed && d.generation == t.generation_ ? &d : nullptr;
}

float TweenManager::FullDuration(const Data& d) const {
  // An endless tween counts as one loop: a delay of 1 and a duration of 2 give 3, while three
  // loops give 7.
  return d.loops < 0 ? d.delay + d.duration : d.delay + d.duration * static_cast<float>(d.loops);
}

void TweenManager::AddToSequence(Data& sequence, Tween child, float start) {
  Data* c = Find(child);
  // A dead handle or a tween that already has a sequence is ignored, so no tween is driven by two
  // parents.
  if (!c || c->inSequence) return;
  c->inSequence = true;
  if (c->loops < 0) c->loops = 1;  // an endless child would never let the sequence end
  sequence.children.push_back({start, child.index_});
  sequence.lastStart = start;
  // A child placed at 1 with a delay of 0.5 and one loop of 2 stretches the sequence to at least
  // 3.5.
  sequence.duration = std::max(sequence.duration, start + FullDuration(*c));
  sequence.appendAt = std::max(sequence.appendAt, start + FullDuration(*c));
}

void TweenManager::ApplyValue(Data& d, float loopTime, int loop) {
  if (d.kind != Kind::Value || !d.set) return;
  float raw = d.duration > 0 ? loopTime / d.duration : 1.0f;
  if (d.loopType == LoopType::Yoyo && loop % 2 == 1) raw = 1 - raw;
  float e = d.curve ? d.curve(raw) : EaseValue(d.ease, raw);
  Vec4 from = d.from, to = d.to;
  if (d.loopType == LoopType::Incremental) {
    Vec4 change = d.to - d.from;
    // Each loop goes on where the last one ended: 0 to 10 runs from 20 to 30 in loop 2.
    from += change * static_cast<float>(loop);
    to += change * static_cast<float>(loop);
  }
  Vec4 v = from + (to - from) * e;
  if (d.interp == Interp::Slerp) {
    Quat a(from.w, from.x, from.y, from.z), b(to.w, to.x, to.y, to.z);
    Quat q = glm::slerp(a, b, e);
    v = Vec4(q.x, q.y, q.z, q.w);
  } else if (d.interp == Interp::Jump) {
    float f = raw * static_cast<float>(std::max(d.jumps, 1));
    f -= std::floor(f);
    if (raw >= 1) f = 0;
    // A parabola that is 0 at both ends of a hop and `power` at its middle. With 2 jumps, raw 0.25
    // gives f 0.5, the top of the first hop.
    v.y += d.power * 4 * f * (1 - f);
  }
  d.set(v);
}

void TweenManager::RewindChildren(Data& d) {
  for (const Child& child : d.children) {
    Data& c = pool_[child.index];
    c.started = c.completedOnce = false;
    c.loopIndex = 0;
    // Below every cue time from 0 up, so a cue at 0 fires again in the next loop.
    c.cursor = -1;
    if (c.kind == Kind::Sequence) RewindChildren(c);
  }
}

void TweenManager::GotoSequence(Data& d, float position) {
  float previous = d.cursor;
  for (const Child& child : d.children) {
    float local = position - child.start;
    Data& c = pool_[child.index];
    if (!c.active || c.killed) continue;
    // Children not yet reached are left alone, but one that has started and now lies ahead,
    // because the sequence moved back, is put at its beginning.
    if (local >= 0 || (previous > child.start && c.started)) Goto(child.index, std::max(local, 0.0f) - c.delay);
  }
  for (const Cue& cue : d.cues)
    if (cue.callback && cue.at <= position && cue.at > previous) cue.callback();
  d.cursor = position;
}

void TweenManager::Goto(uint32_t index, float position) {
  Data& d = pool_[index];
  if (position < 0 && !d.started) return;
  if (!d.started) {
    d.started = true;
    if (d.kind == Kind::Value && d.get) {
      // The start value is read when the delay is over, not at creation, so the tween sets out
      // from wherever the value is by then.
      d.from = d.get();
      if (d.relative) d.to = d.from + d.to;
    }
    if (d.onStart) d.onStart();
    // onStart may have killed this very tween.
    if (!pool_[index].active || pool_[index].killed) return;
  }
  float full = d.loops < 0 ? -1 : d.duration * static_cast<float>(d.loops);
  float clamped = full >= 0 ? std::min(position, full) : position;
  if (d.kind == Kind::Sequence) {
    int loop = 0;
    float t = LoopTime(d, std::max(clamped, 0.0f), loop);
    if (loop != d.loopIndex) {  // each loop plays the children again from their start
      d.loopIndex = loop;
      // The old loop is played to its end first, so that its last cues fire and its children reach
      // their final values. With a duration of 2, a step from 1.9 to 2.1 goes to 2, rewinds, then
      // goes to 0.1.
      GotoSequence(d, d.duration);
      RewindChildren(d);
      d.cursor = -1;
    }
    GotoSequence(d, t);
  } else {
    int loop = 0;
    float t = LoopTime(d, std::max(clamped, 0.0f), loop);
    ApplyValue(d, t, loop);
  }
  Data& after = pool_[index];
  after.position = clamped;
  if (after.onUpdate && after.active && !after.killed) after.onUpdate();
  if (full >= 0 && position >= full && !pool_[index].completedOnce) {
    pool_[index].completedOnce = true;
    // Called through a copy, since the callback may kill the tween and Release empties the stored
    // one.
    auto callback = pool_[index].onComplete;
    if (callback) callback();
  }
}

void TweenManager::Advance(uint32_t index, float dt) {
  Data& d = pool_[index];
  // A tween whose target is gone ends without onComplete.
  if (d.hasTarget && !objects::Find(d.target)) {
    Kill(index, false);
    return;
  }
  if (d.paused) return;
  d.elapsed += dt;
  Goto(index, d.elapsed - d.delay);
  Data& after = pool_[index];
  if (after.active && !after.killed && after.loops >= 0 &&
      after.elapsed - after.delay >= after.duration * static_cast<float>(after.loops))
    Kill(index, false);
}

void TweenManager::Update() {
  const Time& t = world_.GetTime();
  // While this is above zero, Kill puts off Release, so a callback that kills its own tween does
  // not destroy the function it is running in.
  ++updating_;
  // Callbacks may add to top_ during the loop; what they add is not visited in this pass.
  size_t count = top_.size();
  for (size_t i = 0; i < count; ++i) {
    uint32_t index = top_[i];
    Data& d = pool_[index];
    if (!d.active || d.killed || d.inSequence) continue;
    if (d.createdFrame == t.frameCount) continue;  // starts with the next frame
    Advance(index, d.unscaled ? t.unscaledDeltaTime : t.deltaTime);
  }
  --updating_;
  std::erase_if(top_, [this](uint32_t index) { return !pool_[index].active || pool_[index].inSequence; });
  for (uint32_t index : releaseLater_) Release(index);
  releaseLater_.clear();
}

void TweenManager::Kill(uint32_t index, bool complete) {
  Data& d = pool_[index];
  if (!d.active || d.killed) return;
  if (complete) {
    Complete(index);
    return;
  }
  d.killed = true;
  for (const Child& c : d.children) Kill(c.index, false);
  if (updating_ > 0)
    releaseLater_.push_back(index);
  else
    Release(index);
}

void TweenManager::Complete(uint32_t index) {
  Data& d = pool_[index];
  if (!d.active || d.killed) return;
  // An endless tween finishes the loop it is in: 5 seconds into loops of 2 gives 3 loops, ending
  // at 6.
  if (d.loops < 0) d.loops = std::max(1, static_cast<int>((d.elapsed - d.delay) / std::max(d.duration, 1e-6f)) + 1);
  d.elapsed = FullDuration(d);
  Goto(index, d.elapsed - d.delay);
  Kill(index, false);
}

void TweenManager::Release(uint32_t index) {
  Data& d = pool_[index];
  // A second release would put the index in free_ twice and give two tweens one slot.
  if (!d.active) return;
  d.active = false;
  d.killed = true;
  d.get = nullptr;
  d.set = nullptr;
  d.curve = nullptr;
  d.onStart = d.onUpdate = d.onComplete = nullptr;
  d.children.clear();
  d.cues.clear();
  if (++d.generation == 0) d.generation = 1;
  free_.push_back(index);
  --active_;
}

int TweenManager::KillTarget(ObjectId target, bool complete) {
  int n = 0;
  for (uint32_t i = 1; i < pool_.size(); ++i)
    if (pool_[i].active && !pool_[i].killed && pool_[i].hasTarget && pool_[i].target == target &&
        !pool_[i].inSequence) {
      Kill(i, complete);
      ++n;
    }
  return n;
}

void TweenManager::KillAll() {
  for (uint32_t i = 1; i < pool_.size(); ++i)
    if (pool_[i].active && !pool_[i].killed && !pool_[i].inSequence) Kill(i, false);
}

}  // namespace engine
