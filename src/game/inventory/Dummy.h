#pragma once
// The placement ghost of a carried container: tinted green or red, with the check
// box that must find room on the floor.

#include <array>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace game {

class Dummy : public engine::Component {
 public:
  // The renderers that the tint colours.
  std::vector<engine::Ref<engine::MeshRenderer>> renderers;
  // Its position, rotation and scale give the test box.
  engine::Ref<engine::Transform> checkBox;

  void SetColor(const engine::Color& color);
  // Whether the check box overlaps any collider of the layers.
  bool CheckForHit(int32_t checkLayer);

 private:
  inline static std::array<engine::Ref<engine::Collider>, 16> colliders_;

  ENGINE_CLASS(Dummy, engine::Component, (renderers, checkBox), (), ())
};

}  // namespace game
