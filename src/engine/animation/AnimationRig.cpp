/*
 * Resolves the paths in a set of clips to nodes once, then turns a clip and a time into a pose,
 * and a pose into local node values. Binding runs Begin, AddClip for the clips, then End, which
 * needs the full list of targets. Poses are arrays indexed by target, so poses from one binding
 * can be blended with each other. Sampling touches no node; Write does.
 */
#include "engine/animation/AnimationRig.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// The node at a path of child names below `root` ("" is the root itself); null when none.
Node* FindPath(Node& root, std::string_view path) {
  Node* node = &root;
  while (node && !path.empty()) {
    size_t slash = path.find('/');
    node = node->FindChild(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return node;
}

bool IsRootMotion(AnimatedProperty property) { return property <= AnimatedProperty::RotationZ; }

// The enum lists X, Y, Z in threes: RotationY is 4, and 4 % 3 gives axis 1.
int AxisOf(AnimatedProperty property) { return static_cast<int>(property) % 3; }

}  // namespace

void Pose::BlendTowards(const Pose& other, float weight) {
  for (size_t i = 0; i < position.size(); ++i) {
    position[i] = glm::mix(position[i], other.position[i], weight);
    // `euler` is left as it was: Write takes the rotation from the quaternion alone.
    rotation[i] = glm::slerp(rotation[i], other.rotation[i], weight);
    scale[i] = glm::mix(scale[i], other.scale[i], weight);
    // Active blends as a number and Write shows the node above 0.5, so going from 1 to 0 hides it
    // at half weight.
    active[i] = mathf::LerpUnclamped(active[i], other.active[i], weight);
  }
}

uint8_t AnimationRig::GroupOf(AnimatedProperty property) {
  if (property <= AnimatedProperty::PositionZ) return kPosition;
  if (property <= AnimatedProperty::RotationZ) return kRotation;
  if (property <= AnimatedProperty::ScaleZ) return kScale;
  return kActive;
}

void AnimationRig::Begin(Node& root, bool rootMotion) {
  root_ = &root;
  rootMotion_ = rootMotion;
  targets_.clear();
  clips_.clear();
}

int AnimationRig::TargetFor(Node& node) {
  // One target per node, however many curves or clips drive it, so their values land in the same
  // pose entry.
  for (size_t i = 0; i < targets_.size(); ++i)
    if (targets_[i].transform.Get() == &node.GetTransform()) return static_cast<int>(i);
  targets_.push_back({&node.GetTransform()});
  return static_cast<int>(targets_.size() - 1);
}

int AnimationRig::AddClip(const Ref<AnimationClip>& clip) {
  if (!clip) return -1;
  BoundClip bound{clip, {}, {}};
  Node& root = *root_;
  for (size_t i = 0; i < clip->curves.size(); ++i) {
    const CurveBinding& binding = clip->curves[i];
    if (!rootMotion_ && binding.path.empty() && IsRootMotion(binding.property)) continue;
    Node* node = FindPath(root, binding.path);
    if (!node) {
      log::Warningf(R"(clip "{}" drives "{}", which is not below "{}")", clip->Name(), binding.path, root.Name());
      continue;
    }
    int target = TargetFor(*node);
    targets_[static_cast<size_t>(target)].groups |= GroupOf(binding.property);
    // The slot keeps the curve's index in the clip, since skipped curves leave gaps; removing or
    // reordering the clip's curves after binding would break the match.
    bound.slots.push_back({static_cast<uint32_t>(i), static_cast<uint32_t>(target), binding.property});
  }
  clips_.push_back(std::move(bound));
  return static_cast<int>(clips_.size() - 1);
}

void AnimationRig::End() {
  size_t n = targets_.size();
  rest_ = {std::vector<Vec3>(n), std::vector<Vec3>(n), std::vector<Vec3>(n), std::vector<Quat>(n),
           std::vector<float>(n)};
  for (size_t i = 0; i < n; ++i) {
    // The rest is what the nodes hold at this moment, so binding in mid-animation takes the
    // current pose as rest.
    const Transform& t = *targets_[i].transform;
    rest_.position[i] = t.LocalPosition();
    rest_.euler[i] = t.LocalEulerAngles();
    rest_.scale[i] = t.LocalScale();
    rest_.rotation[i] = t.LocalRotation();
    rest_.active[i] = t.GetNode().ActiveSelf() ? 1.0f : 0.0f;
  }
  for (BoundClip& clip : clips_) {
    // Sized here because targets found by later clips would be missing from the masks of earlier
    // ones.
    clip.groups.assign(n, 0);
    for (const Slot& slot : clip.slots) clip.groups[slot.target] |= GroupOf(slot.property);
  }
}

void AnimationRig::Sample(int clip, float time, Pose& out) const {
  out.position = rest_.position;
  out.euler = rest_.euler;
  out.scale = rest_.scale;
  out.active = rest_.active;
  out.rotation = rest_.rotation;
  if (clip < 0) return;
  const BoundClip& bound = clips_[static_cast<size_t>(clip)];
  const AnimationClip& source = *bound.clip;
  for (const Slot& slot : bound.slots) {
    float value = source.curves[slot.curve].curve.Evaluate(time);
    int axis = AxisOf(slot.property);
    switch (GroupOf(slot.property)) {
      case kPosition:
        out.position[slot.target][axis] = value;
        break;
      case kRotation:
        out.euler[slot.target][axis] = value;
        break;
      case kScale:
        out.scale[slot.target][axis] = value;
        break;
      default:
        out.active[slot.target] = value;
        break;
    }
  }
  // Converted after all curves are in: a clip that turns only Y combines it with the rest X and Z.
  for (size_t i = 0; i < targets_.size(); ++i)
    if (bound.groups[i] & kRotation) out.rotation[i] = EulerToQuat(out.euler[i]);
}

void AnimationRig::Write(const Pose& pose, int clip) const {
  for (size_t i = 0; i < targets_.size(); ++i) {
    // With -1, values driven by other clips are written too, which takes them back to rest when
    // the pose's own clip leaves them alone.
    uint8_t groups = clip < 0 ? targets_[i].groups : clips_[static_cast<size_t>(clip)].groups[i];
    Transform* t = groups ? targets_[i].transform.TryGet() : nullptr;
    if (!t) continue;
    if (groups & kPosition) t->SetLocalPosition(pose.position[i]);
    if (groups & kRotation) t->SetLocalRotation(pose.rotation[i]);
    if (groups & kScale) t->SetLocalScale(pose.scale[i]);
    if (groups & kActive) t->GetNode().SetActive(pose.active[i] > 0.5f);
  }
}

}  // namespace engine
