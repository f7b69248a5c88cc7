#pragma once
// The rewards and asks around the shop: the online gift's button and screen, the
// timed gift box, the rate-us dialog and the developer panel.

#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/gifts/OnlineGiftMileStone.h"

namespace game {
class SceneReferences;
class UIManager;
class SettingManager;
}  // namespace game

namespace content {

struct ShopHandles;

// The HUD button goes on the overlay; the screen has a canvas of its own.
void BuildOnlineGift(game::SceneReferences& refs, engine::RectTransform& overlay,
                     const std::vector<engine::Ref<game::OnlineGiftMileStone>>& milestones);
// The spawner of the timed gift box, at `spot`, with its effect template.
void BuildGiftBox(const std::vector<engine::Ref<game::ItemSO>>& products, engine::Vec3 spot, float yaw);
void BuildRateDialog(game::UIManager& ui);
// Opened by the settings panel's developer button.
void BuildDeveloperPanel(game::SceneReferences& refs, game::UIManager& ui, game::SettingManager& settings);

}  // namespace content
