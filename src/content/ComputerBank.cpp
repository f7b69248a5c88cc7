// The computer's bank page: a scrolling page of two sections, cash and energy, each
// with its rewarded-ad gift and its packs, which cannot be bought yet, and the section
// buttons that scroll to them.

#include "content/ComputerParts.h"
#include "content/Theme.h"
#include "content/UiKit.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "game/computer/BankPanel.h"
#include "game/hud/ComingSoonNotification.h"

namespace content::pc {
namespace {
using engine::RectTransform;
using engine::Vec2;

// A section's heading takes the top 96 units and its card starts 120 down and ends at 540, so a
// height of 620 leaves 80 units clear before the next section. A taller kGiftCard needs a larger
// value here.
constexpr float kSectionHeight = 620;
constexpr Vec2 kGiftCard{1100, 420};
constexpr Vec2 kWatchPill{340, theme::kTouch};
constexpr Vec2 kPacksPill{260, theme::kTouch};

// One row of data drives a whole section and its tab. The tab string serves as node name, heading
// key and tab label key, and purchase names a BankPanel method in text, which the compiler cannot
// check after a rename.
struct Section {
  const char* tab;
  const char* title;
  const char* text;
  const char* glyph;
  engine::Color tint;
  const char* purchase;
  float pos;  // the section's vertical scroll position
  // The two bands meet at 0.5 and reach 0.01 past the ends of the scroll range, so a position of
  // exactly 0 or 1 lies inside a band rather than on its edge.
  float minActive, maxActive;
};

// A section of the page: its heading and its gift's card.
void GiftSection(RectTransform& column, const Section& s, game::BankPanel& bank, game::ComingSoonNotification& soon) {
  RectTransform& section = kit::Place(s.tab, column, {0.5f, 1}, {kGiftCard.x, kSectionHeight});
  // The column sizes its content from preferred heights, so the height is repeated here for the
  // layout; the width comes from the rect itself, which the column leaves alone.
  section.GetNode().AddComponent<engine::LayoutElement>().SetPreferredSize({kGiftCard.x, kSectionHeight});
  RectTransform& heading = kit::Place("heading", section, {0, 1}, {kGiftCard.x, 96}, {}, {0, 1});
  Words(heading, "Pc", s.tab, theme::kTitle, theme::kScreenInk, engine::TextAnchor::MiddleLeft)
      .SetFontStyle(engine::FontStyle::Bold);
  // The offset is to the card's centre: 120 down to its top edge plus half of 420 gives -330.
  RectTransform& card = Panel("gift", section, {0.5f, 1}, kGiftCard, {0, -120 - kGiftCard.y / 2});
  RectTransform& disc = kit::Place("icon", card, {0, 0.5f}, {220, 220}, {theme::kSpace6 + 110, 0});
  kit::Rounded(disc, s.tint, 110).SetRaycastTarget(false);
  kit::Icon(disc, s.glyph, 130, theme::kWhite);
  RectTransform& title = kit::Place("title", card, {0, 1}, {700, 80}, {320, -theme::kSpace6}, {0, 1});
  Words(title, "Pc", s.title, theme::kTitle, theme::kScreenInk, engine::TextAnchor::MiddleLeft)
      .SetFontStyle(engine::FontStyle::Bold);
  RectTransform& text = kit::Place("text", card, {0, 1}, {700, 60}, {320, -140}, {0, 1});
  Words(text, "Pc", s.text, theme::kTextLarge, theme::kScreenMuted, engine::TextAnchor::MiddleLeft);
  // The pill is placed by its centre, so 320 + 170 = 490 puts its left edge at 320, in line with
  // the title and text above.
  float watchX = 320 + kWatchPill.x / 2;
  Pill("watch", card, {0, 0}, kWatchPill, "Pc", "watchAd", theme::kScreenBlue, theme::kWhite,
       {watchX, theme::kSpace6 + kWatchPill.y / 2}, theme::kIconPlayAd)
      .onClick.AddPersistent(bank, s.purchase);
  // Starts kSpace4 after the watch pill's right edge at 490 + 170 = 660. Its click goes to the
  // notification and not to the bank.
  Pill("packs", card, {0, 0}, kPacksPill, "Pc", "packs", theme::kScreenTint, theme::kScreenBlue,
       {watchX + kWatchPill.x / 2 + theme::kSpace4 + kPacksPill.x / 2, theme::kSpace6 + kPacksPill.y / 2},
       theme::kIconCart)
      .onClick.AddPersistent(soon, "Trigger");
}
}  // namespace

game::BankPanel& BuildBankPage(RectTransform& pages) {
  RectTransform& page = PageRect("bank page", pages);
  auto& bank = page.GetNode().AddComponent<game::BankPanel>();
  auto& soon = page.GetNode().AddComponent<game::ComingSoonNotification>();
  RectTransform& bar = SubTabBar(page);
  RectTransform& area = kit::Stretch("sections", page);
  // The area begins where the tab bar ends, since SubTabBar uses the same half padding and height;
  // change both together or they overlap.
  area.SetOffsetMax({0, -kPagePadding / 2 - kSubTabHeight});
  Scroller scroller = MakeScroller(area, kPagePadding);
  auto& column = scroller.content.GetNode().AddComponent<engine::VerticalLayout>();
  column.SetPadding({0, 0, kPagePadding / 2, kPagePadding});
  column.SetChildForceExpand(engine::RectAxis::Vertical, false);
  column.SetChildControlsSize(engine::RectAxis::Horizontal, false);
  column.SetChildAlignment(engine::TextAnchor::UpperCenter);
  const Section sections[] = {
      {"subCash", "freeCashTitle", "freeCashText", theme::kIconCash, theme::kTeal, "PurchaseCashRwAds", 1, 0.5f, 1.01f},
      {"subEnergy", "freeEnergyTitle", "freeEnergyText", theme::kIconEnergy, theme::kCoral, "PurchaseEnergyRwAds", 0,
       -0.01f, 0.5f},
  };
  // The table's order sets both the sections' order down the page and the tabs' order in the bar.
  for (const Section& s : sections) {
    GiftSection(scroller.content, s, bank, soon);
    // There is no sub-page to open, hence the null: both sections share one scrolling page and the
    // tab moves the scroll instead.
    game::TabBtnHorizontal& tab = SubTab(bar, s.tab, bank, nullptr);
    auto& move = tab.GetNode().AddComponent<game::BankTabMoveScroll>([&](game::BankTabMoveScroll& m) {
      m.scrollRect = scroller.view;
      m.btn = tab;
      m.pos = s.pos;
      m.minActive = s.minActive;
      m.maxActive = s.maxActive;
    });
    // This is the tab's second listener; SubTab has already bound the tab's own OnClick.
    tab.onClick.AddPersistent(move, "OnMove");
  }
  bank.scrollRect = scroller.view;
  // Child 0 is the cash tab because the cash row comes first in the table. Reordering the rows
  // would make this field point at another tab.
  bank.cash = bar.GetNode().Child(0).GetComponent<game::TabBtnHorizontal>();
  bank.selectingTabSmall = bank.cash;
  // The page is handed back switched off, so it stays hidden until something activates it.
  page.GetNode().SetActive(false);
  return bank;
}

}  // namespace content::pc
