/*
 * Runs deferred work as a tick that is posted to the current world and posts itself again while it
 * returns true. One-shot and timed work are ticks built on EachFrame.
 */
#include "services/local/MainThread.h"

#include "engine/scene/World.h"

namespace services::local {
namespace {

void Step(engine::CancellationToken token, std::function<bool(float)> tick) {
  // Checked before the world is touched, so a step already queued when the token is cancelled does
  // nothing.
  if (token.IsCancellationRequested()) return;
  engine::World& world = engine::World::Current();
  if (tick(world.GetTime().unscaledDeltaTime))
    world.Post([token, tick = std::move(tick)]() mutable { Step(std::move(token), std::move(tick)); });
}

}  // namespace

void EachFrame(const engine::CancellationToken& token, std::function<bool(float)> tick) {
  if (token.IsCancellationRequested()) return;  // also when the world is gone already
  engine::World::Current().Post([token, tick = std::move(tick)]() mutable { Step(token, std::move(tick)); });
}

void NextFrame(const engine::CancellationToken& token, std::function<void()> work) {
  EachFrame(token, [work = std::move(work)](float) {
    work();
    return false;
  });
}

void AfterRealSeconds(float seconds, const engine::CancellationToken& token, std::function<void()> work) {
  EachFrame(token, [elapsed = 0.0f, seconds, work = std::move(work)](float realSeconds) mutable {
    // With frames of 0.5 s, a wait of 1 s runs on the second tick.
    elapsed += realSeconds;
    if (elapsed < seconds) return true;
    work();
    return false;
  });
}

}  // namespace services::local
