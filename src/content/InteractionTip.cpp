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

constexpr Vec2 kCard{900, 230};
constexpr float kCardRise = 320;  // over the joystick and the row of interaction buttons
constexpr Vec2 kWords{840, 110};
constexpr Vec2 kSkip{360, theme::kTouch};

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
  RectTransform& rect = kit::Place(key, card, {0.5f, 1}, kWords, {0, -theme::kSpace3 - kWords.y / 2});
  engine::Text& text = LocalLabel(rect, "Tutorial", key, theme::kText, theme::kCharcoal);
  text.SetBestFit(true, theme::kTextSmall, theme::kText);
  text.SetRaycastTarget(false);
  return rect.GetNode();
}
}  // namespace

void BuildInteractionTip(RectTransform& consistent, game::UIManager& ui) {
  RectTransform& card = kit::Card("interaction tip", consistent, {0.5f, 0}, kCard, theme::kCard, {0, kCardRise});
  engine::Node& place = Line(card, "tipPlace");
  engine::Node& setPrice = Line(card, "tipSetPrice");
  engine::Button& skip = kit::PillButton("skip", card, {0.5f, 0}, kSkip, "", theme::kTeal, theme::kWhite,
                                         {0, theme::kSpace3 + kSkip.y / 2});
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
