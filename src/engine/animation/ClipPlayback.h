#pragma once
// Where a clip stands while it plays: seconds since it started, counted on
// across loops, and the events passed on the way.

#include "engine/animation/AnimationClip.h"

namespace engine {

class Node;

class ClipPlayback {
 public:
  // Starts `clip` (none: an empty state) at a normalised time; `loop` wraps it, else it holds at its ends.
  void Start(const Ref<AnimationClip>& clip, bool loop, float normalizedTime);
  // Moves by `seconds`, backwards when negative.
  void Advance(double seconds) {
    previous_ = time_;
    time_ += seconds;
  }

  const Ref<AnimationClip>& Clip() const { return clip_; }
  bool Loops() const { return loop_; }
  float Length() const { return length_; }
  double Time() const { return time_; }
  // Seconds into the clip: wrapped when it loops, else held at the ends.
  float SampleTime() const;
  // One per pass through the clip; past 1 once a clip that does not loop has ended.
  float NormalizedTime() const { return Normalized(time_); }
  float PreviousNormalizedTime() const { return Normalized(previous_); }
  // A clip that does not loop has reached its start (backwards) or its end.
  bool Ended(bool backwards) const;

  // Calls the events that the last Advance passed, in the order passed, on the
  // components of `receiver` that describe a method of the event's name.
  void FireEvents(Node& receiver) const;

 private:
  float Normalized(double seconds) const;
  void FireLoops(const AnimationClip& clip, Node& receiver) const;

  Ref<AnimationClip> clip_;
  bool loop_ = false;
  float length_ = 0;
  double time_ = 0;
  double previous_ = 0;
};

}  // namespace engine
