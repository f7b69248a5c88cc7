#pragma once
// A box that carves the navigation mesh under it, whatever its layer; agents walk around it.

#include "engine/core/Reflection.h"
#include "engine/scene/Component.h"

namespace engine {

class NavObstacle final : public Component {
 public:
  // The box in the node's space: its centre and full size.
  Vec3 Center() const { return center_; }
  void SetCenter(Vec3 center) { center_ = center; }
  Vec3 Size() const { return size_; }
  void SetSize(Vec3 size) { size_ = size; }

 protected:
  void Enabled() override;
  void Disabled() override;

 private:
  Vec3 center_{0};
  Vec3 size_{1};
  ENGINE_CLASS(NavObstacle, Component, (), (), (center_, size_))
};

}  // namespace engine
