#pragma once
// Private to the running shop's builders: each part, built into the scene being
// loaded and wired into the scene's locator.

#include "content/ShopScene.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace game {
class CashierTable;
class DaynightManager;
class SceneReferences;
}  // namespace game

namespace content {

// The lighting cycle, the clock and the music.
game::DaynightManager& BuildDayNight(const shop::LightingHandles& light, game::SceneReferences& refs);
// The clock and the speed buttons at the top of the HUD, the night's panel and the cashier's note.
void BuildClockHud(game::DaynightManager& clock, game::SceneReferences& refs);
// The end-of-day report over the HUD.
void BuildDayReport(game::SceneReferences& refs);
// The checkout counter on its spot, with its screen, bag, change and camera; the queue's spots.
game::CashierTable& BuildCounter(const ShopHandles& shop, game::SceneReferences& refs);
// The HUD's tab with the cash drawer and the card keypad.
void BuildCashierTab(game::CashierTable& counter, game::SceneReferences& refs);
// The cashier that can be hired, behind the counter.
void BuildHiredCashier(game::CashierTable& counter, const ShopHandles& shop, game::SceneReferences& refs);
// The customers' template and where they come and go.
void BuildCustomers(const ShopHandles& shop, game::SceneReferences& refs);

// The HUD's layer over the world and the one that stays shown.
engine::RectTransform& Overlay(game::SceneReferences& refs);
engine::RectTransform& AlwaysShown(game::SceneReferences& refs);
// A line of outlined text over `parent` at `at`, `metres` wide, turned to the camera after every frame.
engine::Text& WorldText(engine::Transform& parent, const char* name, engine::Vec3 at, engine::Vec2 metres, float size);

}  // namespace content
