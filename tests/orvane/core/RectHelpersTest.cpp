/*
 * Checks the helpers that place and size UI rectangles: filling a parent, changing single axes,
 * working out a size delta, refreshing a size fitter by hand and mapping a point through a camera.
 * The rectangles are built in a world with the UI installed, and the tests read them back
 * directly, without stepping frames.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Ui.h"
#include "orvane/core/AppFixture.h"
#include "orvane/core/RectHelpers.h"

namespace Orvane::C {
namespace {

class RectHelpersTest : public testing::AppFixture {
 protected:
  RectHelpersTest() { engine::ui::Install(world); }
  // The cast holds because the node is created with a RectTransform as its transform. Without a
  // parent the rectangle becomes a root.
  static engine::RectTransform& MakeRect(const std::string& name, engine::Transform* parent = nullptr) {
    return static_cast<engine::RectTransform&>(
        engine::Node::Create<engine::RectTransform>(name, parent).GetTransform());
  }
};

TEST_F(RectHelpersTest, FillingCoversTheParentWhateverTheRectangleWasBefore) {
  engine::RectTransform& container = MakeRect("container");
  container.SetSizeDelta({400, 300});
  // The parent's 30 degree turn must not show in the child: after the fill the child's Rotation()
  // has to read identity.
  container.SetRotation(engine::EulerToQuat({0, 0, 30}));
  engine::RectTransform& screen = MakeRect("screen");
  // Each property starts away from the value expected after the fill, so one that the helper
  // forgets to set shows up in the checks.
  screen.SetAnchorMin({0.1f, 0.7f});
  screen.SetAnchorMax({0.3f, 0.9f});
  screen.SetPivot({0, 1});
  screen.SetSizeDelta({17, -3});
  screen.SetAnchoredPosition({12, 40});
  screen.SetLocalScale(engine::Vec3(2));
  screen.SetRotation(engine::EulerToQuat({0, 0, 45}));

  FillWithParent(screen, container);
  EXPECT_EQ(screen.Parent(), &container);
  EXPECT_EQ(screen.AnchorMin(), engine::Vec2(0));
  EXPECT_EQ(screen.AnchorMax(), engine::Vec2(1));
  EXPECT_EQ(screen.OffsetMin(), engine::Vec2(0));
  EXPECT_EQ(screen.OffsetMax(), engine::Vec2(0));
  EXPECT_EQ(screen.Pivot(), engine::Vec2(0.5f));
  EXPECT_EQ(screen.LocalScale(), engine::Vec3(1));
  EXPECT_LT(engine::QuatAngle(screen.Rotation(), engine::QuatIdentity()), 1e-3f);
  // Anchors from 0 to 1 with zero offsets take the parent's whole size, whatever size delta was
  // set before.
  EXPECT_EQ(screen.Size(), engine::Vec2(400, 300));
  EXPECT_EQ(container.Size(), engine::Vec2(400, 300)) << "the parent is not touched";
}

TEST_F(RectHelpersTest, AxisSettersChangeOneComponentAndTheSizeDeltaFollowsTheAnchors) {
  engine::RectTransform& parent = MakeRect("parent");
  parent.SetSizeDelta({200, 100});
  engine::RectTransform& rect = MakeRect("rect", &parent);
  rect.SetAnchoredPosition3D({1, 2, 3});
  // Z is replaced by 9 while x is raised from 1 to 5; y keeps its 2.
  SetAnchoredPositionZ(rect, 9);
  SetRelativeAnchoredPositionX(rect, 4);
  EXPECT_EQ(rect.AnchoredPosition3D(), engine::Vec3(5, 2, 9));
  rect.SetOffsetMin({-10, -10});
  // Adds to the current offset: -10 + 3 gives -7, and x stays at -10.
  SetSetRelativeOffsetMinY(rect, 3);
  EXPECT_EQ(rect.OffsetMin(), engine::Vec2(-10, -7));
  SetSizeDeltaY(rect, 30);
  SetRelativeSizeDeltaY(rect, 5);
  EXPECT_EQ(rect.SizeDelta().y, 35);

  // The anchors span half the parent on each axis, 100 by 50 of 200 by 100. The size delta is what
  // is missing from the wanted size: 150 - 100 = 50 and 80 - 50 = 30.
  rect.SetAnchorMin({0.25f, 0});
  rect.SetAnchorMax({0.75f, 0.5f});
  EXPECT_FLOAT_EQ(GetSizeDeltaX(rect, 150), 50);
  EXPECT_EQ(GetSizeDelta(rect, {150, 80}), engine::Vec2(50, 30));
  // `parent` was made without a parent, so there is no rectangle to measure the anchors against.
  EXPECT_THROW(GetSizeDeltaY(parent, 10), engine::NullReferenceError) << "a parent that is no rectangle";
}

TEST_F(RectHelpersTest, AFitterUpdatedByHandTakesItsContentsSizeAtOnce) {
  engine::RectTransform& rect = MakeRect("fitted");
  rect.GetNode().AddComponent<engine::LayoutElement>().SetPreferredSize({120, 45});
  auto& fitter = rect.GetNode().AddComponent<engine::ContentSizeFitter>();
  fitter.SetHorizontalFit(engine::FitMode::PreferredSize);
  fitter.SetVerticalFit(engine::FitMode::PreferredSize);
  // The size is checked straight after this call, so the layout must not wait for the next frame.
  ManualUpdate(fitter);
  EXPECT_EQ(rect.Size(), engine::Vec2(120, 45));
}

TEST_F(RectHelpersTest, AViewPointGoesIntoTheWorldAndBackWithoutACameraItIsTheOrigin) {
  engine::RectTransform& rect = MakeRect("marker");
  EXPECT_EQ(ToWorldPosition(rect), engine::Vec2(0));
  rect.SetPosition({0.3f, 0.4f, 5});
  auto& camera = engine::Node::Create("eye").AddComponent<engine::Camera>();
  // The point goes through the camera and back, which costs some precision; x and y are therefore
  // compared with a tolerance, and the depth of 5 is dropped.
  const engine::Vec2 point = ToWorldPosition(rect, &camera);
  EXPECT_NEAR(point.x, 0.3f, 1e-4f);
  EXPECT_NEAR(point.y, 0.4f, 1e-4f);
}

}  // namespace
}  // namespace Orvane::C
