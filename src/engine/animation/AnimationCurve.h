#pragma once
// A value that changes over time, drawn through keys: the curves of clips and
// the authored curves of components (a view bob, a jump) share this type.

#include <initializer_list>
#include <vector>

#include "engine/animation/EnumNames.h"

namespace engine {

// One key: the value at a time, and the slopes with which the curve arrives and leaves.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope (value per second) arriving at the key
  float outTangent = 0;  // slope leaving it
  bool stepped = false;  // hold the value until the next key instead of moving towards it
};
BOOST_DESCRIBE_STRUCT(Keyframe, (), (time, value, inTangent, outTangent, stepped))

// What a curve does before its first key and after its last.
enum class WrapMode { Clamp, Loop, PingPong };
BOOST_DESCRIBE_ENUM(WrapMode, Clamp, Loop, PingPong)
ENGINE_ENUM_JSON_BY_NAME(WrapMode)

class AnimationCurve {
 public:
  // Keys in time order; after editing them directly, call Sort.
  std::vector<Keyframe> keys;
  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keyframes);

  // One value held from timeStart to timeEnd.
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);
  // A straight line between two points.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Through the points (time, value), each inner point with the slope between its neighbours,
  // the first and last flat: two points make an ease in and out.
  static AnimationCurve Smooth(std::initializer_list<Vec2> points);
  // Holds each point's value until the next point.
  static AnimationCurve Steps(std::initializer_list<Vec2> points);

  // Sets both wrap modes; returns the curve for chaining after a maker.
  AnimationCurve& Wrap(WrapMode mode);
  // Inserts a key after those at the same time (two keys at one time make a jump); returns its index.
  int AddKey(const Keyframe& key);
  // Restores time order after direct edits (keys at one time keep their order).
  void Sort();

  // The curve's value at `time`: Hermite between keys, wrapped outside them; 0 with no key.
  float Evaluate(float time) const;
  float StartTime() const { return keys.empty() ? 0.0f : keys.front().time; }
  float EndTime() const { return keys.empty() ? 0.0f : keys.back().time; }

 private:
  float WrapTime(float time) const;
  BOOST_DESCRIBE_CLASS(AnimationCurve, (), (keys, preWrapMode, postWrapMode), (), ())
};

// JSON reading sorts the keys, so a file may list them in any order.
void Read(AnimationCurve& curve, const Json& json, JsonContext& context);

}  // namespace engine
