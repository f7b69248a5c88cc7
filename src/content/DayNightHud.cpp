// The clock's part of the HUD: the day and the time beside the settings button, the
// speed buttons, the cashier's note under them and the night's panel.

#include "content/HudParts.h"
#include "content/OperationsParts.h"
#include "content/Theme.h"
#include "content/UiKit.h"
#include "game/day/DaynightManager.h"
#include "game/day/GameSpeedManager.h"
#include "game/hud/UIManager.h"
#include "game/store/SceneReferences.h"

namespace content {
namespace {
using engine::RectTransform;
using engine::Vec2;

constexpr float kMargin = theme::kSpace6;
constexpr Vec2 kClockSize{380, 112};
// Right of the clock: the settings button and the gaps around it.
constexpr float kClockRight = kMargin + theme::kTouch + theme::kSpace3;
constexpr float kChipIcon = 44;
constexpr Vec2 kNightPanelSize{820, 230};
constexpr const char* kIconCalendar = "\uF0F6";  // calendar with today marked
constexpr const char* kIconClock = "\uF150";     // clock face
constexpr const char* kIconFaster = "\uF211";    // fast forward
constexpr const char* kIconNormal = "\uF40A";    // play
constexpr float kAdBadge = 40;
constexpr float kRim = 5;

engine::Text& Chip(RectTransform& card, const char* name, float x, float width, const char* glyph) {
  RectTransform& chip = kit::Place(name, card, {0, 0.5f}, {width, kClockSize.y}, {x, 0}, {0, 0.5f});
  RectTransform& icon = kit::Place("icon", chip, {0, 0.5f}, {kChipIcon, kChipIcon}, {0, 0}, {0, 0.5f});
  kit::Icon(icon, glyph, kChipIcon, theme::kGold);
  RectTransform& value = kit::Place("value", chip, {0, 0.5f}, {width - kChipIcon - theme::kSpace1, kClockSize.y},
                                    {kChipIcon + theme::kSpace1, 0}, {0, 0.5f});
  engine::Text& text = kit::Label(value, "00", theme::kTextLarge, theme::kWhite, engine::TextAnchor::MiddleLeft);
  text.SetFontStyle(engine::FontStyle::Bold);
  // Digits differ in width: a wide time or a long run of days shrinks on its one line, never wraps.
  text.SetHorizontalOverflow(engine::HorizontalOverflow::Overflow);
  text.SetBestFit(true, theme::kTextSmall, theme::kTextLarge);
  return text;
}

// The speed button and, in its place while the game runs fast, the button back to normal speed.
void SpeedButtons(RectTransform& overlay, engine::Node& owner) {
  Vec2 at{-kClockRight - kClockSize.x - theme::kSpace3 - theme::kTouch / 2, -kMargin - kClockSize.y / 2};
  engine::Button& faster =
      kit::IconButton("speed up", overlay, {1, 1}, theme::kTouch, kIconFaster, theme::kCard, theme::kTeal, at);
  engine::Button& normal =
      kit::IconButton("normal speed", overlay, {1, 1}, theme::kTouch, kIconNormal, theme::kTeal, theme::kWhite, at);
  // A white rim keeps the teal button in sight over the teal hoardings and trim.
  RectTransform& rim = kit::Stretch("rim", static_cast<RectTransform&>(normal.GetTransform()), -kRim);
  kit::Rounded(rim, theme::kWhite, theme::kTouch / 2 + kRim).SetRaycastTarget(false);
  rim.GetNode().SetSiblingIndex(1);  // over the shadow, under the plate
  // The watch-an-ad badge on the speed button; the speed is free, so the manager hides it at the start.
  auto& button = static_cast<RectTransform&>(faster.GetTransform());
  RectTransform& badge = kit::Place("ad icon", button, {1, 1}, {kAdBadge, kAdBadge}, {-kAdBadge / 4, -kAdBadge / 4});
  kit::Rounded(badge, theme::kCoral, kAdBadge / 2).SetRaycastTarget(false);
  kit::Icon(badge, theme::kIconPlayAd, kAdBadge * 0.7f, theme::kWhite);
  auto& speed = owner.AddComponent<game::GameSpeedManager>([&](game::GameSpeedManager& s) {
    s.speedUpBtn = faster.GetNode();
    s.stopBtn = normal.GetNode();
    s.inconads = badge.GetNode();
  });
  faster.onClick.AddPersistent(speed, "OnSpeedClick");
  normal.onClick.AddPersistent(speed, "OnStopClick");
  normal.GetNode().SetActive(false);
}

// At night, with the report closed, the next morning is one tap away.
engine::Node& NightPanel(RectTransform& overlay, game::DaynightManager& clock) {
  RectTransform& card =
      kit::Card("night panel", overlay, {0.5f, 0}, kNightPanelSize, theme::kCard, {0, kMargin + kNightPanelSize.y / 2});
  RectTransform& title =
      kit::Place("title", card, {0.5f, 1}, {kNightPanelSize.x - 2 * theme::kSpace4, 72}, {0, -theme::kSpace4 - 36});
  hud::LocalLabel(title, "Hud", "nightTitle", theme::kText, theme::kCharcoal)
      .SetBestFit(true, theme::kTextSmall, theme::kText);
  engine::Button& next = kit::PillButton("next day", card, {0.5f, 0}, {520, theme::kTouch}, "", theme::kTeal,
                                         theme::kWhite, {0, theme::kSpace4 + theme::kTouch / 2});
  hud::Localize(next, "Hud", "nightButton");
  next.onClick.AddPersistent(clock, "NextDay");
  card.GetNode().SetActive(false);
  return card.GetNode();
}
}  // namespace

void BuildClockHud(game::DaynightManager& clock, game::SceneReferences& refs) {
  game::UIManager& ui = *refs.uiManager;
  RectTransform& overlay = Overlay(refs);
  RectTransform& card = kit::Card("clock", overlay, {1, 1}, kClockSize, theme::kPlate,
                                  {-kClockRight - kClockSize.x / 2, -kMargin - kClockSize.y / 2});
  ui.endDayPanel = card;
  ui.day = Chip(card, "day", theme::kSpace3, 120, kIconCalendar);
  ui.time = Chip(card, "time", theme::kSpace3 + 120 + theme::kSpace2, 210, kIconClock);
  RectTransform& note = kit::Place("cashier note", overlay, {1, 1}, {760, 48},
                                   {-kMargin, -kMargin - kClockSize.y - theme::kSpace2}, {1, 1});
  engine::Text& hint = kit::Label(note, "", theme::kTextSmall, theme::kWhite, engine::TextAnchor::MiddleRight);
  hint.SetOutline(3, theme::kCharcoal);
  ui.hireCashierTimer = hint;
  SpeedButtons(overlay, clock.GetNode());
  ui.skipDayPanel = NightPanel(overlay, clock);
}

}  // namespace content
