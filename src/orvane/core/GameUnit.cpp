/*
 * Turns the flags in gameLoop into frame-loop registrations: enabling and disabling walk the same
 * table, so each flag maps to the same timing on both sides.
 */
#include "orvane/core/GameUnit.h"

#include "orvane/core/GameLoop.h"
#include "orvane/core/GeneralHelpers.h"

namespace Orvane {
namespace {

using PlayerLoop::PlayerLoopTiming;

// The method pointer names a virtual function, so the subclass's override is what runs.
struct Run {
  GameLoopType flag;
  PlayerLoopTiming timing;
  void (GameUnit::*method)();
};
// In this order: the order of registration.
constexpr Run kRuns[] = {
    {GameLoopType::Update, PlayerLoopTiming::PreUpdate, &GameUnit::OnUpdate},
    {GameLoopType::LateUpdate, PlayerLoopTiming::PreLateUpdate, &GameUnit::OnLateUpdate},
    {GameLoopType::FixedUpdate, PlayerLoopTiming::PreFixedUpdate, &GameUnit::OnFixedUpdate},
};

}  // namespace

// With gameLoop at 5 (Update and LateUpdate), PreUpdate is registered, then PreLateUpdate, and the
// physics step is skipped.
void GameUnit::Register() {
  for (const Run& run : kRuns)
    if (C::HasFlagUnsafe(gameLoop, run.flag))
      PlayerLoop::GameLoop::Register(
          *this, engine::Callback<>::Function(this, [this, method = run.method] { (this->*method)(); }), run.timing);
}

void GameUnit::UnRegister() {
  for (const Run& run : kRuns)
    if (C::HasFlagUnsafe(gameLoop, run.flag)) PlayerLoop::GameLoop::Unregister(*this, run.timing);
}

}  // namespace Orvane
