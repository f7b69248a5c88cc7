#pragma once
// The store's finishes and name: the finish screen at the side of the shop, the user
// record that keeps the choices, and the store-name dialog.

#include <vector>

#include "engine/render/Material.h"

namespace game {
class ChangeStoreName;
class CustomizeStore;
class ItemSO;
}  // namespace game

namespace content {

struct FinishScreenParts {
  engine::Ref<engine::Material> floorAndWalls, walls;
  std::vector<engine::Ref<engine::Texture>> floorTextures, wallTextures;
  std::vector<engine::Ref<game::ItemSO>> decor;
};

// The finish screen, closed.
game::CustomizeStore& BuildFinishScreen(const FinishScreenParts& parts);
// The store-name dialog, closed.
game::ChangeStoreName& BuildNameDialog();

}  // namespace content
