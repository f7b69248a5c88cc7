#pragma once
// The clock of the frame, as the components read it.

namespace engine {

struct Time {
  float deltaTime = 0;          // scaled seconds of this frame
  float unscaledDeltaTime = 0;  // real seconds of this frame
  float timeScale = 1;
  double time = 0;  // scaled seconds since start-up
  double unscaledTime = 0;
  double fixedTime = 0;  // scaled time of the last physics step
  float fixedDeltaTime = 0.02f;
  bool inPhysicsStep = false;
  long frameCount = 0;
  // Largest scaled step a frame may take, so a stall does not run away.
  float maximumDeltaTime = 0.3333333f;
};

}  // namespace engine
