#pragma once
// Plays one clip at a time on the nodes below its own, with no state machine:
// a door that opens and closes, a drawer that slides out and in.

#include <string_view>
#include <vector>

#include "engine/animation/Animated.h"
#include "engine/animation/AnimationRig.h"
#include "engine/animation/ClipPlayback.h"

namespace engine {

class Animation : public Animated {
 public:
  std::vector<Ref<AnimationClip>> clips;
  float speed = 1;
  bool reverse = false;  // plays from the end towards the start

  // Plays the clip of that name from its start (its end when reversed); one that plays
  // already goes on from where it is, in the direction `reverse` now gives. A clip that
  // does not loop stops at its far end. Throws ArgumentError when there is no such clip.
  void Play(std::string_view clipName);
  // Stops where it is; the nodes keep the pose last set.
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }

 protected:
  void Advance(float seconds) override;

 private:
  void EnsureBound();

  // Runtime state, never copied with the component: a clone binds to its own nodes.
  bool bound_ = false;
  std::vector<ObjectId> boundClips_;
  std::vector<int> rigClips_;  // per entry of `clips`, its index in the rig
  AnimationRig rig_;
  int clip_ = -1;
  bool playing_ = false;
  ClipPlayback playback_;
  Pose pose_;

  ENGINE_CLASS(Animation, Animated, (clips, speed, reverse), (), ())
};

}  // namespace engine
