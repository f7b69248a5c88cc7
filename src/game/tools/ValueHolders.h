#pragma once
// Small value holders a component keeps in a field: moving averages, before/now
// pairs, a step follower, a range, a ping-pong oscillator and tables of preset
// random values.

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"

namespace game {

// The moving average of the last `limit` values put in.
template <class V>
class Average {
 public:
  explicit Average(int limit = 5) : _limit(limit < 1 ? 1 : limit), _buffer(static_cast<size_t>(_limit), V(0)) {}
  V value = V(0);

  V Put(V v);
  void Reset() {
    _index = 0;
    value = V(0);
  }

 private:
  int _limit;
  std::vector<V> _buffer;
  int _index = 0;
  V _value = V(0);
  int _f = 0;
};

using floatAverage = Average<float>;
using Vector3Average = Average<engine::Vec3>;

// The last two values written; remembers whether the last write changed it.
template <class V>
class BeforeNow {
 public:
  V before = V(0);
  V now() const { return _now; }
  void now(V v) {
    before = _now;
    if (Differs(_now, v)) _isChanged = true;
    _now = v;
  }
  // Returns the changed flag and clears it.
  bool isChanged() { return std::exchange(_isChanged, false); }
  void Reset() {
    before = _now = V(0);
    _isChanged = false;
  }

 private:
  static bool Differs(float a, float b) { return a != b; }
  static bool Differs(engine::Vec3 a, engine::Vec3 b) {
    engine::Vec3 d = a - b;
    return glm::dot(d, d) >= 1e-10f;
  }
  V _now = V(0);
  bool _isChanged = false;
  BOOST_DESCRIBE_CLASS(BeforeNow, (), (before), (), (_now, _isChanged))
};

using floatBeforeNow = BeforeNow<float>;
using Vector3BeforeNow = BeforeNow<engine::Vec3>;

// A value that steps towards a target without passing it.
class floatFollow {
 public:
  floatFollow() = default;
  explicit floatFollow(float v) : value(v) {}
  float value = 0;
  float target = 0;
  float Update(float follow);
  float Update(float newTarget, float follow) {
    target = newTarget;
    return Update(follow);
  }
  bool isChanged() { return std::exchange(_isChanged, false); }
  void Reset() {
    value = target = 0;
    _isChanged = false;
  }
  // The follow rule on one number, shared with Vector3Tool::LerpValue.
  static float Step(float value, float target, float follow);

 private:
  bool _isChanged = false;
  BOOST_DESCRIBE_CLASS(floatFollow, (), (value, target), (), (_isChanged))
};

class floatMinMax {
 public:
  floatMinMax() = default;
  floatMinMax(float lo, float hi) : min(lo), max(hi) {}
  float min = 0;
  float max = 0;
  // A random float in [min, max], both ends included.
  float random() const { return engine::Random::Shared().Range(min, max); }
  float Clamp(float v) const { return v < min ? min : (v > max ? max : v); }
  bool Contains(float v) const { return min <= v && v <= max; }
  BOOST_DESCRIBE_CLASS(floatMinMax, (), (min, max), (), ())
};

class floatPingPong {
 public:
  float value = 0;
  float rangeMin = 0;
  float rangeMax = 0;
  float direction = 1;
  void range(float v) {
    rangeMin = -v;
    rangeMax = v;
  }
  float Update(float addValue);
  void Reset() {
    value = 0;
    direction = 1;
  }
  BOOST_DESCRIBE_CLASS(floatPingPong, (), (value, rangeMin, rangeMax, direction), (), ())
};

// A table of preset random values read in turn, the same sequence until refilled.
template <class V>
class RandomBox {
 public:
  RandomBox() { UpdatePreset(); }
  RandomBox(V minRange, V maxRange, int size) : presetMinRange(minRange), presetMaxRange(maxRange), presetSize(size) {
    UpdatePreset();
  }
  V presetMinRange = DefaultMin();
  V presetMaxRange = DefaultMax();
  int presetSize = 100;

  RandomBox& UpdatePreset();
  V random() {
    V v = _presets[static_cast<size_t>(_presetReadIndex)];
    if (++_presetReadIndex >= static_cast<int>(_presets.size())) _presetReadIndex = 0;
    return v;
  }

 private:
  static V DefaultMin() { return V(0); }
  static V DefaultMax() { return V(1); }
  // One generator for every table, made once; seeded from the shared one so a seed replays a game.
  static engine::Random& _random() {
    static engine::Random generator(engine::Random::Shared().NextU64());
    return generator;
  }
  std::vector<V> _presets;
  int _presetReadIndex = 0;
  BOOST_DESCRIBE_CLASS(RandomBox, (), (presetMinRange, presetMaxRange, presetSize), (), ())
};

using floatRandomBox = RandomBox<float>;
using Vector3RandomBox = RandomBox<engine::Vec3>;

}  // namespace game
