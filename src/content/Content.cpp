#include "content/Content.h"

#include "content/ShopLayout.h"
#include "content/ShopScene.h"
#include "content/ShopTemplates.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"

namespace content {
namespace {

constexpr float kEyeHeight = 1.6f;

// A camera at the player's first place, looking into the shop (the player brings its own).
void ViewFromPlayerStart() {
  engine::Node& eye = engine::Node::Create("view");
  eye.SetTag("MainCamera");
  eye.GetTransform().SetPosition(shop::kPlayerStart.position + engine::Vec3(0, kEyeHeight, 0));
  eye.GetTransform().SetEulerAngles(shop::kPlayerStart.rotation + engine::Vec3(8, 0, 0));
  eye.AddComponent<engine::Camera>();
}

}  // namespace

void Install(engine::World& world) {
  shop::NameLayers();
  shop::RegisterFixtureTemplates();
  world.AddScene(kGameScene, [](engine::Scene&) {
    BuildShop();
    ViewFromPlayerStart();
  });
}

}  // namespace content
