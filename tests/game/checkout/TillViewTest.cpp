// The till's screen, where the player reads the total and the change, stays whole in
// the counter's view on a 4:3 screen.

#include "engine/render/Renderer.h"
#include "game/ScriptedPlayer.h"

namespace game {
namespace {

class TillViewTest : public testing::ScriptedPlayer {};

TEST_F(TillViewTest, TheTillsScreenStaysInTheCountersViewOnANarrowScreen) {
  constexpr engine::Vec2 kNarrow{1024, 768};
  engine::Renderer* renderer = engine::render::Find();
  ASSERT_NE(renderer, nullptr);
  renderer->Resize(engine::Vec2i(kNarrow));
  input().SetScreenSize(kNarrow);
  counter().OnTapped();
  ASSERT_TRUE(counter().cashierCam->ActiveSelf());
  Frames(2);
  const auto& eye = *counter().cashierCam->GetComponent<engine::Camera>();
  const auto& screen =
      dynamic_cast<const engine::RectTransform&>(Named(counter().GetNode(), "till screen").GetTransform());
  for (engine::Vec3 corner : screen.WorldCorners()) {
    engine::Vec3 at = eye.WorldToViewportPoint(corner);
    EXPECT_TRUE(at.x >= 0 && at.x <= 1 && at.y >= 0 && at.y <= 1) << at.x << "," << at.y;
  }
}

}  // namespace
}  // namespace game
