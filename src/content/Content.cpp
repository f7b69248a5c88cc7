#include "content/Content.h"

#include "content/GameScene.h"
#include "content/Layers.h"
#include "engine/scene/World.h"

namespace content {

void Install(engine::World& world) {
  NameLayers();
  world.AddScene(kGameScene, [](engine::Scene&) { BuildGameScene(); });
}

}  // namespace content
