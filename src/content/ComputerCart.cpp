// The cart over the shop page: its lines with their steppers, the total, and the
// buttons that empty it and buy it; and the discount voucher that a purchase may offer.

#include "content/ComputerParts.h"
#include "content/Theme.h"
#include "content/UiKit.h"
#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "game/computer/StorePanel.h"

namespace content::pc {
namespace {
using engine::RectTransform;
using engine::Vec2;

constexpr Vec2 kCartSize{1200, 900};
constexpr Vec2 kLineSize{1120, 128};
constexpr Vec2 kVoucherSize{860, 760};
constexpr Vec2 kFootButton{280, theme::kTouch};

// A full-page layer with a dimmed backdrop that keeps taps off the page below.
RectTransform& Layer(const char* name, RectTransform& page, engine::CanvasGroup*& group) {
  RectTransform& layer = kit::Stretch(name, page);
  kit::Fill(layer, theme::kBackdrop);
  // The group goes out through the reference parameter, and the callers store it in the shop as
  // its cart or voucher.
  group = &layer.GetNode().AddComponent<engine::CanvasGroup>();
  return layer;
}

// The label starts empty, for the amounts that are filled in later. Best fit shrinks long values
// from size down to kTextSmall; a caller that passes kTextSmall itself, as the unit price does,
// gets a fixed size because both bounds are equal.
engine::Text& Value(RectTransform& rect, float size, const engine::Color& color, engine::TextAnchor align) {
  engine::Text& text = kit::Label(rect, "", size, color, align);
  text.SetFontStyle(engine::FontStyle::Bold);
  text.SetBestFit(true, theme::kTextSmall, size);
  return text;
}

// Builds one cart line under a template node, and CartPanel gives the result to the shop as
// orderUIPrefab. The text fields, picture and buttons are all tied to the OrderUI on the line
// itself, so the line holds everything it needs.
game::OrderUI& LineTemplate() {
  engine::Node& root = engine::World::Current().CreateTemplate("OrderUI");
  RectTransform& line = kit::Place("cart line", root.GetTransform(), {0.5f, 0.5f}, kLineSize);
  line.GetNode().AddComponent<engine::LayoutElement>().SetPreferredSize(kLineSize);
  // The plate takes no raycasts, so a press on a bare part of the line passes to the scroll view
  // behind it.
  kit::Rounded(line, theme::kScreenGround, theme::kRadiusSmall).SetRaycastTarget(false);
  auto& ui = line.GetNode().AddComponent<game::OrderUI>();
  RectTransform& picture = kit::Place("icon", line, {0, 0.5f}, {104, 104}, {12, 0}, {0, 0.5f});
  engine::Image& icon = kit::Fill(picture, theme::kWhite);
  icon.SetPreserveAspect(true);
  icon.SetRaycastTarget(false);
  RectTransform& name = kit::Place("name", line, {0, 1}, {350, 60}, {136, -10}, {0, 1});
  ui.productName = Value(name, theme::kText, theme::kScreenInk, engine::TextAnchor::MiddleLeft);
  RectTransform& unit = kit::Place("unit", line, {0, 0}, {200, 48}, {136, 12}, {0, 0});
  Words(unit, "Pc", "unitPrice", theme::kTextSmall, theme::kScreenMuted, engine::TextAnchor::MiddleLeft);
  RectTransform& price = kit::Place("price", line, {0, 0}, {120, 48}, {340, 12}, {0, 0});
  ui.Price = Value(price, theme::kTextSmall, theme::kScreenMuted, engine::TextAnchor::MiddleLeft);
  // The stepper runs from 500 to 792 across the line. The total, whose right edge is 124 in from
  // the end, runs from 806 to 996, so widening either one uses up the 14 units between them.
  RectTransform& stepper = kit::Place("stepper", line, {0, 0.5f}, {292, theme::kTouch}, {500, 0}, {0, 0.5f});
  kit::Rounded(stepper, theme::kWhite, theme::kTouch / 2).SetRaycastTarget(false);
  // Both steps call the same method and differ in the number they carry, -1 here and 1 for the
  // plus. Each is offset inwards by half its size so that it sits flush with its end of the
  // stepper.
  StepButton(stepper, {0, 0.5f}, theme::kIconMinus, ui, "AddAmount", -1, {theme::kTouch / 2, 0});
  StepButton(stepper, {1, 0.5f}, theme::kIconPlus, ui, "AddAmount", 1, {-theme::kTouch / 2, 0});
  // The count is drawn on the stepper's own rect, centred across its full width, which places it
  // between the two buttons.
  ui.unitCount = Value(stepper, theme::kTextLarge, theme::kScreenInk, engine::TextAnchor::MiddleCenter);
  RectTransform& total = kit::Place("total", line, {1, 0.5f}, {190, 60}, {-124, 0}, {1, 0.5f});
  ui.totalPrice = Value(total, theme::kTextLarge, theme::kScreenBlue, engine::TextAnchor::MiddleRight);
  // The button is placed by its centre, so adding half its size to the 12 leaves a margin of 12 at
  // the line's right end.
  engine::Button& remove = kit::IconButton("delete", line, {1, 0.5f}, theme::kTouch, theme::kIconSweep, theme::kWhite,
                                           theme::kCoral, {-12 - theme::kTouch / 2, 0});
  remove.onClick.AddPersistent(ui, "DeleteOrder");
  ui.img = icon;
  return ui;
}

// The close button calls the method named by close on closer. The name is plain text, so it has to
// match a method which that object exposes for binding.
void Header(RectTransform& card, const char* key, engine::Object& closer, const char* close) {
  RectTransform& title = kit::Place("title", card, {0, 1}, {700, 100}, {theme::kSpace6, -theme::kSpace4}, {0, 1});
  Words(title, "Pc", key, theme::kTitle, theme::kScreenInk, engine::TextAnchor::MiddleLeft)
      .SetFontStyle(engine::FontStyle::Bold);
  kit::IconButton("close", card, {1, 1}, theme::kTouch, theme::kIconCloseCross, theme::kScreenGround, theme::kScreenInk,
                  {-theme::kSpace4 - theme::kTouch / 2, -theme::kSpace4 - theme::kTouch / 2})
      .onClick.AddPersistent(closer, close);
}

// Builds the cart layer and passes the shop the parts it works with: the group, the total, the box
// for lines and the line template. The layer is switched off at the end, so the cart starts
// closed.
void CartPanel(RectTransform& page, game::StorePanel& shop) {
  engine::CanvasGroup* group = nullptr;
  RectTransform& layer = Layer("cart", page, group);
  RectTransform& card = Panel("cart card", layer, {0.5f, 0.5f}, kCartSize);
  Header(card, "cart", shop, "CloseCart");
  RectTransform& list = kit::Stretch("lines", card);
  // The list gives up 200 units at the bottom for the foot and 148 at the top for the header. Of
  // the card's 900 that leaves 552, room for about four lines of 128 before scrolling is needed.
  list.SetOffsetMin({0, 200});
  list.SetOffsetMax({0, -148});
  Scroller scroller = MakeScroller(list, theme::kSpace6);
  auto& column = scroller.content.GetNode().AddComponent<engine::VerticalLayout>();
  column.SetSpacing(theme::kSpace2);
  // Without force-expand and width control, lines keep their own 1120 by 128 and are centred at
  // the top instead of being stretched over the column.
  column.SetChildForceExpand(engine::RectAxis::Vertical, false);
  column.SetChildControlsSize(engine::RectAxis::Horizontal, false);
  column.SetChildAlignment(engine::TextAnchor::UpperCenter);

  RectTransform& foot =
      kit::Place("foot", card, {0.5f, 0}, {kCartSize.x - 2 * theme::kSpace6, 160}, {0, 24}, {0.5f, 0});
  RectTransform& caption = kit::Place("caption", foot, {0, 0.5f}, {240, 60}, {}, {0, 0.5f});
  Words(caption, "Pc", "cartTotal", theme::kText, theme::kScreenMuted, engine::TextAnchor::MiddleLeft);
  RectTransform& sum = kit::Place("sum", foot, {0, 0.5f}, {300, 80}, {200, 0}, {0, 0.5f});
  shop.cartTotal = Value(sum, theme::kNumber, theme::kScreenBlue, engine::TextAnchor::MiddleLeft);
  // Buy is centred 140 in from the right and covers the last 280 units. Clear is centred a further
  // 280 plus kSpace3 to the left, which leaves a gap of kSpace3 between them.
  Pill("clear", foot, {1, 0.5f}, kFootButton, "Pc", "clear", theme::kScreenGround, theme::kScreenInk,
       {-kFootButton.x * 1.5f - theme::kSpace3, 0}, theme::kIconSweep)
      .onClick.AddPersistent(shop, "Clear");
  Pill("buy", foot, {1, 0.5f}, kFootButton, "Pc", "buy", theme::kScreenBlue, theme::kWhite, {-kFootButton.x / 2, 0},
       theme::kIconCart)
      .onClick.AddPersistent(shop, "Buy");
  shop.cart = group;
  // Lines belong under the scroller's content, because that node carries the column layout and the
  // fitter that grows with them.
  shop.cartItemBox = scroller.content;
  shop.orderUIPrefab = LineTemplate();
  layer.GetNode().SetActive(false);
}

// Fills the shop's three discount labels, which start empty, and its voucher group. The old total
// is right-aligned and the new one left-aligned, so both stay close to the arrow whatever their
// length.
void VoucherPanel(RectTransform& page, game::StorePanel& shop) {
  engine::CanvasGroup* group = nullptr;
  RectTransform& layer = Layer("voucher", page, group);
  RectTransform& card = Panel("voucher card", layer, {0.5f, 0.5f}, kVoucherSize);
  Badge(card, {0.5f, 1}, 140, theme::kIconTicket, {0, -110});
  RectTransform& title = kit::Place("title", card, {0.5f, 1}, {760, 80}, {0, -230});
  Words(title, "Pc", "voucherTitle", theme::kTitle, theme::kScreenInk).SetFontStyle(engine::FontStyle::Bold);
  RectTransform& percent = kit::Place("percent", card, {0.5f, 1}, {400, 110}, {0, -330});
  shop.discountPercent = Value(percent, 96, theme::kCoral, engine::TextAnchor::MiddleCenter);
  RectTransform& was = kit::Place("was", card, {0.5f, 1}, {300, 70}, {-170, -430});
  shop.discountTotal = Value(was, theme::kTextLarge, theme::kScreenMuted, engine::TextAnchor::MiddleRight);
  RectTransform& arrow = kit::Place("arrow", card, {0.5f, 1}, {60, 70}, {0, -430});
  kit::Icon(arrow, theme::kIconNext, 48, theme::kScreenMuted);
  RectTransform& now = kit::Place("now", card, {0.5f, 1}, {300, 70}, {170, -430});
  shop.discountFinal = Value(now, theme::kNumber, theme::kScreenBlue, engine::TextAnchor::MiddleLeft);
  RectTransform& text = kit::Place("text", card, {0.5f, 1}, {760, 60}, {0, -510});
  Words(text, "Pc", "voucherText", theme::kText, theme::kScreenMuted);
  // With centres at 190 and -180 and widths of 360 and 320, the buttons span 10 to 370 and -340 to
  // -20, which leaves 30 units between them.
  engine::Button& use = Pill("use", card, {0.5f, 0}, {360, theme::kTouch}, "Pc", "voucherUse", theme::kScreenBlue,
                             theme::kWhite, {190, 48 + theme::kTouch / 2}, theme::kIconPlayAd);
  engine::Button& skip = Pill("skip", card, {0.5f, 0}, {320, theme::kTouch}, "Pc", "voucherSkip", theme::kScreenGround,
                              theme::kScreenInk, {-180, 48 + theme::kTouch / 2});
  // The listeners run long after this function returns, so each lambda keeps its own copy of the
  // Ref and captures nothing that lives on this stack frame. Lambdas are used here because
  // ApplyVoucher needs an argument, true to use the voucher and false to skip it.
  engine::Ref<game::StorePanel> ref(shop);
  use.onClick.AddListener(engine::Callback<>::Function(&shop, [ref] { ref->ApplyVoucher(true); }));
  skip.onClick.AddListener(engine::Callback<>::Function(&shop, [ref] { ref->ApplyVoucher(false); }));
  shop.voucher = group;
  layer.GetNode().SetActive(false);
}
}  // namespace

// Both calls write fields of the same shop, so this has to run before the shop shows its cart or
// offers a voucher. Both layers are children of the page and start switched off.
void BuildCart(RectTransform& page, game::StorePanel& shop) {
  CartPanel(page, shop);
  VoucherPanel(page, shop);
}

}  // namespace content::pc
