#pragma once
// Ready-made waits, as routines for the engine to run.

#include "engine/async/Routine.h"

namespace Orvane {

class Routine {
 public:
  Routine() = delete;
  // One frame, frameCount times; 0 or less ends at once.
  static engine::Routine WaitForFrames(int frameCount);
  // Sums the scaled frame times after each frame and ends once the sum reaches
  // `seconds`; 0 or less ends at once.
  static engine::Routine WaitFor(float seconds);
  // The same with the unscaled frame times.
  static engine::Routine WaitForUnscaled(float seconds);
};

}  // namespace Orvane
