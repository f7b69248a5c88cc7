// The store-name dialog over the game: a text field, the free or the rewarded
// confirm, the hint of where to rename later, and a cross that leaves it as it was.

#include "content/Finishes.h"
#include "content/HudParts.h"
#include "content/Theme.h"
#include "content/UiKit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextField.h"
#include "game/hud/UIMotion.h"
#include "game/shopname/ChangeStoreName.h"

namespace content {
namespace {
using engine::RectTransform;
using engine::Vec2;

constexpr int kSortingOrder = 40;
constexpr Vec2 kCard{980, 560};
constexpr Vec2 kField{820, 112};
constexpr Vec2 kConfirm{420, theme::kTouch};
constexpr float kFadeSeconds = 0.25f;

// The size passed in is the upper limit: best fit may shrink the words as far as
// theme::kTextSmall, so a longer translation can still fit its box. Pass no size below that floor.
engine::Text& Words(RectTransform& rect, const char* key, float size, const engine::Color& color) {
  engine::Text& text = hud::LocalLabel(rect, "Dialogs", key, size, color);
  text.SetBestFit(true, theme::kTextSmall, size);
  return text;
}

engine::TextField& NameField(RectTransform& card) {
  RectTransform& box = kit::Place("name", card, {0.5f, 1}, kField, {0, -220});
  engine::Image& plate = kit::Rounded(box, theme::kPaper, theme::kRadiusSmall);
  // Text, placeholder and caret all sit in this inset box. The offsets run inwards from each edge,
  // which is why the right one is negative.
  RectTransform& inner = kit::Stretch("text", box);
  inner.SetOffsetMin({theme::kSpace4, 0});
  inner.SetOffsetMax({-theme::kSpace4, 0});
  engine::Text& text = kit::Label(inner, "", theme::kTextLarge, theme::kCharcoal, engine::TextAnchor::MiddleLeft);
  // The player's own typing is shown here, so tags typed into a name appear as plain characters
  // instead of being read as markup.
  text.SetRichText(false);
  text.SetBestFit(true, theme::kTextSmall, theme::kTextLarge);
  engine::Text& placeholder = Words(inner, "namePlaceholder", theme::kTextLarge, theme::kMuted);
  placeholder.SetAlignment(engine::TextAnchor::MiddleLeft);
  RectTransform& caret = kit::Place("caret", inner, {0, 0.5f}, {4, 56});
  engine::Image& caretImage = kit::Fill(caret, theme::kTeal);
  // The caret lies over the plate; if it took raycasts, a tap on it would not land on the field's
  // own graphic.
  caretImage.SetRaycastTarget(false);
  auto& field = box.GetNode().AddComponent<engine::TextField>();
  field.SetTargetGraphic(&plate);
  field.SetTextComponent(&text);
  field.SetPlaceholder(&placeholder);
  field.SetCaret(&caretImage);
  return field;
}

engine::Button& Confirm(RectTransform& card, const char* key, const engine::Color& plate, const char* glyph) {
  // The key serves both as the node's name and as the entry in the "Dialogs" table. The pill is
  // placed by its centre, so half its height is added to leave 56 units between its lower edge and
  // the card's.
  kit::LabelledButton confirm =
      kit::IconPill(key, card, {0.5f, 0}, kConfirm, glyph, plate, theme::kWhite, {0, 56 + kConfirm.y / 2});
  hud::Localize(confirm.label, "Dialogs", key);
  return confirm.button;
}
}  // namespace

game::ChangeStoreName& BuildNameDialog() {
  engine::Node& node = engine::Node::Create<RectTransform>("name dialog");
  node.AddComponent<engine::CanvasScaler>();
  node.AddComponent<engine::Canvas>().SetSortingOrder(kSortingOrder);
  // The cast holds because the node was created with a RectTransform as its transform.
  auto& root = static_cast<RectTransform&>(node.GetTransform());
  kit::Fill(root, theme::kBackdrop);
  RectTransform& card = kit::Card("card", root, {0.5f, 0.5f}, kCard, theme::kCard);
  RectTransform& title = kit::Place("title", card, {0.5f, 1}, {760, 96}, {0, -96});
  Words(title, "nameTitle", theme::kTitle, theme::kCharcoal).SetFontStyle(engine::FontStyle::Bold);
  engine::TextField& field = NameField(card);
  RectTransform& hint = kit::Place("hint", card, {0.5f, 1}, {820, 60}, {0, -316});
  Words(hint, "nameHint", theme::kText, theme::kMuted);
  // Both confirms get the same place and size, so they cover each other and just one should be
  // active at a time; the dialog component is given both nodes.
  engine::Button& free = Confirm(card, "nameConfirm", theme::kTeal, theme::kIconCheck);
  engine::Button& rewarded = Confirm(card, "nameConfirmAd", theme::kGold, theme::kIconPlayAd);
  engine::Button& close =
      kit::IconButton("close", card, {1, 1}, theme::kTouch, theme::kIconCloseCross, theme::kPaper, theme::kCharcoal,
                      {-theme::kSpace4 - theme::kTouch / 2, -theme::kSpace4 - theme::kTouch / 2});
  node.AddComponent<game::UIFadeUp>([](game::UIFadeUp& f) {
    f.time = kFadeSeconds;
    f.ignoreTimescale = true;
  });
  auto& dialog = node.AddComponent<game::ChangeStoreName>([&](game::ChangeStoreName& d) {
    d.storeNameInput = field;
    d.confirmNormal = free.GetNode();
    d.confirmRW = rewarded.GetNode();
  });
  // The listeners outlive this function, so each captures this reference by value. The flag given
  // to Confirm tells the rewarded button from the free one.
  engine::Ref<game::ChangeStoreName> ref(dialog);
  free.onClick.AddListener(engine::Callback<>::Function(&dialog, [ref] { ref->Confirm(false); }));
  rewarded.onClick.AddListener(engine::Callback<>::Function(&dialog, [ref] { ref->Confirm(true); }));
  close.onClick.AddListener(engine::Callback<>::Function(&dialog, [ref] { ref->Dismiss(); }));
  // Hidden last, once everything is wired: the caller receives an inactive dialog and has to
  // activate its node to show it.
  node.SetActive(false);
  return dialog;
}

}  // namespace content
