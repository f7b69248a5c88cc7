// The end-of-day report: a card over a dimmed shop with the day's customers and
// money, the tax, the switch that skips to the morning and the two ways to close it.

#include "content/HudParts.h"
#include "content/OperationsParts.h"
#include "content/Theme.h"
#include "content/UiKit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Switch.h"
#include "game/day/DaySumaryPanel.h"
#include "game/hud/LocalizedText.h"
#include "game/hud/UIMotion.h"
#include "game/store/SceneReferences.h"

namespace content {
namespace {
using engine::RectTransform;
using engine::Vec2;

// The card stands below the HUD's top bar (the currency bar and the clock end 160 below the
// top), which stays in sight over the dimmed shop, and fits a 1080-high screen under it.
constexpr Vec2 kCardSize{900, 872};
constexpr float kCardDrop = 80;
constexpr float kRowWidth = 760, kRowHeight = 56, kRowsTop = 128;
constexpr float kFadeInSeconds = 0.35f;

// A line of the report: its name on the left, its amount (the label the report writes) on the right.
engine::Text& Line(RectTransform& card, const char* key, int row, bool total = false) {
  float y = -kRowsTop - static_cast<float>(row) * kRowHeight - (total ? theme::kSpace3 : 0);
  RectTransform& line = kit::Place(key, card, {0.5f, 1}, {kRowWidth, kRowHeight}, {0, y}, {0.5f, 1});
  float size = total ? theme::kTextLarge : theme::kText;
  hud::LocalLabel(line, "Report", key, size, total ? theme::kCharcoal : theme::kMuted, engine::TextAnchor::MiddleLeft);
  engine::Text& amount =
      kit::Label(kit::Stretch("amount", line), "", size, theme::kCharcoal, engine::TextAnchor::MiddleRight);
  amount.SetFontStyle(engine::FontStyle::Bold);
  return amount;
}

void Rule(RectTransform& card, int row) {
  RectTransform& rule = kit::Place("rule", card, {0.5f, 1}, {kRowWidth, 3},
                                   {0, -kRowsTop - static_cast<float>(row) * kRowHeight - theme::kSpace1});
  kit::Fill(rule, theme::kLine).SetRaycastTarget(false);
}

engine::Switch& SkipSwitch(RectTransform& card) {
  RectTransform& row = kit::Place("skip to morning", card, {0.5f, 0}, {kRowWidth, 96}, {0, 152}, {0.5f, 0});
  kit::Rounded(row, theme::kPaper, theme::kRadiusSmall).SetRaycastTarget(false);
  hud::LocalLabel(row, "Report", "skipToMorning", theme::kText, theme::kCharcoal, engine::TextAnchor::MiddleLeft,
                  theme::kSpace4);
  engine::Switch& skip = hud::OnOff(row);
  skip.SetIsOnWithoutNotify(true);
  return skip;
}

void Buttons(RectTransform& card, game::DaySumaryPanel& report) {
  float width = (kRowWidth - theme::kSpace4) / 2, y = theme::kSpace4 + theme::kTouch / 2;
  engine::Button& waive = kit::PillButton("free tax", card, {0.5f, 0}, {width, theme::kTouch}, "", theme::kPaper,
                                          theme::kTeal, {-(width + theme::kSpace4) / 2, y});
  engine::Button& pay = kit::PillButton("continue", card, {0.5f, 0}, {width, theme::kTouch}, "", theme::kTeal,
                                        theme::kWhite, {(width + theme::kSpace4) / 2, y});
  hud::Localize(waive, "Report", "freeTax");
  hud::Localize(pay, "Report", "payTax");
  waive.onClick.AddPersistent(report, "FreeTax");
  pay.onClick.AddPersistent(report, "NoThanks");
}
}  // namespace

void BuildDayReport(game::SceneReferences& refs) {
  RectTransform& panel = kit::Stretch("day report", AlwaysShown(refs));
  kit::Fill(panel, theme::kBackdrop);
  panel.GetNode().AddComponent<engine::CanvasGroup>();
  panel.GetNode().AddComponent<game::UIFadeUp>([](game::UIFadeUp& f) {
    f.time = kFadeInSeconds;
    f.ignoreTimescale = true;
  });
  RectTransform& card = kit::Card("report", panel, {0.5f, 0.5f}, kCardSize, theme::kCard, {0, -kCardDrop});
  RectTransform& head = kit::Place("title", card, {0.5f, 1}, {kRowWidth, 96}, {0, -theme::kSpace4 - 48});
  engine::Text& title = hud::LocalLabel(head, "Report", "title", theme::kTitle, theme::kTeal);
  title.SetFontStyle(engine::FontStyle::Bold);
  RectTransform& hint = kit::Place("tax hint", card, {0.5f, 0}, {kRowWidth, 56}, {0, 256}, {0.5f, 0});
  hud::LocalLabel(hint, "Report", "taxHint", theme::kTextSmall, theme::kTeal);
  auto& report = panel.GetNode().AddComponent<game::DaySumaryPanel>([&](game::DaySumaryPanel& r) {
    r.customerText = Line(card, "customers", 0);
    r.yesterdayBalanceText = Line(card, "openingBalance", 1);
    r.revenuesText = Line(card, "revenue", 2);
    r.spendingText = Line(card, "spending", 3);
    r.othersText = Line(card, "others", 4);
    r.taxText = Line(card, "tax", 5);
    Rule(card, 6);
    r.balanceText = Line(card, "balance", 6, true);
    r.dayCountText = title.GetComponent<game::LocalizedText>();
    r.taxHint = hint.GetNode();
    r.skipToMorning = SkipSwitch(card);
  });
  Buttons(card, report);
  refs.daySumaryPanel = report;
  panel.GetNode().SetActive(false);
}

}  // namespace content
