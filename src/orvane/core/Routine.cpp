/*
 * Waits that resume once per frame; the two timed ones share one summing loop and differ only in
 * the frame-time field handed to it.
 */
#include "orvane/core/Routine.h"

#include "engine/scene/World.h"

namespace Orvane {
namespace {
// Waiting 0.05 with frames of 0.02 ends after the third, at 0.06.
engine::Routine WaitSummed(float seconds, float engine::Time::* frameTime) {
  float sum = 0;
  while (sum < seconds) {
    co_await engine::NextFrame{};
    sum += engine::time().*frameTime;
  }
}
}  // namespace

engine::Routine Routine::WaitForFrames(int frameCount) {
  for (int i = 0; i < frameCount; ++i) co_await engine::NextFrame{};
}

engine::Routine Routine::WaitFor(float seconds) { return WaitSummed(seconds, &engine::Time::deltaTime); }

engine::Routine Routine::WaitForUnscaled(float seconds) {
  return WaitSummed(seconds, &engine::Time::unscaledDeltaTime);
}

}  // namespace Orvane
