#include "game/GameFixture.h"

#include "engine/ui/RectTransform.h"

namespace game::testing {

// A screen canvas's world space is screen pixels.
engine::Vec2 GameTest::ScreenPointOf(const engine::Node& node) {
  auto corners = dynamic_cast<const engine::RectTransform&>(node.GetTransform()).WorldCorners();
  engine::Vec3 middle = (corners[0] + corners[2]) * 0.5f;
  return {middle.x, middle.y};
}

}  // namespace game::testing
