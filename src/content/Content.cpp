#include "content/Content.h"

#include "content/Catalogue.h"
#include "content/GameScene.h"
#include "content/Layers.h"
#include "engine/scene/World.h"

namespace content {

void Install(engine::World& world) {
  NameLayers();
  LoadCatalogue(world);
  world.AddScene(kGameScene, [](engine::Scene&) { BuildGameScene(); });
}

}  // namespace content
