#pragma once
// A clip: curves that move, turn, scale and show the nodes below an animated
// node, and events that call methods of its components at set times.

#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Asset.h"

namespace engine {

// The local value of a node that a curve drives. Rotations are Euler degrees.
enum class AnimatedProperty {
  PositionX,
  PositionY,
  PositionZ,
  RotationX,
  RotationY,
  RotationZ,
  ScaleX,
  ScaleY,
  ScaleZ,
  Active,  // shown while the value is above 0.5
};
BOOST_DESCRIBE_ENUM(AnimatedProperty, PositionX, PositionY, PositionZ, RotationX, RotationY, RotationZ, ScaleX, ScaleY,
                    ScaleZ, Active)
ENGINE_ENUM_JSON_BY_NAME(AnimatedProperty)

// One curve and what it drives: a node by its path of names below the animated
// node ("Arm.L/Forearm"; empty for the animated node itself) and one property.
struct CurveBinding {
  std::string path;
  AnimatedProperty property = AnimatedProperty::PositionX;
  AnimationCurve curve;
};
BOOST_DESCRIBE_STRUCT(CurveBinding, (), (path, property, curve))

// At `time` seconds into the clip, the method named `function` (taking nothing)
// is called on each component of the animated node that describes one.
struct AnimationEvent {
  float time = 0;
  std::string function;
};
BOOST_DESCRIBE_STRUCT(AnimationEvent, (), (time, function))

class AnimationClip : public Asset {
 public:
  std::vector<CurveBinding> curves;
  std::vector<AnimationEvent> events;  // in time order
  float length = 0;                    // seconds; at least the end of every curve
  bool loop = false;

  // Drives `property` of the node at `path` with `curve`, replacing a curve bound
  // to the same; the clip grows to the curve's end. Returns the clip for chaining.
  AnimationClip& SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
  // Adds an event in time order.
  AnimationClip& AddEvent(float time, std::string function);
  float Length() const { return length; }

 protected:
  void Loaded() override;

  ENGINE_CLASS(AnimationClip, Asset, (curves, events, length, loop), (), ())
};

}  // namespace engine
