/*
 * Checks that a camera's conversions between screen, viewport and world undo each other, and how
 * the main camera is chosen among those in the world. Each test makes its cameras through Make,
 * which sets the tag and pose before the component is added.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  World world;
  Camera& Make(Vec3 at, Vec3 euler, const char* tag = "Untagged") {
    Node& node = Node::Create("camera");
    node.SetTag(tag);
    node.GetTransform().SetPosition(at);
    node.GetTransform().SetEulerAngles(euler);
    return node.AddComponent<Camera>();
  }
};

TEST_F(CameraTest, RaysFromTheScreenAndPointsOnItAgree) {
  Camera& c = Make({1, 2, 3}, {20, 30, 0});
  Ray middle = c.ViewportPointToRay({0.5f, 0.5f});
  EXPECT_NEAR(glm::distance(middle.direction, c.GetTransform().Forward()), 0.0f, 1e-4f);
  for (Vec2 pixel : {Vec2(0, 0), Vec2(640, 360), Vec2(1279, 700), Vec2(100, 650)}) {
    Ray r = c.ScreenPointToRay(pixel);
    // Any distance along the ray must lead back to the same pixel; z is positive for points in
    // front.
    Vec3 back = c.WorldToScreenPoint(r.GetPoint(7.0f));
    EXPECT_NEAR(back.x, pixel.x, 0.05f);
    EXPECT_NEAR(back.y, pixel.y, 0.05f);  // screen y grows upwards
    EXPECT_GT(back.z, 0.0f);
  }
  Vec3 above =
      c.WorldToViewportPoint(c.GetTransform().Position() + c.GetTransform().Up() + c.GetTransform().Forward() * 5.0f);
  EXPECT_GT(above.y, 0.5f);
  EXPECT_NEAR(above.x, 0.5f, 1e-4f);
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedOneWhileItIsEnabled) {
  EXPECT_EQ(Camera::Main(), nullptr);
  Camera& other = Make({}, {});
  Camera& tagged = Make({}, {}, "MainCamera");
  // Without its tag this camera is chosen only once the tagged one is disabled.
  other.SetDepth(-1);
  EXPECT_EQ(Camera::Main(), &tagged);
  tagged.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &other);
}

}  // namespace
}  // namespace engine
