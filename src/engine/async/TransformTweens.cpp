// Tweens of a transform's position, rotation and scale.
#include "engine/async/Tween.h"
#include "engine/async/TweenManager.h"
#include "engine/scene/Transform.h"

namespace engine::tween {
namespace {

// A tween of one transform property, through a getter and setter of it.
template <class Get, class Set>
Tween Property(Transform& t, Vec3 to, float duration, Get get, Set set) {
  // Both lambdas hold a Ref rather than the reference `t`, and the transform is also given as the
  // target, so tween::Kill on it reaches this tween.
  Ref<Transform> ref(&t);
  return ToVec3(&t, [ref, get] { return get(*ref); }, [ref, set](Vec3 v) { set(*ref, v); }, to, duration);
}

// A tween of one axis of a property; the other axes keep whatever they are then.
template <class Get, class Set>
Tween Axis(Transform& t, int axisIndex, float to, float duration, Get get, Set set) {
  Ref<Transform> ref(&t);
  return To(
      &t, [ref, get, axisIndex] { return get(*ref)[axisIndex]; },
      [ref, get, set, axisIndex](float v) {
        // The whole vector is read afresh at each step and one component replaced, so MoveX and
        // MoveY can run together on one transform. With the position at (1, 2, 3), axis 1 and v =
        // 5, it writes (1, 5, 3).
        Vec3 value = get(*ref);
        value[axisIndex] = v;
        set(*ref, value);
      },
      to, duration);
}

// Getter and setter pairs that pick the property for Property and Axis: world position, local
// position and local scale. They capture nothing, so copying them into the tween's lambdas costs
// nothing and ties them to no transform. A pair must stay in one space, or the tween would start
// from a value measured in another.
constexpr auto kPos = [](const Transform& t) { return t.Position(); };
constexpr auto kSetPos = [](Transform& t, Vec3 v) { t.SetPosition(v); };
constexpr auto kLocal = [](const Transform& t) { return t.LocalPosition(); };
constexpr auto kSetLocal = [](Transform& t, Vec3 v) { t.SetLocalPosition(v); };
constexpr auto kScale = [](const Transform& t) { return t.LocalScale(); };
constexpr auto kSetScale = [](Transform& t, Vec3 v) { t.SetLocalScale(v); };

// Euler targets are reached the shortest way from where the rotation starts.
Tween Euler(Transform& t, Vec3 to, float duration, bool local) {
  Ref<Transform> ref(&t);
  // Converted once, up front; from here on the tween carries quaternions, not angles, so it does
  // not turn axis by axis.
  Quat target = EulerToQuat(to);
  auto get = [ref, local] {
    Quat q = local ? ref->LocalRotation() : ref->Rotation();
    return Vec4(q.x, q.y, q.z, q.w);
  };
  // The four floats travel as x, y, z, w, while the Quat constructor takes w first. The getter,
  // this setter and the end value below must agree on that order.
  auto set = [ref, local](const Vec4& v) {
    Quat q(v.w, v.x, v.y, v.z);
    local ? ref->SetLocalRotation(q) : ref->SetRotation(q);
  };
  Tween tw = To(&t, get, set, Vec4(target.x, target.y, target.z, target.w), duration);
  // Marks the four floats as a rotation, to be blended along the arc between two orientations
  // rather than as separate numbers. Set right after creation, before the handle is given out.
  Tweens().Find(tw)->interp = TweenManager::Interp::Slerp;
  return tw;
}

// The target is turned into Euler angles here and back into a quaternion in Euler. The end value
// can therefore come out with all four signs flipped, which is still the same rotation.
Tween Quaternion(Transform& t, const Quat& q, float duration, bool local) {
  return Euler(t, QuatToEuler(q), duration, local);
}

// An ordinary position tween whose interpolation is switched to Jump; `power` and `jumps` are
// stored as data for the manager to shape the arc. The end point is `to`, as in Move, in local or
// world space by `local`.
Tween JumpTo(Transform& t, Vec3 to, float power, int jumps, float duration, bool local) {
  Tween tw = local ? Property(t, to, duration, kLocal, kSetLocal) : Property(t, to, duration, kPos, kSetPos);
  TweenManager::Data* d = Tweens().Find(tw);
  d->interp = TweenManager::Interp::Jump;
  d->power = power;
  d->jumps = jumps;
  return tw;
}

}  // namespace

// Move variants work on the world position and LocalMove variants on the position relative to the
// parent. The two write the same transform, so running both at once makes them overwrite each
// other.
Tween Move(Transform& t, Vec3 to, float duration) { return Property(t, to, duration, kPos, kSetPos); }
Tween MoveX(Transform& t, float to, float duration) { return Axis(t, 0, to, duration, kPos, kSetPos); }
Tween MoveY(Transform& t, float to, float duration) { return Axis(t, 1, to, duration, kPos, kSetPos); }
Tween MoveZ(Transform& t, float to, float duration) { return Axis(t, 2, to, duration, kPos, kSetPos); }
Tween LocalMove(Transform& t, Vec3 to, float duration) { return Property(t, to, duration, kLocal, kSetLocal); }
Tween LocalMoveX(Transform& t, float to, float duration) { return Axis(t, 0, to, duration, kLocal, kSetLocal); }
Tween LocalMoveY(Transform& t, float to, float duration) { return Axis(t, 1, to, duration, kLocal, kSetLocal); }
Tween LocalMoveZ(Transform& t, float to, float duration) { return Axis(t, 2, to, duration, kLocal, kSetLocal); }
// The last argument picks the space: false reads and writes the world rotation, true the local
// one.
Tween Rotate(Transform& t, Vec3 to, float duration) { return Euler(t, to, duration, false); }
Tween LocalRotate(Transform& t, Vec3 to, float duration) { return Euler(t, to, duration, true); }
Tween RotateQuaternion(Transform& t, const Quat& to, float duration) { return Quaternion(t, to, duration, false); }
Tween LocalRotateQuaternion(Transform& t, const Quat& to, float duration) { return Quaternion(t, to, duration, true); }
Tween Scale(Transform& t, Vec3 to, float duration) { return Property(t, to, duration, kScale, kSetScale); }
// One number for all three axes: 2 gives a target of (2, 2, 2). Axes that differ at the start
// still move from their own values.
Tween Scale(Transform& t, float to, float duration) { return Scale(t, Vec3(to), duration); }
Tween ScaleX(Transform& t, float to, float duration) { return Axis(t, 0, to, duration, kScale, kSetScale); }
Tween ScaleY(Transform& t, float to, float duration) { return Axis(t, 1, to, duration, kScale, kSetScale); }
Tween ScaleZ(Transform& t, float to, float duration) { return Axis(t, 2, to, duration, kScale, kSetScale); }
// World-space form; LocalJump differs only in the flag, which selects the getter and setter pair.
Tween Jump(Transform& t, Vec3 to, float power, int jumps, float duration) {
  return JumpTo(t, to, power, jumps, duration, false);
}
Tween LocalJump(Transform& t, Vec3 to, float power, int jumps, float duration) {
  return JumpTo(t, to, power, jumps, duration, true);
}

}  // namespace engine::tween
