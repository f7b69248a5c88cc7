#pragma once
// The nodes that a set of clips drives below one animated node: resolved once
// to references, with their rest values, so that a frame only evaluates curves
// and sets local values.

#include <cstdint>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

class Node;
class Transform;

// Local values for every target of a rig: one clip's at one time, or a blend of two.
struct Pose {
  std::vector<Vec3> position, euler, scale;
  std::vector<Quat> rotation;  // from `euler` when sampled; blended by the shortest arc
  std::vector<float> active;

  // Moves every value `weight` of the way towards `other`'s.
  void BlendTowards(const Pose& other, float weight);
};

class AnimationRig {
 public:
  // Forgets what was bound; `root` is the animated node. Without root motion the
  // curves of the root's own position and rotation are left out.
  void Begin(Node& root, bool rootMotion);
  // Binds a clip's curves to the nodes their paths name; returns the clip's index
  // for Sample and Write, or -1 for no clip. A path that names no node is reported and skipped.
  int AddClip(const Ref<AnimationClip>& clip);
  // Takes the rest values of every target, once all clips are added.
  void End();

  // The rest values overlaid with the curves of clip `clip` at `time` seconds (-1: the rest values).
  void Sample(int clip, float time, Pose& out) const;
  // Sets the local values that clip `clip` drives (for -1, those any clip drives).
  void Write(const Pose& pose, int clip) const;
  const Pose& Rest() const { return rest_; }
  size_t TargetCount() const { return targets_.size(); }

 private:
  enum Group : uint8_t { kPosition = 1, kRotation = 2, kScale = 4, kActive = 8 };
  struct Target {
    Ref<Transform> transform;
    uint8_t groups = 0;  // what any clip drives
  };
  struct Slot {
    uint32_t curve;
    uint32_t target;
    AnimatedProperty property;
  };
  struct BoundClip {
    Ref<AnimationClip> clip;
    std::vector<Slot> slots;
    std::vector<uint8_t> groups;  // per target: what this clip drives
  };
  int TargetFor(Node& node);
  static uint8_t GroupOf(AnimatedProperty property);

  Ref<Node> root_;
  bool rootMotion_ = false;
  std::vector<Target> targets_;
  std::vector<BoundClip> clips_;
  Pose rest_;
};

}  // namespace engine
