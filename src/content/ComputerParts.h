#pragma once
// Private to the computer's builders: the pieces of its screen in white and blue,
// and the pages each builder adds to it.

#include <string>

#include "content/Computer.h"
#include "engine/core/AuthoredEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace game {
class BankPanel;
class DecorPNUI;
class GridPanel;
class ManagePanel;
class PC;
class SmallTabPanel;
class StorePanel;
class TabBtnHorizontal;
class TabPanel;
}  // namespace game

namespace content {

// A button's call with a fixed number, as the steppers of cloned cells need it: the
// button calls Invoke, which calls the authored method with `value`.
class IntCall : public engine::Component {
 public:
  engine::AuthoredEvent<int> call;
  int value = 0;

  void Invoke() { call.Invoke(value); }

  ENGINE_CLASS(IntCall, engine::Component, (call, value, Invoke), (), ())
};

}  // namespace content

namespace content::pc {

// Text sizes of the screen, in reference units (the screen is laid out at 1920x1080).
inline constexpr float kSideBarWidth = 320;
inline constexpr float kTopBarHeight = 120;
inline constexpr float kSubTabHeight = 96;
inline constexpr float kPagePadding = 40;

// A label whose text follows an entry of a string table.
engine::Text& Words(engine::RectTransform& rect, const char* table, const char* key, float size,
                    const engine::Color& color, engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                    float inset = 0);
// A pill button with a label from a string table; `glyph` (may be null) goes before the words.
engine::Button& Pill(const std::string& name, engine::Transform& parent, engine::Vec2 anchor, engine::Vec2 size,
                     const char* table, const char* key, const engine::Color& plate, const engine::Color& ink,
                     engine::Vec2 offset = {}, const char* glyph = nullptr);
// A round icon button that calls `method` of `target` with `value` (a stepper's step).
engine::Button& StepButton(engine::RectTransform& parent, engine::Vec2 anchor, const char* glyph,
                           engine::Object& target, const char* method, int value, engine::Vec2 offset = {});
// A white card of the screen, with a soft shadow.
engine::RectTransform& Panel(const std::string& name, engine::Transform& parent, engine::Vec2 anchor, engine::Vec2 size,
                             engine::Vec2 offset = {});
// A round icon in a pale blue disc.
void Badge(engine::RectTransform& parent, engine::Vec2 anchor, float diameter, const char* glyph, engine::Vec2 offset);

// A main page filling the pages' area, centred on it as a selected page stands.
engine::RectTransform& PageRect(const std::string& name, engine::RectTransform& pages);

// The row of sub-tab buttons across the top of a page, and the stage below it where
// the sub-pages stand. A sub-page rests 0.55 units of its stage below its place while
// hidden, so the stage is scaled for that to be a visible slide.
struct SubPages {
  engine::RectTransform& bar;
  engine::RectTransform& stage;
};
SubPages MakeSubPages(engine::RectTransform& page);
// The row of sub-tab buttons alone (a page whose buttons choose no sub-page).
engine::RectTransform& SubTabBar(engine::RectTransform& page);
// A new sub-page over the whole stage, with its canvas group, hidden until chosen; named
// after its sub-tab's key and " page".
engine::RectTransform& SubPageRect(const std::string& name, engine::RectTransform& stage);
// A sub-tab button in the bar; `sub` may be null (the bank's section buttons).
game::TabBtnHorizontal& SubTab(engine::RectTransform& bar, const char* key, game::TabPanel& page,
                               game::SmallTabPanel* sub);

// A vertical scroll view over the rectangle: its content grows with what goes in.
struct Scroller {
  engine::ScrollView& view;
  engine::RectTransform& content;
};
Scroller MakeScroller(engine::RectTransform& area, float inset);
// A grid of cells of that size in a scroll view, as many columns as fit.
Scroller GridScroller(engine::RectTransform& area, engine::Vec2 cell);

// The price in energy and the store level of each of the store's services.
struct ServiceTerms {
  struct Terms {
    int price = 0;
    int requiredLevel = 0;
  };
  Terms garbage, cashier;
};

// The pages, each built into the pages' area.
game::StorePanel& BuildShopPage(engine::RectTransform& pages, game::PC& pc);
game::ManagePanel& BuildManagePage(engine::RectTransform& pages, game::StorePanel& shop, const ServiceTerms& terms);
game::DecorPNUI& BuildDecorPage(engine::RectTransform& pages, game::PC& pc, const FinishList& floors,
                                const FinishList& walls);
game::BankPanel& BuildBankPage(engine::RectTransform& pages);
// The shop's cart panel and its voucher, over the page.
void BuildCart(engine::RectTransform& page, game::StorePanel& shop);

}  // namespace content::pc
