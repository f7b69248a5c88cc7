// The rate-us dialog over the game: the title and its words, five stars, a text box
// with the submit button, then the thank-you mark and the OK button.

#include "content/Gifts.h"
#include "content/HudParts.h"
#include "content/Theme.h"
#include "content/UiKit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextField.h"
#include "game/hud/RateBox.h"
#include "game/hud/StarBox.h"
#include "game/hud/UIManager.h"

namespace content {
namespace {
using engine::RectTransform;
using engine::Vec2;

// Canvases with a lower sorting order are drawn beneath the dialog.
constexpr int kSortingOrder = 45;
constexpr float kWidth = 920;
// The small card ends a margin below the stars; the big one a margin below the submit button.
constexpr float kSmallHeight = 420;
constexpr float kBigHeight = 700;
constexpr int kStars = 5;
constexpr float kStar = 112;
// Smaller than the star's cell of 112, which leaves some air round the glyph.
constexpr float kStarGlyph = 96;
constexpr Vec2 kTextBox{760, 120};
constexpr Vec2 kAction{360, theme::kTouch};
constexpr float kThanks = 120;
constexpr engine::Color kStarOff = engine::Color::Hex(0xDCD3C4);

// A label whose node carries the canvas group that its word changes fade.
engine::Text& FadingLabel(RectTransform& card, const char* name, float top, Vec2 size, float textSize,
                          const engine::Color& color) {
  // The top is a distance down from the card's upper edge. It is negated because y grows upwards.
  RectTransform& rect = kit::Place(name, card, {0.5f, 1}, size, {0, -top});
  engine::Text& text = kit::Label(rect, "", textSize, color);
  text.GetNode().AddComponent<engine::CanvasGroup>();
  text.SetBestFit(true, theme::kTextSmall, textSize);
  return text;
}

game::StarBox& Stars(RectTransform& card) {
  // Five cells and the four gaps between them.
  float width = kStars * kStar + (kStars - 1) * theme::kSpace2;
  RectTransform& row = kit::Place("stars", card, {0.5f, 1}, {width, kStar}, {0, -300});
  row.GetNode().AddComponent<engine::CanvasGroup>();
  auto& box = row.GetNode().AddComponent<game::StarBox>([](game::StarBox& b) {
    b.on = theme::kGold;
    b.off = kStarOff;
  });
  for (int i = 0; i < kStars; ++i) {
    // The star's centre measured from the middle of the row. For i = 2 the terms cancel to 0
    // whatever the gap is, so the third star sits exactly in the middle, with two on either side.
    float x = kStar / 2 + static_cast<float>(i) * (kStar + theme::kSpace2) - width / 2;
    RectTransform& spot = kit::Place("star", row, {0.5f, 0.5f}, Vec2(kStar), {x, 0});
    engine::Text& glyph = kit::Icon(spot, theme::kIconStar, kStarGlyph, kStarOff);
    // The glyph is the button's graphic, so it has to take raycasts for the star to be tapped.
    glyph.SetRaycastTarget(true);
    engine::Button& tap = kit::MakeButton(spot, glyph);
    auto& star = spot.GetNode().AddComponent<game::StarRate>([&](game::StarRate& s) { s.image = glyph; });
    // Stars are added from left to right, so index i in the list belongs to the rating i + 1.
    box.stars.emplace_back(star);
    engine::Ref<game::StarBox> ref(box);
    // The listener outlives this function, so it holds a Ref to the box and its own copy of i.
    // Ratings passed on run from 1 to 5.
    tap.onClick.AddListener(engine::Callback<>::Function(&box, [ref, i] { ref->SetStar(i + 1); }));
  }
  return box;
}

RectTransform& TextBox(RectTransform& card) {
  // At 440 below the card's top the box would fall outside the small card, which is only 420 high,
  // so it is left inactive at the end.
  RectTransform& box = kit::Place("text box", card, {0.5f, 1}, kTextBox, {0, -440});
  box.GetNode().AddComponent<engine::CanvasGroup>();
  engine::Image& plate = kit::Rounded(box, theme::kPaper, theme::kRadiusSmall);
  RectTransform& inner = kit::Stretch("text", box, theme::kSpace3);
  engine::Text& text = kit::Label(inner, "", theme::kText, theme::kCharcoal, engine::TextAnchor::UpperLeft);
  // What the player types is shown as typed: markup in it is not interpreted as formatting.
  text.SetRichText(false);
  engine::Text& hint =
      hud::LocalLabel(inner, "Dialogs", "rateTextHint", theme::kText, theme::kMuted, engine::TextAnchor::UpperLeft);
  auto& field = box.GetNode().AddComponent<engine::TextField>();
  field.SetTargetGraphic(&plate);
  field.SetTextComponent(&text);
  field.SetPlaceholder(&hint);
  box.GetNode().SetActive(false);
  return box;
}

// The key serves both as the node's name and as the entry in the Dialogs table. Both buttons get
// the same place, so they start inactive and only one should be shown at a time. They are anchored
// to the card's bottom edge and so move with it when its height changes.
engine::Button& Action(RectTransform& card, const char* key, const engine::Color& plate) {
  engine::Button& button =
      kit::PillButton(key, card, {0.5f, 0}, kAction, "", plate, theme::kWhite, {0, theme::kSpace6 + kAction.y / 2});
  hud::Localize(button, "Dialogs", key);
  button.GetNode().SetActive(false);
  return button;
}
}  // namespace

void BuildRateDialog(game::UIManager& ui) {
  engine::Node& node = engine::Node::Create<RectTransform>("rate dialog");
  node.AddComponent<engine::CanvasScaler>();
  node.AddComponent<engine::Canvas>().SetSortingOrder(kSortingOrder);
  auto& root = static_cast<RectTransform&>(node.GetTransform());
  RectTransform& panel = kit::Stretch("panel", root);
  // The group sits on the panel, above both the backdrop and the card, so its alpha fades the
  // whole dialog at once.
  auto& group = panel.GetNode().AddComponent<engine::CanvasGroup>();
  kit::Fill(panel, theme::kBackdrop);
  // Built at the small height, the same value RateBox receives below as smallBoxHeight. The two
  // have to agree.
  RectTransform& card = kit::Card("card", panel, {0.5f, 0.5f}, {kWidth, kSmallHeight}, theme::kCard);
  engine::Text& title = FadingLabel(card, "title", 96, {kWidth - 2 * theme::kSpace6, 88}, theme::kTitle, theme::kTeal);
  title.SetFontStyle(engine::FontStyle::Bold);
  engine::Text& des = FadingLabel(card, "des", 188, {kWidth - 2 * theme::kSpace6, 72}, theme::kText, theme::kCharcoal);
  game::StarBox& stars = Stars(card);
  RectTransform& textBox = TextBox(card);
  RectTransform& thanks = kit::Place("thanks", card, {0.5f, 1}, Vec2(kThanks), {0, -390});
  engine::Image& thanksImage = kit::Rounded(thanks, theme::kCoral, kThanks / 2);
  kit::Icon(thanks, theme::kIconCheck, kThanks * 0.6f, theme::kWhite);
  // The mark starts fully transparent as well as inactive, so activating it does not show the
  // coral disc until its alpha is raised.
  thanksImage.SetColor(theme::kCoral.WithAlpha(0));
  thanks.GetNode().SetActive(false);
  engine::Button& submit = Action(card, "rateSubmit", theme::kTeal);
  engine::Button& ok = Action(card, "rateOk", theme::kCoral);
  // RateBox gets references to the parts made above, so it has to be added after them.
  auto& box = card.GetNode().AddComponent<game::RateBox>([&](game::RateBox& r) {
    r.panel = group;
    r.starBox = stars;
    r.textBox = textBox.GetNode();
    r.submitbtn = submit.GetNode();
    r.okBtn = ok.GetNode();
    r.des = des;
    r.title = title;
    r.bigBoxHeight = kBigHeight;
    r.smallBoxHeight = kSmallHeight;
    r.thanksImage = thanksImage;
  });
  // The handlers are given as strings, so renaming Submit or OK in RateBox means changing them
  // here as well.
  submit.onClick.AddPersistent(box, "Submit");
  ok.onClick.AddPersistent(box, "OK");
  ui.rateBox = box;
  // Only the panel is switched off, while the canvas node stays active. RateBox sits below the
  // panel and is therefore inactive too, which is why the UI manager is given a reference to it.
  panel.GetNode().SetActive(false);
}

}  // namespace content
