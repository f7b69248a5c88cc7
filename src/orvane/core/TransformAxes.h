#pragma once
// Setting, adding to and reading single components of a transform's world or
// local position, local scale, and world or local Euler angles. Each function
// reads the property once and writes it back once, keeping the other components.
//
// Names: Set (absolute), SetRelative (adds) or Get; the property word; the axes.
// Pairs take a 2D vector, two floats, or a transform whose same property gives
// the two components; scale pairs also take one float for both axes, and
// SetScale / SetRelativeScale one float for all three. Getters exist for XZ and YZ.

#include <array>

#include "engine/scene/Transform.h"

namespace Orvane::C {
namespace detail {

enum Axes : unsigned { X = 1, Y = 2, Z = 4, XY = X | Y, XZ = X | Z, YZ = Y | Z, XYZ = X | Y | Z };

// One Vec3 property of a transform, by its getter and setter.
template <engine::Vec3 (engine::Transform::*Get)() const, void (engine::Transform::*Set)(engine::Vec3)>
struct Property {
  static engine::Vec3 Read(const engine::Transform& t) { return (t.*Get)(); }
  static void Write(engine::Transform& t, engine::Vec3 v) { (t.*Set)(v); }
};
using WorldPosition = Property<&engine::Transform::Position, &engine::Transform::SetPosition>;
using LocalPosition = Property<&engine::Transform::LocalPosition, &engine::Transform::SetLocalPosition>;
using LocalScale = Property<&engine::Transform::LocalScale, &engine::Transform::SetLocalScale>;
using WorldRotation = Property<&engine::Transform::EulerAngles, &engine::Transform::SetEulerAngles>;
using LocalRotation = Property<&engine::Transform::LocalEulerAngles, &engine::Transform::SetLocalEulerAngles>;

constexpr int Count(unsigned axes) { return (axes & X ? 1 : 0) + (axes & Y ? 1 : 0) + (axes & Z ? 1 : 0); }

// The named components of a property, in axis order.
template <class P, unsigned A>
std::array<float, Count(A)> Pick(const engine::Transform& t) {
  const engine::Vec3 v = P::Read(t);
  std::array<float, Count(A)> out{};
  int k = 0;
  for (int axis = 0; axis < 3; ++axis)
    if (A & (1u << axis)) out[static_cast<size_t>(k++)] = v[axis];
  return out;
}

// Puts the values, in axis order, into the named components, or adds them.
template <class P, unsigned A, bool Relative>
void Write(engine::Transform& t, const std::array<float, Count(A)>& values) {
  engine::Vec3 v = P::Read(t);
  int k = 0;
  for (int axis = 0; axis < 3; ++axis)
    if (A & (1u << axis)) {
      const float value = values[static_cast<size_t>(k++)];
      v[axis] = Relative ? v[axis] + value : value;
    }
  P::Write(t, v);
}

template <class P, unsigned A>
engine::Vec2 Read(const engine::Transform& t) {
  const auto pair = Pick<P, A>(t);
  return {pair[0], pair[1]};
}

}  // namespace detail

#define ORVANE_AXIS_SINGLE(Word, Property, A, Mode, Relative)         \
  inline void Mode##Word##A(engine::Transform& t, float value) {      \
    detail::Write<detail::Property, detail::A, Relative>(t, {value}); \
  }
#define ORVANE_AXIS_PAIR(Word, Property, A, Mode, Relative)                                                     \
  inline void Mode##Word##A(engine::Transform& t, const engine::Vec2& values) {                                 \
    detail::Write<detail::Property, detail::A, Relative>(t, {values.x, values.y});                              \
  }                                                                                                             \
  inline void Mode##Word##A(engine::Transform& t, float first, float second) {                                  \
    detail::Write<detail::Property, detail::A, Relative>(t, {first, second});                                   \
  }                                                                                                             \
  inline void Mode##Word##A(engine::Transform& t, const engine::Transform& target) {                            \
    detail::Write<detail::Property, detail::A, Relative>(t, detail::Pick<detail::Property, detail::A>(target)); \
  }
#define ORVANE_AXIS_GETTER(Word, Property, A)                    \
  inline engine::Vec2 Get##Word##A(const engine::Transform& t) { \
    return detail::Read<detail::Property, detail::A>(t);         \
  }                                                              \
  inline void Get##Word##A(const engine::Transform& t, engine::Vec2& out) { out = Get##Word##A(t); }
#define ORVANE_AXIS_MODES(Shape, Word, Property, A) \
  Shape(Word, Property, A, Set, false) Shape(Word, Property, A, SetRelative, true)
#define ORVANE_AXIS_GROUP(Word, Property)                  \
  ORVANE_AXIS_MODES(ORVANE_AXIS_SINGLE, Word, Property, X) \
  ORVANE_AXIS_MODES(ORVANE_AXIS_SINGLE, Word, Property, Y) \
  ORVANE_AXIS_MODES(ORVANE_AXIS_SINGLE, Word, Property, Z) \
  ORVANE_AXIS_MODES(ORVANE_AXIS_PAIR, Word, Property, XY)  \
  ORVANE_AXIS_MODES(ORVANE_AXIS_PAIR, Word, Property, XZ)  \
  ORVANE_AXIS_MODES(ORVANE_AXIS_PAIR, Word, Property, YZ)  \
  ORVANE_AXIS_GETTER(Word, Property, XZ)                   \
  ORVANE_AXIS_GETTER(Word, Property, YZ)

ORVANE_AXIS_GROUP(Position, WorldPosition)
ORVANE_AXIS_GROUP(LocalPosition, LocalPosition)
ORVANE_AXIS_GROUP(Scale, LocalScale)
ORVANE_AXIS_GROUP(Rotation, WorldRotation)
ORVANE_AXIS_GROUP(LocalRotation, LocalRotation)

// Scale only: one value for both named axes, or for all three; relative ones add.
#define ORVANE_SCALE_BOTH(Word, Property, A, Mode, Relative)                 \
  inline void Mode##Word##A(engine::Transform& t, float value) {             \
    detail::Write<detail::Property, detail::A, Relative>(t, {value, value}); \
  }
ORVANE_AXIS_MODES(ORVANE_SCALE_BOTH, Scale, LocalScale, XY)
ORVANE_AXIS_MODES(ORVANE_SCALE_BOTH, Scale, LocalScale, XZ)
ORVANE_AXIS_MODES(ORVANE_SCALE_BOTH, Scale, LocalScale, YZ)

inline void SetScale(engine::Transform& t, float value) {
  detail::Write<detail::LocalScale, detail::XYZ, false>(t, {value, value, value});
}
inline void SetRelativeScale(engine::Transform& t, float value) {
  detail::Write<detail::LocalScale, detail::XYZ, true>(t, {value, value, value});
}

#undef ORVANE_SCALE_BOTH
#undef ORVANE_AXIS_GROUP
#undef ORVANE_AXIS_MODES
#undef ORVANE_AXIS_GETTER
#undef ORVANE_AXIS_PAIR
#undef ORVANE_AXIS_SINGLE

}  // namespace Orvane::C
