// The screens of a session's start: the loading screen, the language picker, the
// greeting, the look and walk tips and the overlay that hands the game over to the
// first task, with the introduction that runs them.

#include "content/Introduction.h"

#include <vector>

#include "content/HudParts.h"
#include "content/Theme.h"
#include "content/TutorialFrame.h"
#include "content/UiKit.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/player/InputManager.h"
#include "game/session/LanguagePanel.h"
#include "game/session/LoadingPanel.h"
#include "game/shopname/ChangeStoreName.h"
#include "game/store/SceneReferences.h"
#include "game/tutorials/ControlsTutorial.h"

namespace content {
namespace {
using engine::RectTransform;
using engine::Vec2;

// Sorting orders of the canvases: the tips have the lowest, the dialogs rank above them and the
// loading screen has the highest, so a new screen needs a number that keeps this ranking.
constexpr int kTipOrder = 30;
constexpr int kDialogOrder = 45;
constexpr int kLoadingOrder = 90;
constexpr Vec2 kDialog{1000, 600};
constexpr Vec2 kTip{900, 150};
constexpr Vec2 kWideButton{460, theme::kTouch};
constexpr float kLanguageGap = 130;
// Seconds of the loading screen at each start.
constexpr float kLoadSeconds = 3;

RectTransform& Screen(const char* name, int order) {
  engine::Node& node = engine::Node::Create<RectTransform>(name);
  node.AddComponent<engine::CanvasScaler>();
  node.AddComponent<engine::Canvas>().SetSortingOrder(order);
  return static_cast<RectTransform&>(node.GetTransform());
}

// Places a localised text from the top centre of its parent, so `at` takes a negative y to go
// down. Best fit lets the size shrink from `textSize` to the small text size when a translation is
// long.
engine::Text& Words(RectTransform& parent, const char* name, const char* key, Vec2 size, Vec2 at, float textSize) {
  RectTransform& rect = kit::Place(name, parent, {0.5f, 1}, size, at);
  engine::Text& text = hud::LocalLabel(rect, "Tutorial", key, textSize, theme::kCharcoal);
  text.SetBestFit(true, theme::kTextSmall, textSize);
  return text;
}

// Places its button from the bottom centre of the card, so a positive y goes up. The label starts
// empty because Localize ties it to the key.
engine::Button& Pill(RectTransform& card, const char* name, const char* key, const engine::Color& plate, Vec2 at) {
  engine::Button& button = kit::PillButton(name, card, {0.5f, 0}, kWideButton, "", plate, theme::kWhite, at);
  hud::Localize(button, "Tutorial", key);
  return button;
}

game::LoadingPanel& BuildLoading() {
  RectTransform& root = Screen("loading screen", kLoadingOrder);
  kit::Fill(root, theme::kTeal);
  RectTransform& title = kit::Place("title", root, {0.5f, 0.55f}, {1200, 160});
  engine::Text& name = kit::Label(title, "Hemline", theme::kTitle * 2, theme::kWhite);
  name.SetFontStyle(engine::FontStyle::Bold);
  RectTransform& wait = kit::Place("wait", root, {0.5f, 0.4f}, {1200, 80});
  hud::LocalLabel(wait, "Tutorial", "loading", theme::kText, theme::kWhite);
  RectTransform& version = kit::Place("version", root, {0.5f, 0}, {1200, 60}, {0, 60});
  engine::Text& versionText = kit::Label(version, "", theme::kTextSmall, theme::kWhite);
  return root.GetNode().AddComponent<game::LoadingPanel>([&](game::LoadingPanel& p) {
    p.loadTime = kLoadSeconds;
    p.version = versionText;
  });
}

// A language's button. The chosen one is marked at once, since the texts around it
// change only once its tables are loaded.
struct LanguageChoice {
  engine::Ref<engine::Image> plate;
  engine::Ref<engine::Text> name;
};

// Colours every choice anew, so the earlier mark goes without being remembered. An index outside
// the list marks none, and a plate or name that no longer exists is skipped.
void MarkLanguage(const std::vector<LanguageChoice>& choices, int chosen) {
  for (size_t i = 0; i < choices.size(); ++i) {
    bool marked = static_cast<int>(i) == chosen;
    if (engine::Image* plate = choices[i].plate.TryGet()) plate->SetColor(marked ? theme::kTealLight : theme::kPaper);
    if (engine::Text* name = choices[i].name.TryGet()) name->SetColor(marked ? theme::kWhite : theme::kCharcoal);
  }
}

engine::Node& BuildLanguagePicker() {
  RectTransform& root = Screen("language picker", kDialogOrder);
  kit::Fill(root, theme::kBackdrop);
  const auto& locales = engine::localization::Locales();
  // With three languages the card is 320 + 3 * 130 = 710 high and the buttons sit at -200, -330
  // and -460 from its top, which leaves the foot of the card for the done button.
  float height = 320 + kLanguageGap * static_cast<float>(locales.size());
  RectTransform& card = kit::Card("card", root, {0.5f, 0.5f}, {kDialog.x, height}, theme::kCard);
  Words(card, "title", "languageTitle", {860, 96}, {0, -90}, theme::kTitle).SetFontStyle(engine::FontStyle::Bold);
  auto& panel = root.GetNode().AddComponent<game::LanguagePanel>();
  engine::Ref<game::LanguagePanel> ref(panel);
  // Both lists are filled before a listener is added: each listener takes a copy of `choices`, and
  // a copy made within the first loop would lack the later languages.
  std::vector<LanguageChoice> choices;
  std::vector<engine::Button*> buttons;
  for (size_t i = 0; i < locales.size(); ++i) {
    float y = -200 - kLanguageGap * static_cast<float>(i);
    RectTransform& pill = kit::Card("language " + locales[i].code, card, {0.5f, 1}, kWideButton, theme::kPaper, {0, y},
                                    kWideButton.y / 2);
    engine::Text& name = kit::Label(pill, locales[i].name, theme::kText, theme::kCharcoal,
                                    engine::TextAnchor::MiddleCenter, theme::kSpace2);
    name.SetFontStyle(engine::FontStyle::Bold);
    choices.push_back({kit::PlateOf(pill), name});
    buttons.push_back(&kit::MakeButton(pill, kit::PlateOf(pill)));
  }
  MarkLanguage(choices, engine::localization::SelectedIndex());
  for (size_t i = 0; i < choices.size(); ++i) {
    int index = static_cast<int>(i);
    // The listener holds its own copies of the refs and the index, since the local lists are gone
    // by the time of a tap.
    buttons[i]->onClick.AddListener(engine::Callback<>::Function(&panel, [ref, choices, index] {
      MarkLanguage(choices, index);
      ref->SetLanguage(index);
    }));
  }
  engine::Button& done = Pill(card, "done", "languageDone", theme::kTeal, {0, 40 + kWideButton.y / 2});
  done.onClick.AddListener(engine::Callback<>::Function(&panel, [ref] { ref->Close(); }));
  root.GetNode().SetActive(false);
  return root.GetNode();
}

// Needs the introduction to exist already, because the button reports to its GreetingDone. The
// listener itself hides nothing.
engine::Node& BuildGreeting(game::ControlsTutorial& intro) {
  RectTransform& root = Screen("greeting", kDialogOrder);
  kit::Fill(root, theme::kBackdrop);
  RectTransform& card = kit::Card("card", root, {0.5f, 0.5f}, kDialog, theme::kCard);
  Words(card, "title", "greetingTitle", {880, 100}, {0, -100}, theme::kTitle).SetFontStyle(engine::FontStyle::Bold);
  Words(card, "text", "greetingText", {860, 200}, {0, -260}, theme::kText);
  engine::Button& go = Pill(card, "go", "greetingButton", theme::kCoral, {0, 60 + kWideButton.y / 2});
  engine::Ref<game::ControlsTutorial> ref(intro);
  go.onClick.AddListener(engine::Callback<>::Function(&intro, [ref] { ref->GreetingDone(); }));
  root.GetNode().SetActive(false);
  return root.GetNode();
}

// A tip on a plate over the bottom of the screen, which takes no taps.
engine::Node& BuildTip(RectTransform& parent, const char* name, const char* key, const char* glyph) {
  RectTransform& card = kit::Card(name, parent, {0.5f, 0}, kTip, theme::kCard, {0, 320});
  // The plate, the icon and the words each have to give up raycasts: one left on would catch
  // touches that the player needs for looking and walking while the tip shows.
  kit::PlateOf(card).SetRaycastTarget(false);
  RectTransform& icon = kit::Place("icon", card, {0, 0.5f}, {theme::kTouch, theme::kTouch}, {90, 0});
  kit::Icon(icon, glyph, theme::kTouch * 0.8f, theme::kTeal).SetRaycastTarget(false);
  // The words get 900 - 186 = 714 units of width and are moved 61 to the right of the card's
  // centre, which keeps the left end free for the icon.
  RectTransform& words = kit::Place("words", card, {0.5f, 0.5f}, {kTip.x - 186, kTip.y - 20}, {61, 0});
  engine::Text& text = hud::LocalLabel(words, "Tutorial", key, theme::kText, theme::kCharcoal);
  text.SetBestFit(true, theme::kTextSmall, theme::kText);
  text.SetRaycastTarget(false);
  card.GetNode().SetActive(false);
  return card.GetNode();
}

// The tap that lets the first task begin: it lifts the input gate that the introduction set.
engine::Node& BuildStartOverlay(RectTransform& parent, game::InputManager& input) {
  RectTransform& root = kit::Stretch("tutorial overlay", parent);
  engine::Image& shade = kit::Fill(root, theme::kBackdrop);
  // The whole shade is the button, so a tap anywhere counts; the card and its words give up
  // raycasts so that a tap on them reaches the shade too.
  engine::Button& tap = kit::MakeButton(root, shade);
  RectTransform& card = kit::Card("card", root, {0.5f, 0.5f}, {900, 200}, theme::kCard);
  kit::PlateOf(card).SetRaycastTarget(false);
  engine::Text& words = hud::LocalLabel(card, "Tutorial", "startTip", theme::kText, theme::kCharcoal);
  words.SetBestFit(true, theme::kTextSmall, theme::kText);
  words.SetRaycastTarget(false);
  engine::Ref<game::InputManager> gate(input);
  engine::Ref<engine::Node> node(root.GetNode());
  tap.onClick.AddListener(engine::Callback<>::Function(&input, [gate, node] {
    // Passing false ends the block on input. The overlay then hides itself, so it takes no second
    // tap until something shows it anew.
    gate->DisableInput(false);
    node->SetActive(false);
  }));
  root.GetNode().SetActive(false);
  return root.GetNode();
}

engine::Node& BuildBorder(RectTransform& parent) {
  RectTransform& root = kit::Stretch("tutorial border", parent);
  constexpr float kEdge = 10;
  // Strips for the top, bottom, left and right edges; their generous lengths, 4000 and 3000 units,
  // leave room for wide and tall screens. The first entry names std::pair because the list's
  // element type is deduced from it.
  for (auto [anchor, size] : {std::pair{Vec2{0.5f, 1}, Vec2{4000, kEdge}},
                              {Vec2{0.5f, 0}, Vec2{4000, kEdge}},
                              {Vec2{0, 0.5f}, Vec2{kEdge, 3000}},
                              {Vec2{1, 0.5f}, Vec2{kEdge, 3000}}})
    kit::Fill(kit::Place("edge", root, anchor, size), theme::kCoral).SetRaycastTarget(false);
  root.GetNode().SetActive(false);
  return root.GetNode();
}
}  // namespace

// Wires the screens together through the fields of ControlsTutorial. `refs` must already hold the
// objective manager and, if there is one, the store name's component, since both are read here.
void BuildIntroduction(game::SceneReferences& refs, game::InputManager& input) {
  refs.loadingPanel = BuildLoading();
  engine::Node& language = BuildLanguagePicker();
  // The tips, the border and the start overlay share this one canvas; the overlay is added last,
  // after the tips and the border that it has to cover.
  RectTransform& tips = Screen("tutorial tips", kTipOrder);
  engine::Node& intro = engine::Node::Create("introduction");
  auto& controls = intro.AddComponent<game::ControlsTutorial>();
  controls.pn_Language = language;
  controls.greeting = BuildGreeting(controls);
  controls.lookTut = BuildTip(tips, "look tip", "lookTip", theme::kIconLook);
  controls.moveTut = BuildTip(tips, "walk tip", "moveTip", theme::kIconHand);
  controls.tutorialBorder = BuildBorder(tips);
  controls.tutorialBorder->AddComponent<TutorialFrame>([&](TutorialFrame& f) { f.chain = refs.objectiveManager; });
  controls.tutorialForce = BuildStartOverlay(tips, input);
  // The renaming step is optional: without the component the field keeps its default.
  if (refs.changeStoreName) controls.changeStoreName = refs.changeStoreName->GetNode();
}

}  // namespace content
