// The online gift: its HUD button with the countdown and the badge, and its screen,
// a progress bar with a cell for each of the day's milestones and the claim panel.

#include "content/Gifts.h"
#include "content/HudParts.h"
#include "content/Theme.h"
#include "content/UiKit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/gifts/OnlineGift.h"
#include "game/gifts/OnlineGiftUI.h"
#include "game/gifts/OnlineMilestoneUI.h"
#include "game/hud/LocalizedText.h"
#include "game/hud/UIMotion.h"
#include "game/props/MarkerMotion.h"
#include "game/store/SceneReferences.h"

namespace content {
namespace {
using engine::RectTransform;
using engine::Vec2;

// Lies between the HUD's canvas at 10 and the notices' canvas at 50, so the gift screen covers the
// HUD while a notice still shows over it.
constexpr int kSortingOrder = 35;
constexpr float kMargin = theme::kSpace6;
constexpr float kButton = 120;
constexpr float kButtonTop = kMargin + 112 + theme::kSpace3;  // under the clock, clear of the objective
constexpr Vec2 kCountdown{180, 48};
constexpr float kBadge = 48;
constexpr Vec2 kCard{1560, 780};
constexpr Vec2 kCell{248, 300};
constexpr float kTrackY = -228;  // between the words and the cells
constexpr float kTrackHeight = 20;
constexpr float kCircle = 44;
constexpr Vec2 kClaimCard{760, 740};
constexpr Vec2 kClaimButton{330, theme::kTouch};
constexpr engine::Color kCellReached = engine::Color::Hex(0xFCE3D9);
constexpr engine::Color kCircleIdle = engine::Color::Hex(0xE4DCCF);
constexpr const char* kIconGift = "\uF2A1";

// The size given is the largest the words may take: best fit shrinks them down to kTextSmall, so a
// longer translation still fits its rect. The key is looked up in the "Dialogs" table.
engine::Text& Words(RectTransform& rect, const char* key, float size, const engine::Color& color) {
  engine::Text& text = hud::LocalLabel(rect, "Dialogs", key, size, color);
  text.SetBestFit(true, theme::kTextSmall, size);
  return text;
}

// A label of a table entry with one number put in.
engine::Text& Counted(RectTransform& rect, const char* key, int value, float size, const engine::Color& color) {
  // Words goes through LocalLabel, which puts a LocalizedText on the label's own node. The lookup
  // below relies on that and dereferences the result unchecked, so a label made another way can't
  // be used here.
  engine::Text& text = Words(rect, key, size, color);
  auto& words = *text.GetNode().GetComponent<game::LocalizedText>();
  // The component already exists by the time the number is known, so the argument list is replaced
  // first and the string refreshed after it. In the opposite order the refresh would still work
  // with the old arguments.
  words.stringReference.Arguments() = {value};
  words.RefreshString();
  return text;
}

game::OnlineGift& GiftButton(RectTransform& overlay, engine::Node& screen) {
  // The spot holds the button above and the countdown below, 120 + 48 = 168 high. Its offset adds
  // half its size, 60 across and 84 down, which puts its right edge at kMargin and its top edge at
  // kButtonTop from the screen's corner.
  RectTransform& spot = kit::Place("gift", overlay, {1, 1}, {kButton, kButton + kCountdown.y},
                                   {-kMargin - kButton / 2, -kButtonTop - (kButton + kCountdown.y) / 2});
  engine::Button& open = kit::IconButton("gift button", spot, {0.5f, 1}, kButton, kIconGift, theme::kCoral,
                                         theme::kWhite, {0, -kButton / 2});
  auto& shake = open.GetNode().AddComponent<game::UIShake>();
  open.GetNode().AddComponent<game::Shake>();  // marks the button as one that wiggles
  // The centre is half the plate's height, 24, above the spot's bottom edge, less kSpace1, so the
  // plate hangs kSpace1 below the spot.
  RectTransform& time = kit::Place("countdown", spot, {0.5f, 0}, kCountdown, {0, kCountdown.y / 2 - theme::kSpace1});
  kit::Rounded(time, theme::kPlate, kCountdown.y / 2).SetRaycastTarget(false);
  engine::Text& countdown = kit::Label(time, "", theme::kTextSmall, theme::kWhite);
  countdown.SetBestFit(true, theme::kTextSmall * 0.8f, theme::kTextSmall);
  // A child of the button rather than of the spot, so the badge follows the button when it shakes.
  // Its plate takes no raycasts, which leaves a tap on the badge to the button beneath.
  RectTransform& badge =
      kit::Place("badge", open.GetTransform(), {1, 1}, Vec2(kBadge), {-theme::kSpace1, -theme::kSpace1});
  kit::Rounded(badge, theme::kTeal, kBadge / 2).SetRaycastTarget(false);
  engine::Text& count = kit::Label(badge, "", theme::kTextSmall, theme::kWhite);
  count.SetFontStyle(engine::FontStyle::Bold);
  // The listener outlives this function, so it holds its own Ref to the screen instead of the
  // parameter.
  engine::Ref<engine::Node> screenRef(screen);
  open.onClick.AddListener(engine::Callback<>::Function(&open, [screenRef] {
    // The alpha is put back before the node goes active, so the screen opens fully visible
    // whatever alpha it was left with.
    if (auto* group = screenRef->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1);
    screenRef->SetActive(true);
  }));
  // The component sits on the spot, the common parent of the button, countdown and badge. It has
  // no milestones yet when this returns: BuildOnlineGift assigns giftMilestones afterwards.
  return spot.GetNode().AddComponent<game::OnlineGift>([&](game::OnlineGift& g) {
    g.countDownTimer = countdown;
    g.giftCount = count;
    g.giftCountVisual = badge.GetNode();
    g.btn = shake;
  });
}

// One milestone's cell: the time above, the rewards, and the claimed tick.
game::OnlineMilestoneUI& Cell(RectTransform& row, game::OnlineGiftMileStone& milestone, float x) {
  // The cell is anchored to the row's left end, so x is the distance from there to the cell's
  // centre.
  RectTransform& cell = kit::Card("cell", row, {0, 0.5f}, kCell, theme::kPaper, {x, 0}, theme::kRadius);
  // One image serves twice: it is the graphic of the cell's button and the background handed to
  // the milestone component together with kCellReached.
  engine::Image& plate = kit::PlateOf(cell);
  engine::Button& tap = kit::MakeButton(cell, plate);
  RectTransform& time = kit::Place("time", cell, {0.5f, 1}, {kCell.x - theme::kSpace3, 56}, {0, -48});
  engine::Text& timeText = kit::Label(time, "", theme::kText, theme::kCharcoal);
  timeText.SetBestFit(true, theme::kTextSmall, theme::kText);
  timeText.SetFontStyle(engine::FontStyle::Bold);
  RectTransform& line = kit::Place("line", cell, {0.5f, 1}, {kCell.x - theme::kSpace6, 4}, {0, -88});
  engine::Image& lineImage = kit::Fill(line, theme::kLine);
  lineImage.SetRaycastTarget(false);
  // The reward lines are 52 high and 52 apart, so they meet without overlapping. Measured down
  // from the cell's top, cash takes 110 to 162, energy 162 to 214 and boxes 214 to 266, which
  // leaves 34 of the cell's 300 below them.
  RectTransform& first = kit::Place("cash", cell, {0.5f, 1}, {kCell.x - theme::kSpace2, 52}, {0, -136});
  engine::Text& cash = Counted(first, "giftCash", milestone.cash, theme::kText, theme::kTeal);
  RectTransform& second = kit::Place("energy", cell, {0.5f, 1}, {kCell.x - theme::kSpace2, 52}, {0, -188});
  engine::Text& energy = Counted(second, "giftEnergy", milestone.energy, theme::kText, theme::kCoral);
  // The boxes line is made only for a milestone with items, and it shows how many entries the list
  // has: three entries give the number 3, even if two of them are the same item.
  if (!milestone.items.empty()) {
    RectTransform& boxes = kit::Place("boxes", cell, {0.5f, 1}, {kCell.x - theme::kSpace2, 52}, {0, -240});
    Counted(boxes, "giftBoxes", static_cast<int>(milestone.items.size()), theme::kTextSmall, theme::kMuted);
  }
  RectTransform& mark = kit::Place("claimed", cell, {1, 0}, Vec2(64), {-theme::kSpace3 - 32, theme::kSpace3 + 32});
  kit::Rounded(mark, theme::kScreenGood, 32).SetRaycastTarget(false);
  kit::Icon(mark, theme::kIconCheck, 44, theme::kWhite);
  mark.GetNode().SetActive(false);
  cell.GetNode().AddComponent<game::UIShake>();
  auto& ui = cell.GetNode().AddComponent<game::OnlineMilestoneUI>([&](game::OnlineMilestoneUI& m) {
    m.data = milestone;
    m.timeText = timeText;
    m.line = lineImage;
    m.value1 = cash;
    m.value2 = energy;
    m.claimed = mark.GetNode();
    m.availableColor = kCellReached;
    m.bg = plate;
  });
  // The method is bound by its name as a string, so renaming OnClick in the component has to be
  // matched here by hand; the compiler won't notice a mismatch.
  tap.onClick.AddPersistent(ui, "OnClick");
  return ui;
}

engine::Button& Pill(const char* key, RectTransform& parent, Vec2 anchor, Vec2 size, const engine::Color& plate,
                     const char* glyph, Vec2 offset) {
  // The key does double duty as the pill's node name and as its entry in the "Dialogs" table.
  kit::LabelledButton button = kit::IconPill(key, parent, anchor, size, glyph, plate, theme::kWhite, offset);
  hud::Localize(button.label, "Dialogs", key);
  return button.button;
}

// The panel over the screen that shows the chosen cell with its two claims.
RectTransform& ClaimPanel(RectTransform& root, game::OnlineGiftUI& screen, RectTransform*& itemPos) {
  // Hands back two things: the panel as the result, and through itemPos the spot where the chosen
  // cell is shown. The caller dereferences itemPos, so it must be set on every path.
  RectTransform& panel = kit::Stretch("claim panel", root);
  kit::Fill(panel, theme::kBackdrop);
  RectTransform& card = kit::Card("claim card", panel, {0.5f, 0.5f}, kClaimCard, theme::kCard);
  RectTransform& title = kit::Place("title", card, {0.5f, 1}, {kClaimCard.x - 2 * theme::kSpace4, 80}, {0, -72});
  Words(title, "giftTitle", theme::kTitle, theme::kCharcoal).SetFontStyle(engine::FontStyle::Bold);
  // The chosen cell's rewards turn white over this plate.
  RectTransform& plate = kit::Place("item plate", card, {0.5f, 0.5f}, kCell * game::OnlineGiftUI::kShownScale + 24.0f);
  // The plate is the cell at its shown scale plus 24 each way, which leaves a rim of 12 on every
  // side when the cell is centred on it.
  kit::Rounded(plate, theme::kCharcoal, theme::kRadius).SetRaycastTarget(false);
  // A bare marker with no image, at the same centre as the plate, so that a cell brought to it
  // lies in the middle of the plate.
  itemPos = &kit::Place("item", card, {0.5f, 0.5f}, Vec2(10));
  // Both buttons stand kSpace6 above the card's bottom edge. Their centres lie half a width, 165,
  // plus kSpace2 to either side of the middle, so the gap between them is twice kSpace2.
  float y = theme::kSpace6 + kClaimButton.y / 2;
  engine::Button& plain = Pill("giftClaim", card, {0.5f, 0}, kClaimButton, theme::kTeal, theme::kIconCheck,
                               {-kClaimButton.x / 2 - theme::kSpace2, y});
  engine::Button& doubled = Pill("giftClaimDouble", card, {0.5f, 0}, kClaimButton, theme::kGold, theme::kIconPlayAd,
                                 {kClaimButton.x / 2 + theme::kSpace2, y});
  engine::Ref<game::OnlineGiftUI> ref(screen);
  // OnClaim takes a flag, false for the plain claim and true for the doubled one, so each button
  // gets a closure that passes its own value.
  plain.onClick.AddListener(engine::Callback<>::Function(&screen, [ref] { ref->OnClaim(false); }));
  doubled.onClick.AddListener(engine::Callback<>::Function(&screen, [ref] { ref->OnClaim(true); }));
  panel.GetNode().SetActive(false);
  return panel;
}

// The bar under the cells: a track, its fill, and a circle under each cell.
void ProgressBar(RectTransform& card, game::OnlineGiftUI& screen, const std::vector<float>& xs, float rowWidth) {
  // The track runs from the first cell's centre to the last one's, hence one cell's width less
  // than the row. With three cells a step s apart it is 2s long and the circles stand at 0, s and
  // 2s. The row's top edge is 390 + 40 - 150 = 280 below the card's top, so circles centred at 228
  // and reaching 250 stay clear above it.
  RectTransform& track = kit::Place("track", card, {0.5f, 1}, {rowWidth - kCell.x, kTrackHeight}, {0, kTrackY});
  kit::Rounded(track, theme::kLine, kTrackHeight / 2).SetRaycastTarget(false);
  RectTransform& fill = kit::Stretch("fill", track);
  engine::Image& bar = kit::Rounded(fill, theme::kCoral, kTrackHeight / 2);
  // The fill image spans the whole track, and progress is shown by its fill amount from 0 to 1
  // rather than by resizing it.
  bar.SetType(engine::ImageType::Filled);
  bar.SetFillMethod(engine::FillMethod::Horizontal);
  bar.SetFillAmount(0);
  bar.SetRaycastTarget(false);
  screen.fill = bar;
  for (float x : xs) {
    RectTransform& spot = kit::Place("circle", track, {0, 0.5f}, Vec2(kCircle), {x - kCell.x / 2, 0});
    engine::Image& circle = kit::Rounded(spot, kCircleIdle, kCircle / 2);
    circle.SetRaycastTarget(false);
    // Circles are added in the order of xs, so the circle at index i belongs to milestone i.
    screen.completeCircle.emplace_back(circle);
  }
}
}  // namespace

void BuildOnlineGift(game::SceneReferences& refs, engine::RectTransform& overlay,
                     const std::vector<engine::Ref<game::OnlineGiftMileStone>>& milestones) {
  engine::Node& node = engine::Node::Create<RectTransform>("online gift screen");
  node.AddComponent<engine::CanvasScaler>();
  node.AddComponent<engine::Canvas>().SetSortingOrder(kSortingOrder);
  node.AddComponent<engine::CanvasGroup>();
  auto& root = static_cast<RectTransform&>(node.GetTransform());
  kit::Fill(root, theme::kBackdrop);
  RectTransform& card = kit::Card("card", root, {0.5f, 0.5f}, kCard, theme::kCard);
  RectTransform& title = kit::Place("title", card, {0.5f, 1}, {900, 88}, {0, -76});
  Words(title, "giftTitle", theme::kTitle, theme::kCharcoal).SetFontStyle(engine::FontStyle::Bold);
  RectTransform& text = kit::Place("text", card, {0.5f, 1}, {1100, 56}, {0, -150});
  Words(text, "giftText", theme::kText, theme::kMuted);
  // Added before the bar and the claim panel are built, because both helpers take the component
  // and ProgressBar writes its image references straight into it.
  auto& screen = node.AddComponent<game::OnlineGiftUI>();

  // A step is one cell and one gap. The row's width takes off the gap that would follow the last
  // cell, so the cells are centred as a group.
  float step = kCell.x + theme::kSpace3;
  float rowWidth = step * static_cast<float>(milestones.size()) - theme::kSpace3;
  RectTransform& row = kit::Place("cells", card, {0.5f, 0.5f}, {rowWidth, kCell.y}, {0, -40});
  // The cells and the progress circles are placed from this one list, which keeps them lined up.
  // Each milestone reference is dereferenced unchecked, so it must point at a milestone.
  std::vector<float> xs;
  for (size_t i = 0; i < milestones.size(); ++i) {
    xs.push_back(kCell.x / 2 + step * static_cast<float>(i));
    Cell(row, *milestones[i], xs.back());
  }
  ProgressBar(card, screen, xs, rowWidth);

  engine::Button& close =
      kit::IconButton("close", card, {1, 1}, theme::kTouch, theme::kIconCloseCross, theme::kPaper, theme::kCharcoal,
                      {-theme::kSpace4 - theme::kTouch / 2, -theme::kSpace4 - theme::kTouch / 2});
  close.onClick.AddPersistent(screen, "OnClose");
  engine::Button& speedUp = Pill("giftSpeedUp", card, {0.5f, 0}, {320, theme::kTouch}, theme::kTeal, theme::kIconNext,
                                 {0, theme::kSpace6 + theme::kTouch / 2});
  speedUp.onClick.AddPersistent(screen, "OnSpeedUp");
  RectTransform* itemPos = nullptr;
  RectTransform& panel = ClaimPanel(root, screen, itemPos);
  screen.claimPanel = panel;
  screen.itemPos = *itemPos;

  game::OnlineGift& gift = GiftButton(overlay, node);
  gift.giftMilestones = milestones;
  refs.onlineGift = gift;
  node.SetActive(false);
}

}  // namespace content
