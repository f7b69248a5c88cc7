/*
 * Builds curves from keys and evaluates them at a time. Evaluation first brings the time into the
 * range of the keys, then finds the pair around it by binary search and either holds the earlier
 * value or interpolates. The search, like the start and end times, relies on keys sorted by time,
 * which the constructor, AddKey and Read keep up.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace engine {
namespace {

bool Earlier(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }

// Cubic Hermite between two keys, `s` from 0 to 1 over `span` seconds.
float Hermite(const Keyframe& a, const Keyframe& b, float s, float span) {
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  // Tangents are slopes per second while `s` runs from 0 to 1, so the span scales them.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

float WrapInto(float time, float start, float length, WrapMode mode) {
  switch (mode) {
    case WrapMode::Loop:
      // Wrapping is relative to the first key: with keys from 1 to 3 s, time 3.5 goes in as 2.5
      // with length 2.
      return start + mathf::Repeat(time - start, length);
    case WrapMode::PingPong:
      return start + mathf::PingPong(time - start, length);
    case WrapMode::Clamp:
      break;
  }
  return mathf::Clamp(time, start, start + length);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keyframes) : keys(std::move(keyframes)) { Sort(); }

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  return AnimationCurve({{timeStart, value}, {timeEnd, value}});
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  // Two points at one time would divide by zero; they get a flat slope and form a jump.
  float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
  return AnimationCurve({{timeStart, valueStart, slope, slope}, {timeEnd, valueEnd, slope, slope}});
}

AnimationCurve AnimationCurve::Smooth(std::initializer_list<Vec2> points) {
  AnimationCurve curve;
  for (Vec2 p : points) curve.AddKey({p.x, p.y});
  auto& k = curve.keys;
  // Inner keys only, so the end keys keep tangent 0. For (0, 0), (1, 2), (2, 2) the middle slope
  // is (2 - 0) / 2 = 1.
  for (size_t i = 1; i + 1 < k.size(); ++i) {
    float span = k[i + 1].time - k[i - 1].time;
    float slope = span > 0 ? (k[i + 1].value - k[i - 1].value) / span : 0.0f;
    k[i].inTangent = k[i].outTangent = slope;
  }
  return curve;
}

AnimationCurve AnimationCurve::Steps(std::initializer_list<Vec2> points) {
  AnimationCurve curve;
  for (Vec2 p : points) curve.AddKey({.time = p.x, .value = p.y, .stepped = true});
  return curve;
}

AnimationCurve& AnimationCurve::Wrap(WrapMode mode) {
  preWrapMode = postWrapMode = mode;
  return *this;
}

int AnimationCurve::AddKey(const Keyframe& key) {
  auto at = std::upper_bound(keys.begin(), keys.end(), key, Earlier);
  return static_cast<int>(keys.insert(at, key) - keys.begin());
}

void AnimationCurve::Sort() {
  // An insertion sort: stable, so keys at one time keep their order, and quick for the few keys of a curve.
  for (auto it = keys.begin(); it != keys.end(); ++it)
    std::rotate(std::upper_bound(keys.begin(), it, *it, Earlier), it, it + 1);
}

float AnimationCurve::WrapTime(float time) const {
  float start = StartTime(), length = EndTime() - start;
  // No range to wrap into: the keys share one time.
  if (length <= 0) return start;
  if (time < start) return WrapInto(time, start, length, preWrapMode);
  // Strictly greater, so a looping curve at exactly its end still gives the last key's value and
  // not the first's.
  if (time > start + length) return WrapInto(time, start, length, postWrapMode);
  return time;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (keys.size() == 1) return keys.front().value;
  time = WrapTime(time);
  // The first key after `time`, so that a key at a jump's time gives the value after it.
  auto next = std::upper_bound(keys.begin(), keys.end(), Keyframe{.time = time}, Earlier);
  // Reached at the last key's time, which no later key follows.
  if (next == keys.end()) return keys.back().value;
  if (next == keys.begin()) return next->value;
  const Keyframe& a = *(next - 1);
  float span = next->time - a.time;
  if (a.stepped || span <= 0) return a.value;
  return Hermite(a, *next, (time - a.time) / span, span);
}

void Read(AnimationCurve& curve, const Json& json, JsonContext& context) {
  field::ReadMembers(curve, json, context);
  curve.Sort();
}

}  // namespace engine
