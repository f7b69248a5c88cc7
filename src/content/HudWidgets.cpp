// The HUD's widgets over the world: the look panel, the joystick, the currency
// bar and the pointing prompts.

#include "content/HudParts.h"
#include "content/Theme.h"
#include "content/UiKit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "game/hud/DynamicButton.h"
#include "game/hud/InfoBar.h"
#include "game/hud/InfoBox.h"
#include "game/hud/LocalizedText.h"
#include "game/hud/UIManager.h"
#include "game/player/InputManager.h"

namespace content::hud {
namespace {
using engine::RectTransform;
using engine::Vec2;
namespace theme = content::theme;

// Gap to the screen edges, shared by the joystick, the currency bar and the interaction key.
constexpr float kMargin = theme::kSpace6;
// The look panel lies under every other screen: the HUD and the price editor take their taps first.
constexpr int kLookSortingOrder = -10;
constexpr float kJoystickBase = 300, kJoystickHandle = 128;
constexpr float kBarHeight = 112, kBarChipWidth = 250, kLevelWidth = 260;
constexpr float kBadge = 72;
// The crosshair is the white dot alone; BuildPrompts draws it on a dark disc 6 wider, so the whole
// mark is 20 across.
constexpr float kCrosshair = 14, kHoldRing = 84;
constexpr float kPromptHeight = 72;
constexpr float kKeyDiameter = 176, kKeyIcon = 84;
constexpr engine::Color kJoystickBaseColor{1, 1, 1, 0.22f};
constexpr engine::Color kJoystickHandleColor{1, 1, 1, 0.85f};
constexpr engine::Color kJoystickBandColor{0.2f, 0.22f, 0.24f, 0.12f};
constexpr engine::Color kHoldColor{1, 1, 1, 0.75f};

// Rounds the corners by half the diameter, which gives a circle only when `diameter` equals the
// side of a square rect. The rect is not resized here, so callers pass the same number to both.
engine::Image& Disc(RectTransform& rect, const engine::Color& color, float diameter) {
  return kit::Rounded(rect, color, diameter / 2);
}

// A plate that grows with its text: padding around a label, both sized by the layout.
// The HUD reads the first text below the plate, so an icon hangs off the label's left side as its child.
engine::Text& PromptPlate(RectTransform& plate, const char* glyph) {
  // Width of the icon plus its gap to the text. It has to match the 44 and the kSpace2 offset used
  // where the icon is placed below.
  constexpr float kIconRoom = 44 + theme::kSpace2;
  kit::Rounded(plate, theme::kPlate, kPromptHeight / 2).SetRaycastTarget(false);
  auto& row = plate.GetNode().AddComponent<engine::HorizontalLayout>();
  // The icon hangs outside the text's rect, where the row does not measure it, so the left padding
  // holds its room. Without a glyph both sides get the same padding.
  row.SetPadding({theme::kSpace4 + (glyph ? kIconRoom : 0), theme::kSpace4, 0, 0});
  row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
  row.SetChildForceExpand(engine::RectAxis::Horizontal, false);
  auto& fit = plate.GetNode().AddComponent<engine::ContentSizeFitter>();
  // The fitted width, padding plus text, replaces the one the caller placed the plate with (400
  // for the hint, 300 for the box indicator). The height stays kPromptHeight, which the corner
  // radius relies on.
  fit.SetHorizontalFit(engine::FitMode::PreferredSize);
  RectTransform& text = kit::Place("text", plate, {0.5f, 0.5f}, {100, kPromptHeight});
  auto& label = text.GetNode().AddComponent<engine::Text>();
  label.SetFontSize(theme::kText);
  label.SetColor(theme::kWhite);
  label.SetAlignment(engine::TextAnchor::MiddleCenter);
  label.SetHorizontalOverflow(engine::HorizontalOverflow::Overflow);
  label.SetRaycastTarget(false);
  if (glyph) {
    // With its pivot on the right edge, the icon ends kSpace2 before the text's left edge and
    // moves with the text as the plate grows.
    RectTransform& icon = kit::Place("icon", text, {0, 0.5f}, {44, kPromptHeight}, {-theme::kSpace2, 0}, {1, 0.5f});
    kit::Icon(icon, glyph, 40, theme::kGold);
  }
  return label;
}

// A round badge with an icon, then a number beside it.
engine::Text& Balance(RectTransform& bar, const std::string& name, float x, const char* glyph,
                      const engine::Color& badge) {
  // Anchor and pivot are both on the left, so `x` is the chip's left edge measured from the bar's:
  // 0 for cash, kBarChipWidth for energy.
  RectTransform& chip = kit::Place(name, bar, {0, 0.5f}, {kBarChipWidth, kBarHeight}, {x, 0}, {0, 0.5f});
  RectTransform& icon = kit::Place("badge", chip, {0, 0.5f}, {kBadge, kBadge}, {theme::kSpace3, 0}, {0, 0.5f});
  Disc(icon, badge, kBadge);
  kit::Icon(icon, glyph, 40, theme::kWhite);
  RectTransform& value = kit::Place("value", chip, {0, 0.5f}, {kBarChipWidth - kBadge - theme::kSpace4, kBarHeight},
                                    {kBadge + theme::kSpace3 + theme::kSpace2, 0}, {0, 0.5f});
  engine::Text& number = kit::Label(value, "0", theme::kTextLarge, theme::kCharcoal, engine::TextAnchor::MiddleLeft);
  number.SetFontStyle(engine::FontStyle::Bold);
  // A long balance stays on one line and is shown smaller.
  number.SetHorizontalOverflow(engine::HorizontalOverflow::Overflow);
  number.SetBestFit(true, theme::kTextSmall, theme::kTextLarge);
  return number;
}

// The "+ 12.00" line that shows beside a balance while it counts.
RectTransform& Delta(RectTransform& bar, const std::string& name, float x) {
  // Anchored to the bar's bottom edge with the pivot at its own top, so the pill hangs kSpace1
  // below the bar. Given the same `x` as its balance, it lines up under that chip.
  RectTransform& pill = kit::Place(name, bar, {0, 0}, {kBarChipWidth - theme::kSpace4, 52},
                                   {x + theme::kSpace2, -theme::kSpace1}, {0, 1});
  kit::Rounded(pill, theme::kPlate, 26).SetRaycastTarget(false);
  kit::Label(pill, "", theme::kTextSmall, theme::kWhite).SetFontStyle(engine::FontStyle::Bold);
  // Starts hidden; BuildCurrencyBar hands the node to the InfoBar along with the text inside it.
  pill.GetNode().SetActive(false);
  return pill;
}
// The popup of a pointed box: a dark card right of the crosshair, its values in cyan.
void BuildInfoPopup(RectTransform& overlay, game::UIManager& ui) {
  // The offset is to the card's centre: 420 less half of 600 puts its left edge 120 right of the
  // crosshair, clear of the hold ring's radius of 42.
  RectTransform& card = kit::Card("info popup", overlay, {0.5f, 0.5f}, {600, 200}, theme::kPlate, {420, 60});
  RectTransform& iconRect = kit::Place("icon", card, {0, 0.5f}, Vec2(game::InfoBox::kIconSide),
                                       {theme::kSpace4 + game::InfoBox::kIconSide / 2, 0});
  auto& icon = iconRect.GetNode().AddComponent<engine::Image>();
  icon.SetPreserveAspect(true);
  icon.SetRaycastTarget(false);
  // Starts 170 from the card's left edge, past the icon, and is 410 wide, so it ends 20 short of
  // the right edge.
  RectTransform& lines = kit::Place("lines", card, {0, 0.5f}, {600 - 190, 170}, {170, 0}, {0, 0.5f});
  auto& column = lines.GetNode().AddComponent<engine::VerticalLayout>();
  column.SetChildAlignment(engine::TextAnchor::MiddleLeft);
  engine::Ref<game::LocalizedText> texts[3];
  // Each key names both the line's node and its entry in the "Hud" table. The order matters: the
  // InfoBox takes the texts by index below, as name, count and box size.
  const char* keys[] = {"infoName", "infoCount", "infoBox"};
  for (int i = 0; i < 3; ++i) {
    // All three lines are placed at the same spot and the vertical layout stacks them: 3 x 56 =
    // 168, within the column's 170.
    RectTransform& line = kit::Place(keys[i], lines, {0, 1}, {400, 56});
    engine::Text& text = LocalLabel(line, "Hud", keys[i], theme::kText, theme::kWhite, engine::TextAnchor::MiddleLeft);
    text.SetBestFit(true, theme::kTextSmall, theme::kText);
    texts[i] = text.GetComponent<game::LocalizedText>();
  }
  ui.infoBox = card.GetNode().AddComponent<game::InfoBox>([&](game::InfoBox& box) {
    box.itemName = texts[0];
    box.count = texts[1];
    box.boxSize = texts[2];
    box.icon = icon;
  });
  card.GetNode().SetActive(false);
}
}  // namespace

// Returns the node of the look area, not the canvas above it, so switching the returned node off
// leaves the canvas itself active.
engine::Node& BuildLookPanel(game::InputManager& input) {
  engine::Node& canvas = engine::Node::Create<RectTransform>("look panel");
  canvas.AddComponent<engine::CanvasScaler>();
  canvas.AddComponent<engine::Canvas>().SetSortingOrder(kLookSortingOrder);
  RectTransform& panel = kit::Stretch("look area", static_cast<RectTransform&>(canvas.GetTransform()));
  kit::Fill(panel, engine::Color::Clear());
  // Takes touches without drawing: a group of alpha 0 is skipped by the drawing, never by the hits.
  panel.GetNode().AddComponent<engine::CanvasGroup>().SetAlpha(0);
  auto& trigger = panel.GetNode().AddComponent<engine::EventTrigger>();
  // Handlers are bound by name, so the compiler does not catch a renamed InputManager method; keep
  // these strings in step with it.
  trigger.onPointerDown.AddPersistent(input, "LookPressed");
  trigger.onPointerUp.AddPersistent(input, "LookReleased");
  return panel.GetNode();
}

engine::Joystick& BuildJoystick(RectTransform& overlay) {
  // Places the base by its centre, which leaves its left and bottom edges kMargin from the
  // screen's.
  float centre = kMargin + kJoystickBase / 2;
  RectTransform& base = kit::Place("joystick", overlay, {0, 0}, Vec2(kJoystickBase), {centre, centre});
  // The base carries the Joystick component, so its disc is left as a raycast target, while the
  // band, ring and knob discs laid over it are turned off as targets.
  Disc(base, kJoystickBaseColor, kJoystickBase);
  // A faint grey band and a shadow under the handle keep the stick in sight against the pale walls.
  Disc(kit::Stretch("band", base), kJoystickBandColor, kJoystickBase).SetRaycastTarget(false);
  RectTransform& ring = kit::Stretch("ring", base, theme::kSpace3);
  // The stretch insets the ring by kSpace3 on every side, so its diameter is smaller by twice
  // that.
  Disc(ring, engine::Color(1, 1, 1, 0.12f), kJoystickBase - 2 * theme::kSpace3).SetRaycastTarget(false);
  RectTransform& handle = kit::Place("handle", base, {0.5f, 0.5f}, Vec2(kJoystickHandle));
  // Added before the knob so that the shadow lies beneath it; both are under the handle and move
  // with it.
  kit::SoftShadow(handle, kJoystickHandle / 2);
  Disc(kit::Stretch("knob", handle), kJoystickHandleColor, kJoystickHandle).SetRaycastTarget(false);
  auto& joystick = base.GetNode().AddComponent<engine::Joystick>();
  joystick.SetBase(base);
  joystick.SetHandle(handle);
  joystick.SetHandleRange(0.6f);
  return joystick;
}

void BuildCurrencyBar(RectTransform& overlay, game::UIManager& ui) {
  float width = 2 * kBarChipWidth + kLevelWidth;
  RectTransform& bar = kit::Card("currency bar", overlay, {0, 1}, {width, kBarHeight}, theme::kCard,
                                 {kMargin + width / 2, -kMargin - kBarHeight / 2});
  // Moving the pivot from the centre to the top left corner changes what the anchored position
  // measures, so the position is set again. Both describe the same place: a centre at kMargin +
  // 380 for a bar 760 wide, or a corner at kMargin.
  bar.SetPivot({0, 1});
  bar.SetAnchoredPosition({kMargin, -kMargin});
  engine::Text& cash = Balance(bar, "cash", 0, theme::kIconCash, theme::kTeal);
  engine::Text& energy = Balance(bar, "energy", kBarChipWidth, theme::kIconEnergy, theme::kCoral);
  cash.SetText("0.00");
  RectTransform& cashDelta = Delta(bar, "cash delta", 0);
  RectTransform& energyDelta = Delta(bar, "energy delta", kBarChipWidth);
  // Takes the 260 the two chips leave free; the width is kSpace3 less and the offset half of that,
  // so equal gaps remain on both sides.
  RectTransform& level =
      kit::Place("level", bar, {1, 0.5f}, {kLevelWidth - theme::kSpace3, kBarHeight - theme::kSpace3},
                 {-theme::kSpace3 / 2, 0}, {1, 0.5f});
  RectTransform& title = kit::Place("title", level, {0, 1}, {kLevelWidth - theme::kSpace4, 52}, {0, 0}, {0, 1});
  engine::Text& levelText =
      LocalLabel(title, "Hud", "level", theme::kText, theme::kCharcoal, engine::TextAnchor::MiddleLeft);
  levelText.SetFontStyle(engine::FontStyle::Bold);
  RectTransform& track =
      kit::Place("exp track", level, {0, 0}, {kLevelWidth - theme::kSpace6, 18}, {0, theme::kSpace2}, {0, 0});
  kit::Rounded(track, theme::kLine, 9);
  RectTransform& fill = kit::Stretch("exp fill", track);
  engine::Image& expFill = kit::Rounded(fill, theme::kGold, 9);
  // As a Filled image the bar shows the part of the track given by its fill amount, without
  // resizing the rect; 0 starts it empty.
  expFill.SetType(engine::ImageType::Filled);
  expFill.SetFillMethod(engine::FillMethod::Horizontal);
  expFill.SetFillAmount(0);
  RectTransform& gain = kit::Place("exp gain", level, {1, 1}, {110, 52}, {0, 0}, {1, 1});
  engine::Text& gainText = kit::Label(gain, "", theme::kText, theme::kTeal, engine::TextAnchor::MiddleRight);
  gainText.SetFontStyle(engine::FontStyle::Bold);
  // Hidden by a transparent colour rather than by switching the node off as the delta pills are,
  // so showing it means raising the alpha.
  gainText.SetColor(theme::kTeal.WithAlpha(0));
  ui.infoBar = bar.GetNode().AddComponent<game::InfoBar>([&](game::InfoBar& b) {
    b.cash = cash;
    b.energy = energy;
    b.addBarCash = cashDelta.GetNode();
    b.addBarEnergy = energyDelta.GetNode();
    // Finds the text that kit::Label put under the pill by its node name. The result is used
    // without a null check, so the child must go on being called "label".
    b.addBarCashValue = cashDelta.GetNode().FindChild("label")->GetComponent<engine::Text>();
    b.addBarEnergyValue = energyDelta.GetNode().FindChild("label")->GetComponent<engine::Text>();
    b.expAdd = gainText;
    b.expFill = expFill;
    b.storeLevel = levelText.GetComponent<game::LocalizedText>();
  });
}

void BuildPrompts(RectTransform& overlay, game::UIManager& ui) {
  // Built before the crosshair and centred on the same point, so the ring surrounds the dot.
  RectTransform& hold = kit::Place("hold indicator", overlay, {0.5f, 0.5f}, Vec2(kHoldRing));
  engine::Image& ring = Disc(hold, kHoldColor, kHoldRing);
  ring.SetType(engine::ImageType::Filled);
  ring.SetFillMethod(engine::FillMethod::Radial360);
  ring.SetFillOrigin(2);
  ring.SetRaycastTarget(false);
  hold.GetNode().SetActive(false);
  ui.holdIndicator = ring;

  RectTransform& dot = kit::Place("crosshair", overlay, {0.5f, 0.5f}, Vec2(kCrosshair + 6));
  Disc(dot, theme::kPlate, kCrosshair + 6).SetRaycastTarget(false);
  // The inset of 3 on each side takes up the 6 added to the plate, leaving exactly kCrosshair for
  // the dot; change the two together.
  Disc(kit::Stretch("dot", dot, 3), theme::kWhite, kCrosshair).SetRaycastTarget(false);

  // Centred 96 below the crosshair and 72 high, the hint spans 60 to 132 below it. The box
  // indicator at 184 spans 148 to 220, so the two can show at once with 16 between them.
  RectTransform& hint = kit::Place("hint", overlay, {0.5f, 0.5f}, {400, kPromptHeight}, {0, -96});
  PromptPlate(hint, nullptr);
  hint.GetNode().SetActive(false);
  // Only the node is handed over; the text PromptPlate returns is not kept, since the HUD looks it
  // up below the plate.
  ui.interactHint = hint.GetNode();

  RectTransform& box = kit::Place("box indicator", overlay, {0.5f, 0.5f}, {300, kPromptHeight}, {0, -184});
  PromptPlate(box, theme::kIconBox);
  box.GetNode().SetActive(false);
  ui.boxItemIndicator = box.GetNode();

  BuildInfoPopup(overlay, ui);

  // The extra kSpace4 in the position below moves the key further in, so its right and bottom
  // edges lie kMargin + kSpace4 from the screen's. The radius of half the diameter makes the card
  // round.
  float centre = kMargin + kKeyDiameter / 2;
  RectTransform& key = kit::Card("interaction key", overlay, {1, 0}, Vec2(kKeyDiameter), theme::kTeal,
                                 {-centre - theme::kSpace4, centre + theme::kSpace4}, kKeyDiameter / 2);
  ui.imginteractionBtn = kit::Icon(key, theme::kIconHand, kKeyIcon, theme::kWhite);
  ui.interactionBtn = key.GetNode().AddComponent<game::DynamicButton>();
  key.GetNode().SetActive(false);
}

}  // namespace content::hud
