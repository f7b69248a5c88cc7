/*
 * Runs coroutines as routines of a world, resuming each one when the wait it last yielded is over.
 * Each running routine fills a slot in a table, and a handle names the slot together with its
 * generation, so a handle to an ended routine does not match a later one in the same slot. Three
 * loop systems call Pass, for ordinary waits, physics steps and the end of the frame. Every ending
 * goes through Finish, except when the scheduler itself is destroyed. Resumed code and callbacks
 * may start routines and grow the table, so references into it must not be used after such a call.
 */
#include "engine/async/Routine.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

class RoutineScheduler final : public WorldModule {
 public:
  explicit RoutineScheduler(World& world) : world_(world) {}
  ~RoutineScheduler() override {
    // Routines still waiting are destroyed without their onEnd being called.
    for (Entry& e : entries_)
      if (e.handle) e.handle.destroy();
  }

  RoutineHandle Start(Component* owner, Routine::Handle h, std::function<void(const RoutineEnd&)> onEnd);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineHandle handle) const {
    return handle.index_ < entries_.size() && entries_[handle.index_].generation == handle.generation_ &&
           entries_[handle.index_].handle;
  }
  int RunningCount() const { return running_; }
  // Resumes every routine whose wait of these kinds is over.
  void Pass(bool physicsStep, bool endOfFrame);

 private:
  struct Entry {
    Routine::Handle handle;
    uint32_t generation = 1;
    ObjectId owner;
    bool owned = false;
    // The owner node's activation epoch at the start; a different value later ends the routine
    // even if the node is active again.
    uint32_t epoch = 0;
    bool resuming = false;
    bool stopRequested = false;
    std::function<void(const RoutineEnd&)> onEnd;
  };
  bool Ready(Entry& e, bool physicsStep, bool endOfFrame);
  bool OwnerGone(const Entry& e) const;
  void Resume(uint32_t index);
  void Finish(uint32_t index, bool stopped);

  World& world_;
  std::vector<Entry> entries_{Entry{}};  // slot 0 is never used
  std::vector<uint32_t> free_;
  int running_ = 0;
};

namespace {
// Null without a world or an installed scheduler, which lets stopping or querying a handle do
// nothing then. Starting a routine uses the throwing form below instead.
RoutineScheduler* scheduler() {
  if (!World::Exists()) return nullptr;
  return World::Current().FindModule<RoutineScheduler>();
}
RoutineScheduler& Scheduler() {
  RoutineScheduler* s = scheduler();
  if (!s) throw InvalidOperationError("routines are not installed in this world");
  return *s;
}
}  // namespace

// Fixes the moment a wait counts from. At a time of 10, WaitSeconds of 2 sets waitUntil to 12;
// WaitRealSeconds does the same on the unscaled clock. The frame number is what keeps NextFrame
// from being over within the same frame.
void Routine::promise_type::Set(Wait w) {
  const Time& t = World::Current().GetTime();
  waitFrame = t.frameCount;
  if (auto* s = std::get_if<WaitSeconds>(&w)) waitUntil = t.time + s->seconds;
  if (auto* s = std::get_if<WaitRealSeconds>(&w)) waitUntil = t.unscaledTime + s->seconds;
  wait = std::move(w);
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// Takes over the coroutine and runs its first step before returning, so a routine that never waits
// has already ended, and its onEnd has been called, when the caller gets the handle.
RoutineHandle RoutineScheduler::Start(Component* owner, Routine::Handle h,
                                      std::function<void(const RoutineEnd&)> onEnd) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(entries_.size());
    entries_.emplace_back();
  }
  Entry& e = entries_[index];
  e.handle = h;
  e.owned = owner != nullptr;
  e.owner = owner ? owner->Id() : ObjectId{};
  e.epoch = owner ? owner->GetNode().ActivationEpoch() : 0;
  e.onEnd = std::move(onEnd);
  e.stopRequested = false;
  ++running_;
  // Made before the first step, because Finish raises the generation. If the routine ends in that
  // step, the handle reports it as not running instead of matching the slot's next user.
  RoutineHandle handle(index, e.generation);
  Resume(index);
  return handle;
}

bool RoutineScheduler::OwnerGone(const Entry& e) const {
  if (!e.owned) return false;
  auto* owner = static_cast<Component*>(objects::Find(e.owner));
  return !owner || !owner->GetNode().ActiveInHierarchy() || owner->GetNode().ActivationEpoch() != e.epoch;
}

void RoutineScheduler::Resume(uint32_t index) {
  Entry& e = entries_[index];
  // While this is set, Stop only leaves a request and Pass skips the entry, since a coroutine must
  // not be destroyed or resumed while it is executing.
  e.resuming = true;
  e.handle.resume();
  Entry& after = entries_[index];  // resume may start routines and grow the table
  after.resuming = false;
  if (after.stopRequested)
    Finish(index, true);
  else if (after.handle.done())
    Finish(index, false);
}

// Ends a routine and frees its slot. The exception and last yield are taken out first because they
// live in the coroutine's promise, which destroy() ends. The callback comes last, from a local
// copy: by then the slot is free, so it may start a new routine, even in this same slot.
void RoutineScheduler::Finish(uint32_t index, bool stopped) {
  Entry& e = entries_[index];
  RoutineEnd end;
  end.stopped = stopped;
  end.exception = e.handle.promise().exception;
  end.lastYield = std::move(e.handle.promise().lastYield);
  if (end.exception) {
    try {
      std::rethrow_exception(end.exception);
    } catch (const std::exception& ex) {
      log::Errorf("{} in a routine: {}", typeid(ex).name(), ex.what());
    } catch (...) {
      log::Error("an unknown exception in a routine");
    }
  }
  auto onEnd = std::move(e.onEnd);
  e.handle.destroy();
  e.handle = {};
  // When the counter wraps around, 0 is skipped.
  if (++e.generation == 0) e.generation = 1;
  free_.push_back(index);
  --running_;
  if (onEnd) onEnd(end);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (!IsRunning(handle)) return;
  Entry& e = entries_[handle.index_];
  if (e.resuming)
    e.stopRequested = true;  // it stops itself: end it once the step returns
  else
    Finish(handle.index_, true);
}

void RoutineScheduler::StopAll(const Component& owner) {
  // The size is read again each round, as an onEnd callback run by Stop may add entries.
  for (uint32_t i = 1; i < entries_.size(); ++i)
    if (entries_[i].handle && entries_[i].owned && entries_[i].owner == owner.Id())
      Stop(RoutineHandle(i, entries_[i].generation));
}

// Physics-step and end-of-frame waits are over only in their own pass, and all other kinds only in
// the ordinary one. An empty condition counts as over. The last branch waits for another routine
// and is over once that one has ended, for whatever reason.
bool RoutineScheduler::Ready(Entry& e, bool physicsStep, bool endOfFrame) {
  auto& p = e.handle.promise();
  const Time& t = world_.GetTime();
  return std::visit(
      [&](auto& w) -> bool {
        using W = std::decay_t<decltype(w)>;
        if constexpr (std::is_same_v<W, WaitPhysicsStep>)
          return physicsStep;
        else if constexpr (std::is_same_v<W, WaitEndOfFrame>)
          return endOfFrame;
        else if (physicsStep || endOfFrame)
          return false;
        else if constexpr (std::is_same_v<W, NextFrame>)
          return p.waitFrame < t.frameCount;
        else if constexpr (std::is_same_v<W, WaitSeconds>)
          return t.time >= p.waitUntil;
        else if constexpr (std::is_same_v<W, WaitRealSeconds>)
          return t.unscaledTime >= p.waitUntil;
        else if constexpr (std::is_same_v<W, WaitUntil>)
          return !w.condition || w.condition();
        else if constexpr (std::is_same_v<W, WaitWhile>)
          return !w.condition || !w.condition();
        else
          return !IsRunning(w);
      },
      p.wait);
}

void RoutineScheduler::Pass(bool physicsStep, bool endOfFrame) {
  // Taken once, so slots appended during this pass are first visited in the next.
  size_t count = entries_.size();
  for (uint32_t i = 1; i < count; ++i) {
    Entry& e = entries_[i];
    if (!e.handle || e.resuming) continue;
    // Tested before the wait, so a routine whose owner is gone does not run another step and its
    // condition is not called.
    if (OwnerGone(e)) {
      Finish(i, true);
      continue;
    }
    try {
      if (Ready(e, physicsStep, endOfFrame)) Resume(i);
    } catch (const std::exception& ex) {  // a throwing condition ends its routine
      log::Errorf("{} in a routine's wait: {}", typeid(ex).name(), ex.what());
      // Looked up again because the table may have grown. An empty handle means the entry was
      // already finished, as when its onEnd callback threw.
      if (entries_[i].handle) Finish(i, true);
    }
  }
}

bool RoutineHandle::IsRunning() const {
  RoutineScheduler* s = scheduler();
  return s && s->IsRunning(*this);
}

void RoutineHandle::Stop() const { StopRoutine(*this); }

RoutineHandle StartRoutine(Component* owner, Routine routine, std::function<void(const RoutineEnd&)> onEnd) {
  if (owner && !owner->GetNode().ActiveInHierarchy()) {
    log::Errorf("a routine cannot start on the inactive node \"{}\"", owner->GetNode().Name());
    return {};
  }
  // Scheduler() is evaluated before Release, so if it throws, the parameter still owns the
  // coroutine and destroys it. The same happens on the early return above, which gives back an
  // empty handle.
  return Scheduler().Start(owner, routine.Release(), std::move(onEnd));
}

void StopRoutine(RoutineHandle handle) {
  if (RoutineScheduler* s = scheduler()) s->Stop(handle);
}

void StopAllRoutines(const Component& owner) {
  if (RoutineScheduler* s = scheduler()) s->StopAll(owner);
}

namespace routines {
// A second call for the same world changes nothing, so routines already running are kept.
void Install(World& world) {
  if (world.FindModule<RoutineScheduler>()) return;
  RoutineScheduler& s = world.AddModule(std::make_unique<RoutineScheduler>(world));
  world.SetSystem<loop::RunRoutines>([&s] { s.Pass(false, false); });
  world.SetSystem<loop::RunPhysicsStepWaits>([&s] { s.Pass(true, false); });
  world.SetSystem<loop::RunEndOfFrameWaits>([&s] { s.Pass(false, true); });
}
int RunningCount() {
  RoutineScheduler* s = scheduler();
  return s ? s->RunningCount() : 0;
}
}  // namespace routines

}  // namespace engine
