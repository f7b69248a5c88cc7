// The computer's manage page: the licences with the products each covers, the
// store's sections with what each needs, and the services paid with energy.

#include "content/ComputerParts.h"
#include "content/Theme.h"
#include "content/UiKit.h"
#include "engine/scene/World.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "game/computer/GrowthPanel.h"
#include "game/computer/LicensePanel.h"
#include "game/computer/Services.h"
#include "game/computer/StorePanel.h"
#include "game/hud/LocalizedText.h"

namespace content::pc {
namespace {
using engine::RectTransform;
using engine::Vec2;

// Licence and section cells share this size, and GridPage passes it to the grid as well. The
// offsets inside the templates are plain numbers, so they don't follow a change made here.
constexpr Vec2 kWideCell{740, 300};
constexpr int kProductSlots = 8;
constexpr float kSlot = 64;
// Names start 136 units from the card's left, so they end at 436; the price tag takes the last 230
// units before the right margin.
constexpr float kNameWidth = 300;
constexpr Vec2 kBuyButton{220, theme::kTouch};
constexpr Vec2 kServiceCell{740, 420};
constexpr engine::Color kLevelChip = engine::Color::Hex(0x14161A);

// The label starts empty, as a template has no data of its own. Best fit shrinks a long text from
// `size` down to kTextSmall, so `size` must not be smaller than that.
engine::Text& Value(RectTransform& rect, float size, const engine::Color& color, engine::TextAnchor align) {
  engine::Text& text = kit::Label(rect, "", size, color, align);
  text.SetBestFit(true, theme::kTextSmall, size);
  return text;
}

// Anchor and pivot are both the upper left, so x counts to the right and a negative y counts
// downwards: {136, -80} puts the rectangle's corner 136 in and 80 below the card's top.
RectTransform& At(const char* name, RectTransform& card, Vec2 size, Vec2 offset) {
  return kit::Place(name, card, {0, 1}, size, offset, {0, 1});
}

// The price with a currency's icon, at the card's upper right.
engine::Text& PriceTag(RectTransform& card, const char* glyph, const engine::Color& tint) {
  // The corner radii are half the heights, 36 of 72 and 28 of 56, which makes the tag a pill and
  // the icon's plate a circle.
  RectTransform& tag = kit::Place("price", card, {1, 1}, {230, 72}, {-theme::kSpace4, -theme::kSpace4}, {1, 1});
  kit::Rounded(tag, theme::kScreenGround, 36).SetRaycastTarget(false);
  RectTransform& disc = kit::Place("icon", tag, {0, 0.5f}, {56, 56}, {8, 0}, {0, 0.5f});
  kit::Rounded(disc, tint, 28).SetRaycastTarget(false);
  kit::Icon(disc, glyph, 34, theme::kWhite);
  engine::Text& value = Value(tag, theme::kTextLarge, theme::kScreenInk, engine::TextAnchor::MiddleRight);
  // Pulls in the label's right edge, so that a right-aligned number keeps clear of the pill's
  // rounded end.
  static_cast<RectTransform&>(value.GetTransform()).SetOffsetMax({-theme::kSpace3, 0});
  value.SetFontStyle(engine::FontStyle::Bold);
  return value;
}

// The owned badge: a green tick and its words, where the buy button stands.
engine::Node& OwnedBadge(RectTransform& card, const char* key) {
  RectTransform& badge = kit::Place("owned", card, {1, 0}, kBuyButton, {-theme::kSpace4, theme::kSpace4}, {1, 0});
  kit::Rounded(badge, theme::kScreenGround, kBuyButton.y / 2).SetRaycastTarget(false);
  RectTransform& tick = kit::Place("icon", badge, {0, 0.5f}, {60, 60}, {theme::kSpace3, 0}, {0, 0.5f});
  kit::Icon(tick, theme::kIconCheckCircle, 44, theme::kScreenGood);
  RectTransform& words = kit::Stretch("words", badge);
  // The first 80 units are left to the tick, and the words are centred in the rest.
  words.SetOffsetMin({80, 0});
  Words(words, "Pc", key, theme::kText, theme::kScreenGood).SetFontStyle(engine::FontStyle::Bold);
  return badge.GetNode();
}

// A button at the card's lower right that calls `method` of `target`.
engine::Button& CornerButton(const char* name, RectTransform& card, const char* key, const engine::Color& plate,
                             engine::Object& target, const char* method) {
  // Pill takes the offset of its centre, while OwnedBadge is placed by its lower right corner.
  // Adding half the button's size, 110 across, makes both fill the same rectangle.
  engine::Button& button = Pill(name, card, {1, 0}, kBuyButton, "Pc", key, plate, theme::kWhite,
                                {-theme::kSpace4 - kBuyButton.x / 2, theme::kSpace4 + kBuyButton.y / 2});
  // The method is bound by its name in a string, so renaming it in the target's class needs the
  // same change at the callers here; the compiler won't notice a mismatch.
  button.onClick.AddPersistent(target, method);
  return button;
}

engine::Button& BuyButton(RectTransform& card, const char* key, engine::Object& target, const char* method) {
  return CornerButton("buy", card, key, theme::kScreenBlue, target, method);
}

// The top of a wide cell: its badge, its name and its price.
struct CellTop {
  // These refer to parts that the new template holds, so `auto [card, name, price]` copies
  // references and not the parts.
  RectTransform& card;
  engine::Text& name;
  engine::Text& price;
};

// Builds what licence and section cells share. The component goes on the card, below the
// template's root, and comes back through `cell`, whose pointer type also tells the compiler which
// Cell to add.
template <class Cell>
CellTop WideCell(const char* name, const char* glyph, Cell*& cell) {
  engine::Node& root = engine::World::Current().CreateTemplate(name);
  RectTransform& card = Panel(name, root.GetTransform(), {0.5f, 0.5f}, kWideCell);
  cell = &card.GetNode().AddComponent<Cell>();
  // 44 is half the badge's diameter of 88: the offset is to its centre, which leaves kSpace4 free
  // at the left and the top.
  Badge(card, {0, 1}, 88, glyph, {theme::kSpace4 + 44, -theme::kSpace4 - 44});
  engine::Text& title = Value(At("name", card, {kNameWidth, 56}, {136, -theme::kSpace4}), theme::kTextLarge,
                              theme::kScreenInk, engine::TextAnchor::MiddleLeft);
  title.SetFontStyle(engine::FontStyle::Bold);
  return {card, title, PriceTag(card, theme::kIconCash, theme::kTeal)};
}

game::License& LicenseTemplate() {
  game::License* made = nullptr;
  // WideCell sets `made`, so it may be dereferenced only after this call.
  auto [card, name, price] = WideCell("License", theme::kIconCertificate, made);
  game::License& cell = *made;
  cell.licenseName = name;
  cell.price = price;
  cell.requiredLevel = Value(At("level", card, {kNameWidth, 44}, {136, -80}), theme::kText, theme::kScreenMuted,
                             engine::TextAnchor::MiddleLeft);
  Words(At("includes", card, {400, 40}, {theme::kSpace4, -140}), "Pc", "licenseProducts", theme::kTextSmall,
        theme::kScreenMuted, engine::TextAnchor::MiddleLeft);
  // Eight slots with 8 units for each gap: 8 * (64 + 8) = 576 wide.
  RectTransform& slots = At("products", card, {kProductSlots * (kSlot + 8), kSlot}, {theme::kSpace4, -188});
  auto& row = slots.GetNode().AddComponent<engine::HorizontalLayout>();
  row.SetSpacing(8);
  // The layout only spaces the slots. With expanding and size control off, they keep their 64 by
  // 64 and stay packed at 8 units apart instead of being stretched over the row.
  row.SetChildForceExpand(engine::RectAxis::Horizontal, false);
  row.SetChildControlsSize(engine::RectAxis::Horizontal, false);
  row.SetChildControlsSize(engine::RectAxis::Vertical, false);
  for (int i = 0; i < kProductSlots; ++i) {
    RectTransform& slot = kit::Place("product", slots, {0, 0.5f}, {kSlot, kSlot});
    engine::Image& icon = kit::Fill(slot, theme::kWhite);
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
    // The list follows the slots in the order they are added, and its length is kProductSlots.
    cell.imgproduct.emplace_back(icon);
  }
  cell.purchaseBtn = BuyButton(card, "licenseBuy", cell, "PurchaseLicense");
  cell.owned = OwnedBadge(card, "licenseOwned");
  return cell;
}

game::SectionCell& SectionTemplate() {
  game::SectionCell* made = nullptr;
  auto [card, name, price] = WideCell("SectionCell", theme::kIconExpand, made);
  game::SectionCell& cell = *made;
  cell.sectionName = name;
  cell.price = price;
  // The rows are stacked by hand: the description takes 108 to 180 below the top, the level 190 to
  // 234 and the needed section 236 to 280, within a height of 300. A taller row means moving those
  // under it.
  cell.sectionDescription = Value(At("about", card, {kWideCell.x - 2 * theme::kSpace4, 72}, {theme::kSpace4, -108}),
                                  theme::kTextSmall, theme::kScreenMuted, engine::TextAnchor::UpperLeft);
  cell.requiredLevel = Value(At("level", card, {420, 44}, {theme::kSpace4, -190}), theme::kText, theme::kScreenMuted,
                             engine::TextAnchor::MiddleLeft);
  cell.requiredSection = Value(At("needs", card, {420, 44}, {theme::kSpace4, -236}), theme::kText, theme::kScreenMuted,
                               engine::TextAnchor::MiddleLeft);
  cell.purchaseBtn = BuyButton(card, "sectionOpen", cell, "PurchaseSection");
  cell.owned = OwnedBadge(card, "sectionOpened");
  return cell;
}

// Builds a sub-page with its grid and its tab. Panel must have a `grid` and derive from
// game::SmallTabPanel, since SubTab takes a pointer to one; inside this template the name hides
// the Panel function. The caller sets the cell template and the other links on the returned panel.
template <class Panel>
Panel& GridPage(SubPages& sub, const char* key, game::TabPanel& page) {
  RectTransform& rect = SubPageRect(key, sub.stage);
  Scroller scroller = GridScroller(rect, kWideCell);
  auto& panel = rect.GetNode().AddComponent<Panel>([&](Panel& p) { p.grid = scroller.content; });
  SubTab(sub.bar, key, page, &panel);
  return panel;
}

// A service's card: its icon, name and words, the level it needs, its price in energy and its button.
template <class Service>
Service& ServiceCard(RectTransform& row, const char* glyph, const char* title, const char* text, int price, int level) {
  // The card goes straight into the row and not into a template, as each service is built once, in
  // place.
  RectTransform& card = Panel(title, row, {0.5f, 0.5f}, kServiceCell);
  card.GetNode().AddComponent<engine::LayoutElement>().SetPreferredSize(kServiceCell);
  Badge(card, {0, 1}, 104, glyph, {theme::kSpace4 + 52, -theme::kSpace4 - 52});
  Words(At("name", card, {360, 60}, {152, -theme::kSpace4 - 8}), "Pc", title, theme::kTextLarge, theme::kScreenInk,
        engine::TextAnchor::MiddleLeft)
      .SetFontStyle(engine::FontStyle::Bold);
  // The level's colours are pure red and green, so the level sits in bold on a near-black chip,
  // where the red still reads.
  RectTransform& chip = At("level", card, {200, 48}, {152, -108});
  kit::Rounded(chip, kLevelChip, 24).SetRaycastTarget(false);
  engine::Text& levelText = Words(chip, "Pc", "serviceLevel", theme::kTextSmall, theme::kWhite);
  levelText.SetFontStyle(engine::FontStyle::Bold);
  // This relies on Words having put a LocalizedText on the label's own node, as the pointer is
  // used without a check.
  auto& levelWords = *levelText.GetNode().GetComponent<game::LocalizedText>();
  // The level becomes the argument of the entry's text, and the refresh after it rebuilds the
  // words. A refresh before this line would not have the number.
  levelWords.stringReference.Arguments() = {level};
  levelWords.RefreshString();
  Words(At("about", card, {kServiceCell.x - 2 * theme::kSpace4, 100}, {theme::kSpace4, -170}), "Pc", text, theme::kText,
        theme::kScreenMuted, engine::TextAnchor::UpperLeft);
  engine::Text& priceText = PriceTag(card, theme::kIconEnergy, theme::kCoral);
  return card.GetNode().AddComponent<Service>([&](Service& s) {
    // The level on the chip and the one stored in the service come from the same `level`, so they
    // agree.
    s.price = price;
    s.requiredLevel = level;
    s.serviceRequiredLevel = levelText;
    s.priceText = priceText;
  });
}

game::SmallTabPanel& ServicesPage(SubPages& sub, game::TabPanel& page, const ServiceTerms& terms) {
  RectTransform& rect = SubPageRect("subServices", sub.stage);
  auto& panel = rect.GetNode().AddComponent<game::SmallTabPanel>();
  // Side by side where they fit, else one above the other (a 4:3 screen), as the other pages' cells.
  RectTransform& row = GridScroller(rect, kServiceCell).content;
  auto& garbage = ServiceCard<game::GarbageService>(row, theme::kIconBroom, "garbageTitle", "garbageText",
                                                    terms.garbage.price, terms.garbage.requiredLevel);
  // The service was added to the card's node, so its transform is the card.
  BuyButton(static_cast<RectTransform&>(garbage.GetTransform()), "serviceUse", garbage, "OnPurchaseService");
  auto& cashier = ServiceCard<game::HireCashierService>(row, theme::kIconAccount, "cashierTitle", "cashierText",
                                                        terms.cashier.price, terms.cashier.requiredLevel);
  auto& card = static_cast<RectTransform&>(cashier.GetTransform());
  // The node is kept and not the button component, so that the whole button can be switched off
  // when the other takes its place.
  cashier.purchaseBtn = BuyButton(card, "serviceHire", cashier, "OnPurchaseService").GetNode();
  // The stop button takes the hire button's place while the cashier works.
  engine::Node& stop = CornerButton("stop", card, "serviceStop", theme::kCoral, cashier, "OnStopService").GetNode();
  cashier.stopHiringBtn = stop;
  // The page starts with the hire button alone showing.
  stop.SetActive(false);
  SubTab(sub.bar, "subServices", page, &panel);
  return panel;
}
}  // namespace

// The shop page must be built before this one, with its products panel in it, because the licences
// page looks that panel up here.
game::ManagePanel& BuildManagePage(RectTransform& pages, game::StorePanel& shop, const ServiceTerms& terms) {
  RectTransform& page = PageRect("manage page", pages);
  auto& manage = page.GetNode().AddComponent<game::ManagePanel>();
  SubPages sub = MakeSubPages(page);
  // The order of the three page calls is the order of their tabs: licences, sections, services.
  auto& licenses = GridPage<game::LicensePanel>(sub, "subLicenses", manage);
  licenses.licensePrefab = LicenseTemplate();
  licenses.managePanel = manage;
  // `true` includes inactive nodes. BuildShopPage returns with its page switched off, so a search
  // among active nodes alone would not find the panel.
  licenses.productsPanel = shop.GetComponentInChildren<game::ProductsPanel>(true);
  auto& growth = GridPage<game::GrowthPanel>(sub, "subSections", manage);
  growth.sectionPrefab = SectionTemplate();
  growth.managePanel = manage;
  ServicesPage(sub, manage, terms);
  // Child 0 is the first tab added, that of the licences. This must come after the tabs are built,
  // and a tab put before it would become the selected one.
  manage.selectingTabSmall = sub.bar.GetNode().Child(0).GetComponent<game::TabBtnHorizontal>();
  page.GetNode().SetActive(false);
  return manage;
}

}  // namespace content::pc
