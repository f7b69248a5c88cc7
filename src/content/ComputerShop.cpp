// The computer's shop page: the catalogue of products, furniture and decor, each
// a grid of cells with a picture, a stepper and an add button, and the cart button.

#include "content/ComputerParts.h"
#include "content/Theme.h"
#include "content/UiKit.h"
#include "engine/scene/World.h"
#include "game/computer/CataloguePanels.h"
#include "game/computer/PC.h"
#include "game/computer/StorePanel.h"

namespace content::pc {
namespace {
using engine::RectTransform;
using engine::Vec2;

constexpr Vec2 kCellSize{350, 600};
// The card's width of 350 less 16 on each side.
constexpr float kCellInner = 318;
constexpr float kPictureHeight = 200;
constexpr Vec2 kCartButton{440, 88};

// What every cell shows, built on the cell's card.
struct CellParts {
  // References to parts that are already in the card. MakeTemplate links most of them to the
  // cell's fields; the template functions use `group`, `card`, `icon` and `add` for what differs
  // between the kinds.
  RectTransform& card;
  engine::Image& icon;
  engine::Text& name;
  engine::Text& group;
  engine::Text& unitPrice;
  engine::Text& amount;
  engine::Text& total;
  engine::Button& add;
};

// `top` counts downwards from the card's top and is negated for the offset. The picture at 16 with
// a height of 200 ends at 216, and the name begins at 226.
RectTransform& Row(const char* name, RectTransform& card, float top, float height) {
  return kit::Place(name, card, {0.5f, 1}, {kCellInner, height}, {0, -top}, {0.5f, 1});
}

// Starts empty for the cell to fill, and shrinks down to kTextSmall when a text is too long for
// its row.
engine::Text& Line(RectTransform& row, float size, const engine::Color& color, engine::TextAnchor align) {
  engine::Text& text = kit::Label(row, "", size, color, align);
  text.SetBestFit(true, theme::kTextSmall, size);
  return text;
}

// The stepper of a cell: minus, the amount, plus; each step calls AddAmount of the cell.
engine::Text& Stepper(RectTransform& row, engine::Object& cell) {
  kit::Rounded(row, theme::kScreenGround, row.SizeDelta().y / 2).SetRaycastTarget(false);
  // Both buttons call the same method and differ in the number they pass, -1 or 1. Each centre
  // lies half a touch size in from its end of the row.
  StepButton(row, {0, 0.5f}, theme::kIconMinus, cell, "AddAmount", -1, {theme::kTouch / 2, 0});
  StepButton(row, {1, 0.5f}, theme::kIconPlus, cell, "AddAmount", 1, {-theme::kTouch / 2, 0});
  engine::Text& amount = kit::Label(row, "1", theme::kTextLarge, theme::kScreenInk);
  amount.SetFontStyle(engine::FontStyle::Bold);
  return amount;
}

// Lays out the rows from the top by fixed distances, and the foot from the bottom. `cell` serves
// only as the target of the buttons' calls, so its class must offer AddAmount and AddToCard under
// those names; linking the returned parts to its fields is left to MakeTemplate.
CellParts BuildCell(engine::Transform& root, engine::Object& cell) {
  RectTransform& card = Panel("cell", root, {0.5f, 0.5f}, kCellSize);
  RectTransform& well = Row("picture", card, 16, kPictureHeight);
  kit::Rounded(well, theme::kScreenGround, theme::kRadiusSmall).SetRaycastTarget(false);
  RectTransform& picture = kit::Stretch("icon", well, theme::kSpace1);
  engine::Image& icon = kit::Fill(picture, theme::kWhite);
  icon.SetPreserveAspect(true);
  icon.SetRaycastTarget(false);
  // A long name takes two lines.
  engine::Text& name =
      Line(Row("name", card, 226, 76), theme::kText, theme::kScreenInk, engine::TextAnchor::MiddleCenter);
  name.SetFontStyle(engine::FontStyle::Bold);
  name.SetLineSpacing(0.9f);
  engine::Text& group =
      Line(Row("group", card, 300, 40), theme::kTextSmall, theme::kScreenMuted, engine::TextAnchor::MiddleCenter);
  // One row carries two labels, the words at its left and the number at its right.
  RectTransform& unit = Row("unit price", card, 338, 40);
  Words(unit, "Pc", "unitPrice", theme::kTextSmall, theme::kScreenMuted, engine::TextAnchor::MiddleLeft);
  engine::Text& unitPrice = Line(unit, theme::kText, theme::kScreenInk, engine::TextAnchor::MiddleRight);
  unitPrice.SetFontStyle(engine::FontStyle::Bold);
  engine::Text& amount = Stepper(Row("stepper", card, 386, theme::kTouch), cell);
  RectTransform& foot = kit::Place("foot", card, {0.5f, 0}, {kCellInner, theme::kTouch}, {0, 16}, {0.5f, 0});
  engine::Text& total = Line(foot, theme::kTextLarge, theme::kScreenBlue, engine::TextAnchor::MiddleLeft);
  total.SetFontStyle(engine::FontStyle::Bold);
  // The offset is to the button's centre, so -84, half of 168, brings its right edge level with
  // the foot's.
  engine::Button& add = Pill("add", foot, {1, 0.5f}, {168, theme::kTouch}, "Pc", "add", theme::kScreenBlue,
                             theme::kWhite, {-84, 0}, theme::kIconCartPlus);
  // Bound by name: the string has to match the cell's method letter for letter.
  add.onClick.AddPersistent(cell, "AddToCard");
  return {card, icon, name, group, unitPrice, amount, total, add};
}

// A cell template: a dormant root holding the cell, whose component is the prefab.
template <class Cell>
struct Template {
  Cell& cell;
  CellParts parts;
};

// The component is added before the card is built, because BuildCell needs it as the target of the
// buttons. Cell must have the five fields set below. `group` is not linked here, since each kind
// uses that line differently.
template <class Cell>
Template<Cell> MakeTemplate(const char* name) {
  engine::Node& root = engine::World::Current().CreateTemplate(name);
  engine::Node& node = engine::Node::Create<RectTransform>(name, &root.GetTransform());
  auto& cell = node.AddComponent<Cell>();
  CellParts parts = BuildCell(node.GetTransform(), cell);
  cell.icon = parts.icon;
  cell.itemName = parts.name;
  cell.unitPrice = parts.unitPrice;
  cell.amountText = parts.amount;
  cell.totalPriceText = parts.total;
  return {cell, parts};
}

game::ProductCell& ProductTemplate() {
  // The bindings refer to a struct of references, so `cell` is the component in the template
  // itself and not a copy of it.
  auto [cell, parts] = MakeTemplate<game::ProductCell>("ProductCell");
  cell.groups = game::GroupNames::Shop();
  cell.container = parts.group;
  // The icon's parent is the picture's well, so the chip sits in the well's upper right corner, 4
  // units in from both edges.
  auto& well = static_cast<RectTransform&>(parts.icon.GetNode().Parent()->GetTransform());
  RectTransform& chip = kit::Place("package", well, {1, 1}, {110, 52}, {-4, -4}, {1, 1});
  kit::Rounded(chip, theme::kScreenBlue, 26).SetRaycastTarget(false);
  engine::Text& size = kit::Label(chip, "", theme::kTextSmall, theme::kWhite);
  size.SetFontStyle(engine::FontStyle::Bold);
  cell.packageSize = size;
  // The lock covers the stepper and the button while no owned licence lists the product.
  RectTransform& lock = kit::Place("lock", parts.card, {0.5f, 0}, {kCellSize.x, 232}, {}, {0.5f, 0});
  // Unlike the other plates, this one is left as a raycast target, so presses stop at the lock and
  // don't reach the buttons under it.
  kit::Rounded(lock, theme::kScreenGround, theme::kRadius);
  RectTransform& padlock = kit::Place("icon", lock, {0.5f, 0.5f}, {80, 80}, {0, 36});
  kit::Icon(padlock, theme::kIconLock, 56, theme::kScreenMuted);
  RectTransform& words = kit::Place("words", lock, {0.5f, 0.5f}, {kCellInner, 48}, {0, -40});
  Words(words, "Pc", "locked", theme::kText, theme::kScreenMuted);
  cell.lockPanel = lock.GetNode();
  cell.addBtn = parts.add.GetNode();
  return cell;
}

game::FurnitureCell& FurnitureTemplate() {
  auto [cell, parts] = MakeTemplate<game::FurnitureCell>("FurnitureCell");
  cell.groups = game::GroupNames::Shop();
  // The line that shows a product's container shows the brand here.
  cell.brand = parts.group;
  return cell;
}

game::DecorCell& DecorTemplate() {
  auto [cell, parts] = MakeTemplate<game::DecorCell>("DecorCell");
  // The group line is not used for decor. The rows stand at fixed places, so hiding it leaves its
  // space empty and moves nothing else.
  parts.group.GetNode().SetActive(false);
  return cell;
}

// A catalogue sub-page: its grid in a scroll view, its cells' template, the cart they add to.
template <class Panel>
Panel& CataloguePage(SubPages& sub, const char* key, game::StorePanel& shop) {
  RectTransform& rect = SubPageRect(key, sub.stage);
  Scroller scroller = GridScroller(rect, kCellSize);
  // The grid and the store are set in AddComponent's callback; the prefab is set by the caller on
  // the returned panel.
  auto& panel = rect.GetNode().AddComponent<Panel>([&](Panel& p) {
    p.grid = scroller.content;
    p.storePanel = shop;
  });
  // The shop itself is the TabPanel of these tabs, and Panel must derive from game::SmallTabPanel
  // to be passed here.
  SubTab(sub.bar, key, shop, &panel);
  return panel;
}

void CartButton(RectTransform& page, game::StorePanel& shop) {
  // The offset is to the card's centre, from the page's upper right corner: -40 - 220 = -260
  // across and -20 - 48 = -68 in height.
  RectTransform& card =
      kit::Card("cart button", page, {1, 1}, kCartButton, theme::kScreenBlue,
                {-kPagePadding - kCartButton.x / 2, -kPagePadding / 2 - kSubTabHeight / 2}, kCartButton.y / 2);
  RectTransform& icon = kit::Place("icon", card, {0, 0.5f}, {64, 64}, {theme::kSpace4, 0}, {0, 0.5f});
  kit::Icon(icon, theme::kIconCart, 48, theme::kWhite);
  RectTransform& words = kit::Place("words", card, {0, 0.5f}, {150, kCartButton.y}, {104, 0}, {0, 0.5f});
  Words(words, "Pc", "cart", theme::kText, theme::kWhite, engine::TextAnchor::MiddleLeft)
      .SetFontStyle(engine::FontStyle::Bold);
  RectTransform& total = kit::Place("total", card, {1, 0.5f}, {190, kCartButton.y}, {-theme::kSpace4, 0}, {1, 0.5f});
  engine::Text& totalText =
      kit::Label(total, "0.00", theme::kTextLarge, theme::kWhite, engine::TextAnchor::MiddleRight);
  totalText.SetFontStyle(engine::FontStyle::Bold);
  RectTransform& count = kit::Place("count", card, {0, 1}, {56, 56}, {72, -4});
  kit::Rounded(count, theme::kCoral, 28).SetRaycastTarget(false);
  engine::Text& countText = kit::Label(count, "0", theme::kTextSmall, theme::kWhite);
  countText.SetFontStyle(engine::FontStyle::Bold);
  kit::MakeButton(card, kit::PlateOf(card)).onClick.AddPersistent(shop, "OpenCart");
  // The store now holds the two labels, which show 0.00 and 0 until something writes to them.
  shop.totalPriceText = totalText;
  shop.totalPackage = countText;
}
}  // namespace

// Returns the store with its page linked up but switched off. BuildManagePage takes the result and
// searches it for the products panel, so this has to run first.
game::StorePanel& BuildShopPage(RectTransform& pages, game::PC& pc) {
  RectTransform& page = PageRect("shop page", pages);
  auto& shop = page.GetNode().AddComponent<game::StorePanel>([&](game::StorePanel& s) { s.pC = pc; });
  SubPages sub = MakeSubPages(page);
  auto& products = CataloguePage<game::ProductsPanel>(sub, "subProducts", shop);
  products.productPrefab = ProductTemplate();
  CataloguePage<game::FurniturePanel>(sub, "subFurniture", shop).furniturePrefab = FurnitureTemplate();
  CataloguePage<game::DecorPanel>(sub, "subDecor", shop).decorPrefab = DecorTemplate();
  // Child 0 is the first tab added, that of the products, so the order of the CataloguePage calls
  // decides which one starts as selected.
  shop.selectingTabSmall = sub.bar.GetNode().Child(0).GetComponent<game::TabBtnHorizontal>();
  // The button and then the cart are added after the sub-pages, so they come later among the
  // page's children and are drawn over them.
  CartButton(page, shop);
  BuildCart(page, shop);
  page.GetNode().SetActive(false);
  return shop;
}

}  // namespace content::pc
