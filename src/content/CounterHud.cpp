// The counter's tab on the HUD: the cash drawer, whose notes and coins give change,
// and the card keypad, on which the amount to charge is typed. Both stand left of
// the counter's view, so that the goods and the customer stay in sight.

#include <cstdio>

#include "content/HudParts.h"
#include "content/OperationsParts.h"
#include "content/Theme.h"
#include "content/UiKit.h"
#include "engine/ui/GridLayout.h"
#include "game/checkout/CashBoard.h"
#include "game/checkout/CashierTab.h"
#include "game/checkout/CashierTable.h"
#include "game/checkout/CreditCardBoard.h"
#include "game/hud/UIManager.h"
#include "game/store/SceneReferences.h"

namespace content {
namespace {
using engine::RectTransform;
using engine::Vec2;

constexpr float kMargin = theme::kSpace6;
constexpr Vec2 kDrawerSize{620, 640}, kNote{176, 104}, kKeypadSize{560, 780};
// Both panels begin at the margin, so margin plus width is their right edge; widening one past the
// left column stops the build.
static_assert(kMargin + kDrawerSize.x <= hud::kLeftColumnRight && kMargin + kKeypadSize.x <= hud::kLeftColumnRight);
constexpr float kAmountHeight = 104;
// The panels sit a little low, clear of the currency bar above them.
constexpr float kPanelDrop = -60;
// Five coins in a row take 500 units plus four gaps, which have to fit in the drawer's width of
// 620.
constexpr float kCoin = 100;
// Values and colours are paired by index, so a new note needs an entry in both lists. The colours
// equal the papers of the note models, which lets a button be recognised as the note it puts out.
constexpr float kNotes[] = {1, 5, 10, 20, 50};
constexpr engine::Color kNoteColours[] = {engine::Color::Hex(0x8FB58A), engine::Color::Hex(0x9C8FD1),
                                          engine::Color::Hex(0xE9A862), engine::Color::Hex(0x5FB3AE),
                                          engine::Color::Hex(0xE07A6A)};
// Fractions of the same unit as the notes; each needs its name at the same index below.
constexpr float kCoins[] = {0.01f, 0.05f, 0.1f, 0.25f, 0.5f};
constexpr const char* kCoinNames[] = {"1¢", "5¢", "10¢", "25¢", "50¢"};

RectTransform& Panel(const char* name, RectTransform& tab, Vec2 size) {
  // The card is placed by its centre, hence half its width is added: the drawer's centre lies 310
  // right of the margin, which puts its left edge on the margin.
  return kit::Card(name, tab, {0, 0.5f}, size, theme::kCard, {kMargin + size.x / 2, kPanelDrop});
}

// A grid of buttons under a panel's top, `columns` wide.
RectTransform& Grid(const char* name, RectTransform& panel, Vec2 cell, int columns, int rows, float top) {
  // Gaps lie only between rows, one fewer than the rows: two rows of notes take 208 plus one gap,
  // the single row of coins just 100.
  float height = static_cast<float>(rows) * cell.y + static_cast<float>(rows - 1) * theme::kSpace2;
  RectTransform& area = kit::Place(name, panel, {0.5f, 1}, {panel.SizeDelta().x, height}, {0, -top}, {0.5f, 1});
  auto& grid = area.GetNode().AddComponent<engine::GridLayout>();
  grid.SetCellSize(cell);
  grid.SetSpacing({theme::kSpace2, theme::kSpace2});
  grid.SetChildAlignment(engine::TextAnchor::UpperCenter);
  grid.SetConstraint(engine::GridConstraint::FixedColumnCount, columns);
  return area;
}

// Two wide buttons along a panel's foot.
std::pair<engine::Button*, engine::Button*> Foot(RectTransform& panel, const char* leftKey, const char* rightKey) {
  // Three equal gaps, at both sides and in the middle, are taken off before halving. With a gap of
  // 20, a panel 620 wide gives buttons of 280 centred at -150 and 150.
  float width = (panel.SizeDelta().x - 3 * theme::kSpace4) / 2;
  float y = theme::kSpace4 + theme::kTouch / 2;
  // Created without text, since the localized label is attached below under the same key.
  engine::Button& left = kit::PillButton(leftKey, panel, {0.5f, 0}, {width, theme::kTouch}, "", theme::kPaper,
                                         theme::kCharcoal, {-(width + theme::kSpace4) / 2, y});
  engine::Button& right = kit::PillButton(rightKey, panel, {0.5f, 0}, {width, theme::kTouch}, "", theme::kTeal,
                                          theme::kWhite, {(width + theme::kSpace4) / 2, y});
  hud::Localize(left, "Hud", leftKey);
  hud::Localize(right, "Hud", rightKey);
  return {&left, &right};
}

// Builds the hidden cash panel. The board is added before the buttons because their listeners
// refer to it.
engine::Node& Drawer(RectTransform& tab, game::CashierTable& counter) {
  RectTransform& panel = Panel("cash drawer", tab, kDrawerSize);
  auto& board = panel.GetNode().AddComponent<game::CashBoard>([&](game::CashBoard& b) { b.cashierTable = counter; });
  RectTransform& notes = Grid("notes", panel, kNote, 3, 2, theme::kSpace4);
  for (size_t i = 0; i < std::size(kNotes); ++i) {
    char text[8];
    // The text serves as both node name and label. The buffer of 8 holds "$50" with room to spare,
    // but a much longer value would be cut off.
    std::snprintf(text, sizeof text, "$%g", kNotes[i]);
    engine::Button& note = kit::PillButton(text, notes, {0.5f, 0.5f}, kNote, text, kNoteColours[i], theme::kCharcoal);
    // The amount is copied into the listener, so each button keeps its own value after the loop
    // has moved on.
    float value = kNotes[i];
    note.onClick.AddListener(engine::Callback<>::Function(&board, [&board, value] { board.AddMoney(value); }));
  }
  // The offset counts the top gap and two rows of notes. The gap between those rows is not counted
  // separately, so it comes out of the two spacings added at the end.
  RectTransform& coins = Grid("coins", panel, Vec2(kCoin), 5, 1, theme::kSpace4 + 2 * kNote.y + 2 * theme::kSpace3);
  for (size_t i = 0; i < std::size(kCoins); ++i) {
    engine::Button& coin =
        kit::PillButton(kCoinNames[i], coins, {0.5f, 0.5f}, Vec2(kCoin), kCoinNames[i], theme::kGold, theme::kCharcoal);
    float value = kCoins[i];
    coin.onClick.AddListener(engine::Callback<>::Function(&board, [&board, value] { board.AddMoney(value); }));
  }
  auto [back, done] = Foot(panel, "drawerTakeBack", "drawerDone");
  // Bound by method name as text: renaming the board's method means changing this string too.
  back->onClick.AddPersistent(board, "ResetValue");
  done->onClick.AddPersistent(board, "OK");
  panel.GetNode().SetActive(false);
  return panel.GetNode();
}

// Builds the hidden card panel. The amount field is made first, because the board keeps it as its
// price label.
engine::Node& Keypad(RectTransform& tab, game::CashierTable& counter) {
  RectTransform& panel = Panel("card keypad", tab, kKeypadSize);
  engine::Text& amount = hud::NumberField(panel, kKeypadSize.x - 2 * theme::kSpace4, theme::kSpace4);
  auto& board = panel.GetNode().AddComponent<game::CreditCardBoard>([&](game::CreditCardBoard& b) {
    b.cashierTable = counter;
    b.price = amount;
  });
  // The keys start below the field: one gap above it, its height, and one gap under it. DigitKeys
  // passes digits as text to the board and returns the erase button, which is wired separately.
  engine::Button& erase = hud::DigitKeys(panel, board, 2 * theme::kSpace4 + kAmountHeight,
                                         [&board](const std::string& d) { board.AddValue(d); });
  erase.onClick.AddPersistent(board, "DeleteDigit");
  engine::Button& ok = kit::PillButton("ok", panel, {0.5f, 0}, {kKeypadSize.x - 2 * theme::kSpace4, theme::kTouch}, "",
                                       theme::kTeal, theme::kWhite, {0, theme::kSpace4 + theme::kTouch / 2});
  hud::Localize(ok, "Hud", "keypadOk");
  ok.onClick.AddPersistent(board, "OK");
  panel.GetNode().SetActive(false);
  return panel.GetNode();
}
}  // namespace

// Needs refs.uiManager to be set already. The panels are built first so that the tab component can
// be given both.
void BuildCashierTab(game::CashierTable& counter, game::SceneReferences& refs) {
  RectTransform& tab = kit::Stretch("cashier tab", AlwaysShown(refs));
  engine::Node& cash = Drawer(tab, counter);
  engine::Node& card = Keypad(tab, counter);
  refs.uiManager->cashierTab = tab.GetNode().AddComponent<game::CashierTab>([&](game::CashierTab& t) {
    t.cash = cash;
    t.card = card;
  });
  // The tab and both panels start inactive, so making a panel visible takes switching on the tab
  // as well as that panel.
  tab.GetNode().SetActive(false);
}

}  // namespace content
