#pragma once
// An invisible rectangle that hides what lies wholly behind it from the
// cameras: give one to each wall and to the back of each shelf, and what stands
// behind them costs no drawing. It lies in its node's xy plane, centred.

#include <array>

#include "engine/render/Registered.h"
#include "engine/scene/Component.h"

namespace engine {

class Occluder : public Component {
 public:
  // Width and height in metres, before the node's scale.
  Vec2 Size() const { return size_; }
  void SetSize(Vec2 size) { size_ = size; }
  // The rectangle's corners in the world, in order around it.
  std::array<Vec3, 4> Corners() const;

  ENGINE_RENDER_REGISTERED
  Vec2 size_{1, 1};
  ENGINE_CLASS(Occluder, Component, (), (), (size_))
};

}  // namespace engine
