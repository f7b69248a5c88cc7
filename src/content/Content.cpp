#include "content/Content.h"

#include "content/ShopScene.h"
#include "engine/scene/World.h"

namespace content {

void Install(engine::World& world) {
  world.AddScene(kGameScene, [](engine::Scene&) { BuildShop(); });
}

}  // namespace content
