// The developer panel behind the settings panel's hidden button: a grid of its
// actions, the day-length field, and the frame counter and log console it switches.

#include "content/Gifts.h"
#include "content/HudParts.h"
#include "content/Theme.h"
#include "content/UiKit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/TextField.h"
#include "game/developer/CheatManager.h"
#include "game/developer/CheatPanel.h"
#include "game/developer/FrameCounter.h"
#include "game/developer/LogConsole.h"
#include "game/hud/UIManager.h"
#include "game/settings/SettingManager.h"
#include "game/store/SceneReferences.h"

namespace content {
namespace {
using engine::RectTransform;
using engine::Vec2;

constexpr Vec2 kCard{1000, 900};
// Also the size of the button that sets the day, which matches the field beside it.
constexpr Vec2 kCellSize{440, 88};
constexpr Vec2 kField{440, 88};
constexpr float kDayRow = 306;  // the day row's centre, above the close button
constexpr Vec2 kCounter{300, 56};
constexpr Vec2 kConsole{1100, 400};

constexpr float kMargin = theme::kSpace6;
constexpr float kCounterShift = 40;  // clear of the currency bar

// One button of the grid: the key names its node and picks its text in the Dialogs table, and the
// method is the name of the CheatPanel handler that a tap calls. The name is a plain string, so
// the compiler does not notice when a handler is renamed.
struct Action {
  const char* key;
  const char* method;
};
constexpr Action kActions[] = {{"cheatCash", "AddCash"},         {"cheatEnergy", "AddEnergy"},
                               {"cheatExp", "AddExp"},           {"cheatLevel", "ModifyLevel"},
                               {"cheatSpawn", "SpawnItem"},      {"cheatFps", "ToggleFPS"},
                               {"cheatConsole", "ToggleConsole"}};

// The pill is created with an empty caption, which Localize then fills from the key. The parent
// grid lays the pills out, so no offset is given.
engine::Button& Pill(RectTransform& parent, const char* key, const engine::Color& plate, const engine::Color& ink) {
  engine::Button& button = kit::PillButton(key, parent, {0.5f, 0.5f}, kCellSize, "", plate, ink);
  hud::Localize(button, "Dialogs", key);
  return button;
}

// The box's centre lies half its width plus a gap left of the card's middle, and the set button
// mirrors it on the right, so the pair stays centred.
engine::TextField& DayField(RectTransform& card) {
  RectTransform& box = kit::Place("day length", card, {0.5f, 0}, kField, {-kField.x / 2 - theme::kSpace2, kDayRow});
  engine::Image& plate = kit::Rounded(box, theme::kPaper, theme::kRadiusSmall);
  RectTransform& inner = kit::Stretch("text", box);
  inner.SetOffsetMin({theme::kSpace4, 0});
  inner.SetOffsetMax({-theme::kSpace4, 0});
  engine::Text& text = kit::Label(inner, "", theme::kText, theme::kCharcoal, engine::TextAnchor::MiddleLeft);
  // Typed text is shown as it is; with rich text on, characters that look like tags would be taken
  // as formatting.
  text.SetRichText(false);
  // The hint shares the inset box with the typed text, so both begin at the same left edge.
  engine::Text& hint =
      hud::LocalLabel(inner, "Dialogs", "cheatDayLength", theme::kText, theme::kMuted, engine::TextAnchor::MiddleLeft);
  auto& field = box.GetNode().AddComponent<engine::TextField>();
  field.SetTargetGraphic(&plate);
  field.SetTextComponent(&text);
  field.SetPlaceholder(&hint);
  return field;
}

// The frame counter at the top and the console at the bottom left, both on plates, both hidden.
void Overlays(RectTransform& root, game::CheatManager& cheats) {
  RectTransform& counter =
      kit::Place("frame counter", root, {0.5f, 1}, kCounter, {kCounterShift, -kMargin - kCounter.y / 2});
  // The plate only backs the number and must not catch taps meant for what lies under it.
  kit::Rounded(counter, theme::kPlate, kCounter.y / 2).SetRaycastTarget(false);
  engine::Text& rate = kit::Label(counter, "", theme::kTextSmall, theme::kWhite);
  counter.GetNode().AddComponent<game::FrameCounter>([&](game::FrameCounter& f) { f.label = rate; });
  counter.GetNode().SetActive(false);
  RectTransform& console = kit::Place("console", root, {0, 0}, kConsole, {kMargin, kMargin}, {0, 0});
  kit::Rounded(console, theme::kPlate, theme::kRadiusSmall).SetRaycastTarget(false);
  RectTransform& inner = kit::Stretch("lines", console, theme::kSpace3);
  engine::Text& lines = kit::Label(inner, "", theme::kTextSmall, theme::kWhite, engine::TextAnchor::LowerLeft);
  lines.SetRaycastTarget(false);
  console.GetNode().AddComponent<game::LogConsole>([&](game::LogConsole& c) { c.label = lines; });
  console.GetNode().SetActive(false);
  cheats.fps = counter.GetNode();
  cheats.console = console.GetNode();
}
}  // namespace

// Needs the permanent UI root, the cheat manager and the settings panel's button to be set
// already, as all three are used at once. The overlays are made before the card, so the card comes
// later among the root's children.
void BuildDeveloperPanel(game::SceneReferences& refs, game::UIManager& ui, game::SettingManager& settings) {
  auto& root = static_cast<RectTransform&>(ui.consistentUI->GetTransform());
  Overlays(root, *refs.cheatManager);
  // These two small rectangles have no graphic and serve only as positions for the CheatPanel: one
  // at the middle of the screen, where the card stands, the other near the top right corner.
  RectTransform& shown = kit::Place("developer shown", root, {0.5f, 0.5f}, Vec2(10));
  RectTransform& hidden = kit::Place("developer hidden", root, {1, 1}, Vec2(10), {-kMargin - 48, -kMargin - 48});
  RectTransform& card = kit::Card("developer panel", root, {0.5f, 0.5f}, kCard, theme::kCard);
  card.GetNode().AddComponent<engine::CanvasGroup>();
  RectTransform& title = kit::Place("title", card, {0.5f, 1}, {600, 88}, {0, -72});
  hud::LocalLabel(title, "Dialogs", "cheatTitle", theme::kTitle, theme::kCharcoal)
      .SetFontStyle(engine::FontStyle::Bold);

  // Exactly two cells and one gap wide. The seven listed actions and the pay button fill four
  // rows, 4 * 88 + 3 * 12 = 388 high, within the 440 given; a fifth row would need 488 and so more
  // room.
  RectTransform& cells =
      kit::Place("actions", card, {0.5f, 1}, {2 * kCellSize.x + theme::kSpace3, 440}, {0, -140}, {0.5f, 1});
  auto& grid = cells.GetNode().AddComponent<engine::GridLayout>();
  grid.SetCellSize(kCellSize);
  grid.SetSpacing({theme::kSpace3, 12});
  grid.SetConstraint(engine::GridConstraint::FixedColumnCount, 2);
  auto& panel = card.GetNode().AddComponent<game::CheatPanel>([&](game::CheatPanel& p) {
    p.hidePos = hidden;
    p.showPos = shown;
  });
  for (const Action& action : kActions)
    Pill(cells, action.key, theme::kPaper, theme::kCharcoal).onClick.AddPersistent(panel, action.method);
  // Made outside the loop because it has its own colours and the panel also needs its node.
  engine::Button& pay = Pill(cells, "cheatPay", theme::kCoral, theme::kWhite);
  pay.onClick.AddPersistent(panel, "CheatPay");
  panel.cheatpay = pay.GetNode();

  panel.input = DayField(card);
  engine::Button& set = kit::PillButton("set day", card, {0.5f, 0}, kCellSize, "", theme::kTeal, theme::kWhite,
                                        {kCellSize.x / 2 + theme::kSpace2, kDayRow});
  hud::Localize(set, "Dialogs", "cheatSetDay");
  set.onClick.AddPersistent(panel, "SetTime");
  engine::Button& close = kit::PillButton("close", card, {0.5f, 0}, {360, theme::kTouch}, "", theme::kTeal,
                                          theme::kWhite, {0, theme::kSpace6 + theme::kTouch / 2});
  hud::Localize(close, "Dialogs", "cheatClose");
  close.onClick.AddPersistent(panel, "Close");
  card.GetNode().SetActive(false);

  // The settings button's node must carry a Button, since the result is used without a check.
  auto* open = settings.cheatBtn->GetComponent<engine::Button>();
  // The listener runs long after this function has returned, so it keeps its own Ref by value. It
  // only shows the card; hiding it again is left to the panel's Close.
  engine::Ref<engine::Node> cardNode(card.GetNode());
  open->onClick.AddListener(engine::Callback<>::Function(open, [cardNode] { cardNode->SetActive(true); }));
}

}  // namespace content
