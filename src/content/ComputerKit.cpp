// The pieces of the computer's screen: labels, pills and cards in its white and
// blue, pages, sub-pages on their sliding stage, and scrolling grids.

#include "content/ComputerParts.h"
#include "content/HudParts.h"
#include "content/Theme.h"
#include "content/UiKit.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "game/computer/TabPanel.h"

namespace content::pc {
namespace {
using engine::RectTransform;
using engine::Vec2;

// The stage's scale: a hidden sub-page's rest, 0.55 stage units, is a slide of 55 units on screen.
constexpr float kStageScale = 100;
// The height also gives the tab its corner radius, half of 80, so the ends stay fully round if the
// size changes.
constexpr Vec2 kSubTabSize{250, 80};
constexpr float kGridSpacing = 32;
constexpr float kWheelStep = 120;
}  // namespace

// Takes a table and a key rather than finished text, so the wording comes from localization.
// Numbers set at run time use a plain label instead, as the cart's amounts do.
engine::Text& Words(RectTransform& rect, const char* table, const char* key, float size, const engine::Color& color,
                    engine::TextAnchor align, float inset) {
  return hud::LocalLabel(rect, table, key, size, color, align, inset);
}

// The label is localized after the pill is built, and the button alone is returned so that callers
// can chain their click listener onto it.
engine::Button& Pill(const std::string& name, engine::Transform& parent, Vec2 anchor, Vec2 size, const char* table,
                     const char* key, const engine::Color& plate, const engine::Color& ink, Vec2 offset,
                     const char* glyph) {
  kit::LabelledButton pill = kit::IconPill(name, parent, anchor, size, glyph, plate, ink, offset);
  hud::Localize(pill.label, table, key);
  return pill.button;
}

// A click travels in two hops: the button calls Invoke on an IntCall beside it, and that calls the
// target's method with the stored value. The cart's minus button, for example, ends in AddAmount
// with -1.
engine::Button& StepButton(RectTransform& parent, Vec2 anchor, const char* glyph, engine::Object& target,
                           const char* method, int value, Vec2 offset) {
  engine::Button& button =
      kit::IconButton("step", parent, anchor, theme::kTouch, glyph, theme::kWhite, theme::kScreenBlue, offset);
  // The component sits on the button's own node, so it lives and goes with the button. It holds
  // the number because the click itself carries none.
  auto& call = button.GetNode().AddComponent<IntCall>([&](IntCall& c) { c.value = value; });
  call.call.AddPersistent(target, method);
  button.onClick.AddPersistent(call, "Invoke");
  return button;
}

RectTransform& Panel(const std::string& name, engine::Transform& parent, Vec2 anchor, Vec2 size, Vec2 offset) {
  return kit::Card(name, parent, anchor, size, theme::kWhite, offset, theme::kRadius);
}

// A radius of half the diameter makes the rounded plate a circle, and the glyph takes 0.55 of it:
// a badge of 140 gets an icon of 77. The disc ignores raycasts, so it does not catch taps.
void Badge(RectTransform& parent, Vec2 anchor, float diameter, const char* glyph, Vec2 offset) {
  RectTransform& disc = kit::Place("badge", parent, anchor, {diameter, diameter}, offset);
  kit::Rounded(disc, theme::kScreenTint, diameter / 2).SetRaycastTarget(false);
  kit::Icon(disc, glyph, diameter * 0.55f, theme::kScreenBlue);
}

RectTransform& PageRect(const std::string& name, RectTransform& pages) {
  RectTransform& page = kit::Stretch(name, pages);
  page.SetPivot({0.5f, 0.5f});
  return page;
}

RectTransform& SubTabBar(RectTransform& page) {
  RectTransform& bar =
      kit::Place("sub-tabs", page, {0, 1}, {0, kSubTabHeight}, {kPagePadding, -kPagePadding / 2}, {0, 1});
  // Moving the right anchor to the far edge makes the bar stretch with the page. From then on the
  // width in the size delta is a difference from the page's width, so it must be set again: with a
  // padding of 40, a page of 1600 gives a bar of 1520.
  bar.SetAnchorMax({1, 1});
  bar.SetSizeDelta({-2 * kPagePadding, kSubTabHeight});
  auto& row = bar.GetNode().AddComponent<engine::HorizontalLayout>();
  row.SetSpacing(theme::kSpace2);
  row.SetChildAlignment(engine::TextAnchor::MiddleLeft);
  row.SetChildForceExpand(engine::RectAxis::Horizontal, false);
  // Tabs keep the size that SubTab gives them and line up from the left, instead of sharing out
  // the bar's width.
  row.SetChildControlsSize(engine::RectAxis::Horizontal, false);
  row.SetChildControlsSize(engine::RectAxis::Vertical, false);
  return bar;
}

// Makes the frame that SubPageRect fills: the bar takes tabs from SubTab, and the stage takes the
// sub-pages. The holder stops below the bar, so the pages do not lie under the tabs.
SubPages MakeSubPages(RectTransform& page) {
  RectTransform& bar = SubTabBar(page);
  RectTransform& holder = kit::Stretch("sub-pages", page);
  holder.SetOffsetMax({0, -kPagePadding / 2 - kSubTabHeight});
  // Anchored to the middle hundredth of the holder and scaled back up, the stage covers
  // the holder exactly while its own units are a hundred screen units.
  RectTransform& stage = kit::Place("stage", holder, {0.5f, 0.5f}, {0, 0});
  // The anchors come to 0.495 and 0.505. In a holder 1600 wide the stage is 16 units across, and
  // the scale of 100 brings it back to 1600 on screen.
  stage.SetAnchorMin(Vec2(0.5f - 0.5f / kStageScale));
  stage.SetAnchorMax(Vec2(0.5f + 0.5f / kStageScale));
  stage.SetLocalScale(engine::Vec3(kStageScale, kStageScale, 1));
  return {bar, stage};
}

RectTransform& SubPageRect(const std::string& name, RectTransform& stage) {
  // Anchors a hundred stages wide round the stage's middle, at a hundredth of the scale.
  RectTransform& sub = kit::Place(name + " page", stage, {0.5f, 0.5f}, {0, 0});
  // Undoes the stage's scaling. The anchors run from -49.5 to 50.5, so on a stage of 16 units the
  // sub-page is 1600 wide, and 0.01 times the stage's 100 draws it at normal size. Both functions
  // must use the same kStageScale or text and cards come out at the wrong size.
  sub.SetAnchorMin(Vec2(0.5f - 0.5f * kStageScale));
  sub.SetAnchorMax(Vec2(0.5f + 0.5f * kStageScale));
  sub.SetLocalScale(engine::Vec3(1 / kStageScale, 1 / kStageScale, 1));
  auto& group = sub.GetNode().AddComponent<engine::CanvasGroup>();
  // A new sub-page stays active but unseen. Blocking is turned off as well, since a page with zero
  // alpha could still catch taps meant for the page in view.
  group.SetAlpha(0);
  group.SetBlocksRaycasts(false);
  return sub;
}

// The key is both the node's name and the label's key. A null sub is accepted for tabs without a
// sub-page, as on the bank page, where the caller adds its own second listener to the returned
// tab.
game::TabBtnHorizontal& SubTab(RectTransform& bar, const char* key, game::TabPanel& page, game::SmallTabPanel* sub) {
  RectTransform& card = kit::Card(key, bar, {0, 0.5f}, kSubTabSize, theme::kWhite, {}, kSubTabSize.y / 2);
  card.GetNode().AddComponent<engine::LayoutElement>().SetPreferredSize(kSubTabSize);
  Words(card, "Pc", key, theme::kText, theme::kScreenBlue, engine::TextAnchor::MiddleCenter, theme::kSpace2)
      .SetFontStyle(engine::FontStyle::Bold);
  // The card's own plate serves both as the button's graphic and as the tab's visual, so there is
  // one image to recolour between active and inactive.
  engine::Image& plate = kit::PlateOf(card);
  engine::Button& button = kit::MakeButton(card, plate);
  auto& tab = card.GetNode().AddComponent<game::TabBtnHorizontal>([&](game::TabBtnHorizontal& t) {
    t.visual = plate.GetTransform();
    t.tabPanel = page;
    t.smallTabPanel = sub;
    t.active = theme::kWhite;
    t.inactive = theme::kScreenTint;
  });
  button.onClick.AddPersistent(tab, "OnClick");
  return tab;
}

// Callers must add a layout group to the returned content. The fitter takes its height from that
// layout's preferred size, and without one there is nothing to give the content a height to
// scroll.
Scroller MakeScroller(RectTransform& area, float inset) {
  RectTransform& view = kit::Stretch("scroll view", area);
  // The clear fill draws nothing but gives the view a surface to be hit, so a drag can start in
  // the gaps between items.
  kit::Fill(view, engine::Color::Clear());
  view.GetNode().AddComponent<engine::RectMask>();
  // With its pivot at the top edge, the content grows downwards as items are added and its first
  // row stays in place.
  RectTransform& content = kit::Place("content", view, {0.5f, 1}, {0, 0}, {}, {0.5f, 1});
  content.SetAnchorMin({0, 1});
  content.SetAnchorMax({1, 1});
  // The content is stretched across the view, so this negative width trims inset from each side:
  // an inset of 40 in a view of 1000 leaves 920.
  content.SetSizeDelta({-2 * inset, 0});
  content.GetNode().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::FitMode::PreferredSize);
  auto& scroll = view.GetNode().AddComponent<engine::ScrollView>();
  scroll.SetContent(content);
  scroll.SetScrollSensitivity(kWheelStep);
  return {scroll, content};
}

Scroller GridScroller(RectTransform& area, Vec2 cell) {
  Scroller scroller = MakeScroller(area, kPagePadding);
  auto& grid = scroller.content.GetNode().AddComponent<engine::GridLayout>();
  grid.SetCellSize(cell);
  grid.SetSpacing(Vec2(kGridSpacing));
  // The side padding is zero because MakeScroller has already inset the content by kPagePadding;
  // adding it here would double the margin.
  grid.SetPadding({0, 0, kPagePadding / 2, kPagePadding});
  grid.SetChildAlignment(engine::TextAnchor::UpperCenter);
  return scroller;
}

}  // namespace content::pc
