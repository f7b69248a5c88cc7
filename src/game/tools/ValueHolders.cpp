/*
 * Holds the stepping rules behind the value holders: a windowed mean, a follower, an oscillator
 * and the refilling of random tables. The float table draws from the tables' own generator, while
 * the vector table goes through Vector3Tool::Random and so the shared one.
 */
#include "game/tools/ValueHolders.h"

#include "game/tools/VectorTools.h"

namespace game {

template <class V>
V Average<V>::Put(V v) {
  if (_index < _limit) {
    _buffer[static_cast<size_t>(_index++)] = v;
  } else {
    // A full buffer drops its oldest value: with a limit of 3, putting 4 after 1, 2, 3 leaves 2,
    // 3, 4 and a mean of 3.
    for (size_t i = 1; i < _buffer.size(); ++i) _buffer[i - 1] = _buffer[i];
    _buffer.back() = v;
  }
  _value = V(0);
  // Only the first _index entries count, because Reset leaves old values in the buffer.
  for (_f = 0; _f < _index; ++_f) _value += _buffer[static_cast<size_t>(_f)];
  value = _value / static_cast<float>(_index);
  return value;
}

template class Average<float>;
template class Average<engine::Vec3>;

float floatFollow::Step(float value, float target, float follow) {
  if (value < target) return value + follow > target ? target : value + follow;
  if (value > target) return value - follow < target ? target : value - follow;
  return value;
}

float floatFollow::Update(float follow) {
  if (value != target) {
    value = Step(value, target, follow);
    _isChanged = true;
  }
  return value;
}

float floatPingPong::Update(float addValue) {
  value += direction * addValue;
  if (value <= rangeMin) {
    value = rangeMin;
    direction = -direction;
  } else if (value >= rangeMax) {
    value = rangeMax;
    direction = -direction;
  }
  return value;
}

template <>
RandomBox<float>& RandomBox<float>::UpdatePreset() {
  _presets.resize(static_cast<size_t>(presetSize));
  for (float& p : _presets)
    p = presetMinRange + (presetMaxRange - presetMinRange) * static_cast<float>(_random().NextDouble());
  return *this;
}

template <>
RandomBox<engine::Vec3>& RandomBox<engine::Vec3>::UpdatePreset() {
  _presets.resize(static_cast<size_t>(presetSize));
  for (engine::Vec3& p : _presets) p = Vector3Tool::Random(presetMinRange, presetMaxRange, false);
  return *this;
}

}  // namespace game
