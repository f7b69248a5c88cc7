#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::testing {
namespace {

struct ScreenCase {
  Vec2 screen;
  ScreenMatch match;
  float scale;  // pixels per canvas unit
  Vec2 canvas;  // canvas units
};

class RectTransformScreens : public UiTest, public ::testing::WithParamInterface<ScreenCase> {};

// A card hung from the upper-right corner and a bar stretched along the bottom
// keep their places on every screen; only the pixels per unit change.
TEST_P(RectTransformScreens, AnchorsAndPivotsHoldThroughTheScaler) {
  const ScreenCase& c = GetParam();
  SetScreen(c.screen);
  Canvas& canvas = MakeCanvas();
  canvas.GetComponent<CanvasScaler>()->SetScreenMatch(c.match);
  RectTransform& card = MakeRect("card", canvas.GetTransform(), {300, 120});
  card.SetAnchorMin({1, 1});
  card.SetAnchorMax({1, 1});
  card.SetPivot({1, 1});
  card.SetAnchoredPosition({-24, -24});
  RectTransform& bar = MakeRect("bar", canvas.GetTransform());
  bar.SetAnchorMin({0, 0});
  bar.SetAnchorMax({1, 0});
  bar.SetPivot({0.5f, 0});
  bar.SetOffsetMin({40, 10});
  bar.SetOffsetMax({-40, 98});
  Frame();

  EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-3f);
  EXPECT_NEAR(canvas.Rect().Size().x, c.canvas.x, 0.5f);
  EXPECT_NEAR(canvas.Rect().Size().y, c.canvas.y, 0.5f);
  auto cardCorners = card.WorldCorners();  // screen pixels
  EXPECT_NEAR(cardCorners[2].x, c.screen.x - 24 * c.scale, 0.01f);
  EXPECT_NEAR(cardCorners[2].y, c.screen.y - 24 * c.scale, 0.01f);
  EXPECT_NEAR(cardCorners[0].x, c.screen.x - 324 * c.scale, 0.01f);
  EXPECT_NEAR(cardCorners[0].y, c.screen.y - 144 * c.scale, 0.01f);
  EXPECT_NEAR(bar.Size().x, c.canvas.x - 80, 0.5f);
  EXPECT_NEAR(bar.Size().y, 88, 1e-3f);
  EXPECT_NEAR(bar.WorldCorners()[0].y, 10 * c.scale, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, RectTransformScreens,
    ::testing::Values(ScreenCase{{1920, 1080}, ScreenMatch::Expand, 1, {1920, 1080}},
                      ScreenCase{{1280, 720}, ScreenMatch::Expand, 2.0f / 3, {1920, 1080}},
                      ScreenCase{{3840, 2160}, ScreenMatch::Expand, 2, {1920, 1080}},
                      // Expand keeps all of 1920x1080 on screen, growing the longer side.
                      ScreenCase{{1440, 1080}, ScreenMatch::Expand, 0.75f, {1920, 1440}},
                      ScreenCase{{2520, 1080}, ScreenMatch::Expand, 1, {2520, 1080}},
                      // Matching blends the two ratios in log space.
                      ScreenCase{{1440, 1080}, ScreenMatch::MatchWidthOrHeight, 0.866025f, {1662.77f, 1247.08f}},
                      ScreenCase{{2520, 1080}, ScreenMatch::MatchWidthOrHeight, 1.145644f, {2199.62f, 942.70f}},
                      // Balanced blends on a narrow screen and keeps the full height on a wide one.
                      ScreenCase{{1024, 768}, ScreenMatch::Balanced, 0.615840f, {1662.77f, 1247.08f}},
                      ScreenCase{{2560, 1080}, ScreenMatch::Balanced, 1, {2560, 1080}},
                      ScreenCase{{1280, 720}, ScreenMatch::Balanced, 2.0f / 3, {1920, 1080}}));

TEST_F(UiTest, OffsetsSizeDeltaAndPositionAgree) {
  Canvas& canvas = MakeCanvas();
  RectTransform& panel = MakeRect("panel", canvas.GetTransform(), {400, 300});
  RectTransform& child = MakeRect("child", panel);
  child.SetAnchorMin({0, 0});
  child.SetAnchorMax({1, 1});
  child.SetOffsetMin({10, 20});
  child.SetOffsetMax({-30, -40});
  EXPECT_EQ(child.Size(), Vec2(360, 240));
  EXPECT_EQ(child.SizeDelta(), Vec2(-40, -60));
  // The parent grows: the stretched child follows at once.
  panel.SetSizeDelta({500, 300});
  EXPECT_EQ(child.Size(), Vec2(460, 240));
  // Moving the node by its local position moves the anchored position with it.
  child.SetLocalPosition(child.LocalPosition() + Vec3(5, 0, 0));
  EXPECT_EQ(child.OffsetMin(), Vec2(15, 20));
  EXPECT_EQ(child.AnchoredPosition3D().z, 0);
}

TEST_F(UiTest, ReparentingKeepsTheWorldPlaceOrTheAnchoredPosition) {
  Canvas& canvas = MakeCanvas();
  Frame();
  RectTransform& left = MakeRect("left", canvas.GetTransform(), {200, 200});
  left.SetAnchoredPosition({-300, 0});
  RectTransform& right = MakeRect("right", canvas.GetTransform(), {200, 200});
  right.SetAnchoredPosition({300, 0});
  RectTransform& item = MakeRect("item", left, {50, 50});
  item.SetAnchoredPosition({10, 0});
  Vec3 world = item.Position();
  item.SetParent(&right, true);
  EXPECT_NEAR(glm::length(item.Position() - world), 0, 1e-3f);
  EXPECT_NEAR(item.AnchoredPosition().x, -590, 1e-3f);
  item.SetParent(&left, false);
  EXPECT_NEAR(item.AnchoredPosition().x, -590, 1e-3f);
  EXPECT_NEAR(item.Position().x, left.Position().x - 590, 1e-3f);
}

}  // namespace
}  // namespace engine::testing
