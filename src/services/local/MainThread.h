#pragma once
// How the stand-ins defer work to later frames of the main thread, as a vendor
// kit raises its callbacks there. Everything stops once the token is cancelled,
// which each stand-in does when it is destroyed. Real seconds count the frames' own.

#include <functional>

#include "engine/async/Task.h"

namespace services::local {

// Runs `work` in the next frame's posted work.
void NextFrame(const engine::CancellationToken& token, std::function<void()> work);
// Calls `tick` with each frame's real seconds, from the next frame on, for as long as it returns true.
void EachFrame(const engine::CancellationToken& token, std::function<bool(float realSeconds)> tick);
// Runs `work` once `seconds` of real time have passed (in the next frame at the earliest).
void AfterRealSeconds(float seconds, const engine::CancellationToken& token, std::function<void()> work);

// A task that completes with `value` in the next frame, as a vendor kit's answer would.
template <class T>
engine::Task<T> ResultNextFrame(T value) {
  engine::TaskCompletionSource<T> source;
  NextFrame({}, [source, value = std::move(value)]() mutable { source.TrySetResult(std::move(value)); });
  return source.GetTask();
}

}  // namespace services::local
