/*
 * Checks that a grid component lays out the active children of its node in centred cells, layer
 * upon layer, and clears the rotation they had.
 */
#include <gtest/gtest.h>

#include "engine/scene/GridArrangement.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

TEST(GridArrangement, FillsAlongXThenZThenUpCentredAndSetsEachChildUpright) {
  World world;
  Node& grid = Node::Create("grid");
  auto& arrangement = grid.AddComponent<GridArrangement>([](GridArrangement& g) {
    g.SetCellSize({0.2f, 0.1f, 0.3f});
    g.SetCounts(2, 2);
  });
  std::vector<Node*> children;
  for (int i = 0; i < 6; ++i) {
    children.push_back(&Node::Create("unit", &grid.GetTransform()));
    children.back()->GetTransform().SetLocalEulerAngles({90, 90, 0});
  }
  children[1]->SetActive(false);  // an inactive child takes no cell
  arrangement.Arrange();
  // Columns 0.2 wide sit at plus and minus 0.1, rows 0.3 deep at plus and minus 0.15; the fifth
  // active child starts a second layer, 0.1 up.
  const Vec3 expected[] = {
      {-0.1f, 0, -0.15f}, {0.1f, 0, -0.15f}, {-0.1f, 0, 0.15f}, {0.1f, 0, 0.15f}, {-0.1f, 0.1f, -0.15f}};
  int cell = 0;
  for (Node* child : children) {
    if (!child->ActiveSelf()) continue;
    Vec3 at = child->GetTransform().LocalPosition();
    EXPECT_NEAR(glm::distance(at, expected[cell]), 0, 1e-5f) << "cell " << cell;
    EXPECT_NEAR(QuatAngle(child->GetTransform().LocalRotation(), QuatIdentity()), 0, 1e-3f);
    ++cell;
  }
}

}  // namespace
}  // namespace engine
