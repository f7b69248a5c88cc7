/*
 * Builds the HUD's root canvas with its UIManager, then lets the hud builders hang their parts on
 * two full-size layers and register them with that manager. Parts on the overlay share one canvas
 * group and can be faded together; those on the always-shown layer stay outside it. Notices get a
 * separate canvas, and the joystick and look panel go to the input manager. The UIManager has to
 * exist first, since the builders write into it.
 */
#include "content/Hud.h"

#include "content/HudParts.h"
#include "content/Theme.h"
#include "content/UiKit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/hud/LocalizedText.h"
#include "game/hud/UIManager.h"
#include "game/player/InputManager.h"
#include "game/settings/SettingManager.h"

namespace content {
namespace {
constexpr int kHudSortingOrder = 10;
// Notices answer taps on the computer and on every dialog, so they are drawn over all of them.
constexpr int kNoticeSortingOrder = 50;

engine::RectTransform& NoticeCanvas() {
  engine::Node& node = engine::Node::Create<engine::RectTransform>("notices");
  node.AddComponent<engine::CanvasScaler>();
  node.AddComponent<engine::Canvas>().SetSortingOrder(kNoticeSortingOrder);
  return static_cast<engine::RectTransform&>(node.GetTransform());
}
}  // namespace

namespace hud {
// The component goes on the label's own node, and callers count on finding it there to set
// arguments or switch it off.
void Localize(engine::Text& label, const std::string& table, const std::string& key) {
  label.GetNode().AddComponent<game::LocalizedText>(
      [&](game::LocalizedText& text) { text.stringReference = engine::LocalizedString(table, key); });
}

engine::Text& LocalLabel(engine::RectTransform& rect, const std::string& table, const std::string& key, float size,
                         const engine::Color& color, engine::TextAnchor align, float inset) {
  // The label starts empty because its words come from the table entry.
  engine::Text& label = kit::Label(rect, "", size, color, align, inset);
  Localize(label, table, key);
  return label;
}
}  // namespace hud

HudParts BuildHud(game::InputManager& input) {
  engine::Node& node = engine::Node::Create<engine::RectTransform>("HUD");
  node.AddComponent<engine::CanvasScaler>();
  node.AddComponent<engine::Canvas>().SetSortingOrder(kHudSortingOrder);
  node.AddComponent<engine::CanvasGroup>();
  auto& root = static_cast<engine::RectTransform&>(node.GetTransform());
  auto& ui = node.AddComponent<game::UIManager>([&](game::UIManager& hub) {
    hub.sphand = theme::kIconHand;
    hub.spOpen = theme::kIconOpen;
    hub.spClose = theme::kIconClose;
    hub.spPC = theme::kIconPC;
    hub.spBox = theme::kIconBox;
    hub.spCheckout = theme::kIconCheckout;
  });

  // The look panel is given neither the root nor a layer, unlike the joystick, which belongs to
  // the overlay and fades with it.
  input.lookPanel = hud::BuildLookPanel(input);
  engine::RectTransform& overlay = kit::Stretch("overlay", root);
  ui.overlay = overlay.GetNode().AddComponent<engine::CanvasGroup>();
  engine::RectTransform& consistent = kit::Stretch("always shown", root);
  ui.consistentUI = consistent.GetNode();

  input.joystickMove = hud::BuildJoystick(overlay);
  hud::BuildCurrencyBar(overlay, ui);
  hud::BuildPrompts(overlay, ui);
  hud::BuildInteractionBox(consistent, ui);
  hud::BuildInteractionTip(consistent, ui);
  game::SettingManager& settings = hud::BuildSettings(overlay, consistent, ui);
  hud::BuildKeypad(consistent, ui);
  hud::BuildNotification(NoticeCanvas(), ui);

  // The pivot is the rect's own bottom-left corner, so the line starts exactly 16 in from both
  // screen edges. It stays hidden until something activates it.
  engine::RectTransform& log = kit::Place("log", root, {0, 0}, {900, 40}, {16, 16}, {0, 0});
  ui.log = kit::Label(log, "", theme::kTextSmall, theme::kWhite, engine::TextAnchor::MiddleLeft);
  log.GetNode().SetActive(false);
  return {ui, settings};
}

}  // namespace content
