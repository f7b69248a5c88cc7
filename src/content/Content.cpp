#include "content/Content.h"

#include "content/Catalogue.h"
#include "content/GameScene.h"
#include "content/Layers.h"
#include "content/ShopTemplates.h"
#include "content/Templates.h"
#include "engine/scene/World.h"

namespace content {

void Install(engine::World& world) {
  NameLayers();
  LoadCatalogue(world);
  // The shop's own fittings replace the catalogue's stand-in models of the same names.
  shop::RegisterFixtureTemplates();
  DrawIcons();
  world.AddScene(kGameScene, [](engine::Scene&) { BuildGameScene(); });
}

}  // namespace content
