// The panel shown beside an interaction button's one-time tip: what the button does,
// and a button that closes the tip without pressing it.

#include "content/HudParts.h"
#include "content/Theme.h"
#include "content/UiKit.h"
#include "game/hud/InteractionButton.h"
#include "game/hud/UIManager.h"
#include "game/tutorials/InteractionTutorial.h"

namespace content::hud {
namespace {
using engine::RectTransform;
using engine::Vec2;

// In the left column under the objective card: clear of the buttons, of the count of the box in
// hand (the place tip shows while a box is held) and of the joystick, from 4:3 to 21:9.
constexpr Vec2 kCard{kLeftColumnRight - 40, 150};
constexpr Vec2 kCardAt{40 + kCard.x / 2, -kObjectiveCardBottom - theme::kSpace2 - kCard.y / 2};
constexpr Vec2 kSkip{220, theme::kTouch};
constexpr Vec2 kWords{kCard.x - kSkip.x - 3 * theme::kSpace3, kCard.y - theme::kSpace3};

// Shows the line of the tip that is open: the set-price tip's, or else the place tip's.
class TipWords : public engine::Component {
 public:
  engine::Ref<game::InteractionTutorial> panel;
  engine::Ref<engine::Node> place, setPrice;

 protected:
  void Enabled() override {
    const game::InteractionButton* button = panel ? panel->button.TryGet() : nullptr;
    bool pricing = button && button->functionKey == "Set Price";
    if (engine::Node* words = place.TryGet()) words->SetActive(!pricing);
    if (engine::Node* words = setPrice.TryGet()) words->SetActive(pricing);
  }

 private:
  ENGINE_CLASS(TipWords, engine::Component, (panel, place, setPrice), (), ())
};

engine::Node& Line(RectTransform& card, const char* key) {
  RectTransform& rect = kit::Place(key, card, {0, 0.5f}, kWords, {theme::kSpace3, 0}, {0, 0.5f});
  engine::Text& text =
      LocalLabel(rect, "Tutorial", key, theme::kText, theme::kCharcoal, engine::TextAnchor::MiddleLeft);
  text.SetBestFit(true, theme::kTextSmall, theme::kText);
  text.SetRaycastTarget(false);
  return rect.GetNode();
}
}  // namespace

void BuildInteractionTip(RectTransform& consistent, game::UIManager& ui) {
  RectTransform& card = kit::Card("interaction tip", consistent, {0, 1}, kCard, theme::kCard, kCardAt);
  engine::Node& place = Line(card, "tipPlace");
  engine::Node& setPrice = Line(card, "tipSetPrice");
  engine::Button& skip = kit::PillButton("skip", card, {1, 0.5f}, kSkip, "", theme::kTeal, theme::kWhite,
                                         {-theme::kSpace3 - kSkip.x / 2, 0});
  Localize(skip, "Tutorial", "tipSkip");
  auto& panel = card.GetNode().AddComponent<game::InteractionTutorial>();
  card.GetNode().AddComponent<TipWords>([&](TipWords& words) {
    words.panel = panel;
    words.place = place;
    words.setPrice = setPrice;
  });
  skip.onClick.AddPersistent(panel, "Skip");
  ui.interactionTutorialPanel = panel;
  card.GetNode().SetActive(false);
}

}  // namespace content::hud
