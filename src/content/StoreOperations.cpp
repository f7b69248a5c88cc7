/*
 * Builds the running shop in one fixed order and offers helpers for two HUD parents and a label in
 * the world. The clock comes first because its HUD takes it, and the counter comes before the
 * cashier tab and the hired cashier, which both take it.
 */
#include "content/StoreOperations.h"

#include "content/OperationsParts.h"
#include "content/Theme.h"
#include "content/UiKit.h"
#include "game/checkout/CashierTable.h"
#include "game/day/DaynightManager.h"
#include "game/hud/UIManager.h"
#include "game/store/SceneReferences.h"

namespace content {
namespace {
// World labels are laid out at this many units per metre.
constexpr float kUnitsPerMetre = 1000;
constexpr float kOutline = 4;
}  // namespace

// The cast is unchecked: the overlay node must have been made with a RectTransform, and
// refs.uiManager must already be set.
engine::RectTransform& Overlay(game::SceneReferences& refs) {
  return static_cast<engine::RectTransform&>(refs.uiManager->overlay->GetTransform());
}

engine::RectTransform& AlwaysShown(game::SceneReferences& refs) {
  return static_cast<engine::RectTransform&>(refs.uiManager->consistentUI->GetTransform());
}

engine::Text& WorldText(engine::Transform& parent, const char* name, engine::Vec3 at, engine::Vec2 metres, float size) {
  engine::RectTransform& rect = kit::WorldCanvas(name, parent, at, kUnitsPerMetre);
  // Metres become canvas units here: a label 0.5 m wide gets 500 units, which the canvas's own
  // scale of 1/1000 brings back to 0.5 m.
  rect.SetSizeDelta(metres * kUnitsPerMetre);
  engine::Text& text = kit::Label(rect, "", size * 2, theme::kWhite);
  text.SetFontStyle(engine::FontStyle::Bold);
  text.SetOutline(kOutline, theme::kCharcoal);
  text.SetBestFit(true, size, size * 2);
  return text;
}

void BuildStoreOperations(const ShopHandles& shop, game::SceneReferences& refs) {
  game::DaynightManager& clock = BuildDayNight(shop.lighting, refs);
  BuildClockHud(clock, refs);
  game::CashierTable& counter = BuildCounter(shop, refs);
  BuildCashierTab(counter, refs);
  BuildHiredCashier(counter, shop, refs);
  BuildCustomers(shop, refs);
  BuildDayReport(refs);
}

}  // namespace content
