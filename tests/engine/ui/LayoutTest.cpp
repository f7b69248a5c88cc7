/*
 * Builds lists, grids and bars from layout components and checks the sizes and places they come
 * to. Most tests put a layout group on a content rect whose fitter takes its height from that
 * group, then run Frame() to lay it out; the grid test calls the fitter's ManualUpdate() instead.
 * Expected numbers are sums of padding, spacing and child sizes in canvas units, which equal
 * pixels at the fixture's screen size.
 */
#include "engine/ui/GridLayout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestSupport.h"

namespace engine::testing {
namespace {

class LayoutTest : public UiTest {
 protected:
  // A list's content: hung from the top of its parent, as wide as it, as tall as its rows.
  RectTransform& MakeContent(Transform& parent) {
    RectTransform& content = MakeRect("content", parent, {0, 0});
    content.SetAnchorMin({0, 1});
    content.SetAnchorMax({1, 1});
    // With the pivot on the top edge, a change of height moves only the bottom edge. The fitter
    // has no height to take until the test adds a layout group or another source of a preferred
    // size to this node.
    content.SetPivot({0.5f, 1});
    content.GetNode().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
    return content;
  }
  RectTransform& MakeRow(Transform& parent, float height) {
    RectTransform& row = MakeRect("row", parent);
    // A size of -1 leaves the width unset, so the row states only its height and the column
    // decides how wide it is.
    row.GetNode().AddComponent<LayoutElement>().SetPreferredSize({-1, height});
    return row;
  }
  // Distance from the content's top edge down to the row's top edge.
  static float TopInset(const RectTransform& content, const RectTransform& row) {
    // Corner 1 is the upper left one and y grows upward, so a row below the content's top edge
    // gives a positive inset. Corners are in screen pixels, so this equals canvas units only at
    // scale 1.
    return content.WorldCorners()[1].y - row.WorldCorners()[1].y;
  }
};

TEST_F(LayoutTest, ColumnWithFitterSizesItsContent) {
  Canvas& canvas = MakeCanvas();
  RectTransform& list = MakeRect("list", canvas.GetTransform(), {600, 400});
  RectTransform& content = MakeContent(list);
  auto& column = content.GetNode().AddComponent<VerticalLayout>();
  column.SetPadding({10, 10, 20, 20});
  column.SetSpacing(8);
  column.SetChildForceExpand(RectAxis::Vertical, false);
  RectTransform& a = MakeRow(content, 100);
  RectTransform& b = MakeRow(content, 50);
  RectTransform& c = MakeRow(content, 80);
  Frame();

  EXPECT_FLOAT_EQ(content.Size().y, 20 + 100 + 8 + 50 + 8 + 80 + 20);
  // The padding is left, right, top, bottom: 600 - 10 - 10 = 580 wide, and the first row starts 20
  // down. The second starts at 20 + 100 + 8 = 128 and the third at 128 + 50 + 8 = 186.
  EXPECT_FLOAT_EQ(a.Size().x, 580);
  EXPECT_FLOAT_EQ(TopInset(content, a), 20);
  EXPECT_FLOAT_EQ(TopInset(content, b), 128);
  EXPECT_FLOAT_EQ(TopInset(content, c), 186);
  // The content hangs from the list's top edge.
  EXPECT_FLOAT_EQ(content.WorldCorners()[1].y, list.WorldCorners()[1].y);

  // A hidden row leaves no gap, and a new one joins, at the next layout pass.
  b.GetNode().SetActive(false);
  MakeRow(content, 40);
  Frame();
  EXPECT_FLOAT_EQ(content.Size().y, 20 + 100 + 8 + 80 + 8 + 40 + 20);
  // With the 50 unit row hidden, its spacing goes too, and the third row moves up from 186 to the
  // 128 that row had.
  EXPECT_FLOAT_EQ(TopInset(content, c), 128);
}

TEST_F(LayoutTest, WrappedTextRowsGrowWithTheirText) {
  Canvas& canvas = MakeCanvas();
  RectTransform& content = MakeContent(MakeRect("list", canvas.GetTransform(), {300, 400}));
  auto& column = content.GetNode().AddComponent<VerticalLayout>();
  column.SetChildForceExpand(RectAxis::Vertical, false);
  auto& shortText = MakeRect("short", content).GetNode().AddComponent<Text>();
  shortText.SetText("Jeans");
  auto& longText = MakeRect("long", content).GetNode().AddComponent<Text>();
  longText.SetText("A denim jacket with deep pockets, a soft collar and buttons of brass");
  Frame();
  float line = shortText.Rect().Size().y;
  EXPECT_GT(line, 30);
  // The rows have no LayoutElement, so their heights come from the texts. The long one must wrap
  // to at least three lines at 300 units; the 1 unit of slack absorbs rounding.
  EXPECT_GE(longText.Rect().Size().y, 3 * line - 1);
  EXPECT_FLOAT_EQ(content.Size().y, shortText.Rect().Size().y + longText.Rect().Size().y);
  EXPECT_TRUE(longText.Layout().fits);
}

// Measures are kept between layouts: a new text or a new width must still move the rows.
TEST_F(LayoutTest, ALaidOutTextIsMeasuredAgainWhenItsTextOrWidthChanges) {
  Canvas& canvas = MakeCanvas();
  RectTransform& list = MakeRect("list", canvas.GetTransform(), {300, 400});
  RectTransform& content = MakeContent(list);
  auto& column = content.GetNode().AddComponent<VerticalLayout>();
  column.SetChildForceExpand(RectAxis::Vertical, false);
  auto& text = MakeRect("text", content).GetNode().AddComponent<Text>();
  text.SetText("A denim jacket with deep pockets, a soft collar and buttons of brass");
  Frame();
  float wrapped = content.Size().y;

  text.SetText("Jeans");
  // The preferred height answers for the new text at once, before a frame has run. The content's
  // own height follows only with the next layout.
  EXPECT_LT(text.PreferredHeight(), wrapped / 2);
  Frame();
  float line = content.Size().y;
  EXPECT_FLOAT_EQ(line, text.PreferredHeight());

  text.SetText("A denim jacket with deep pockets, a soft collar and buttons of brass");
  Frame();
  EXPECT_FLOAT_EQ(content.Size().y, wrapped);

  // Only the width changes here, through the list that the content is stretched to. One more line
  // adds a whole line height, so half a line tells a real rewrap from rounding.
  list.SetSizeDelta({150, 400});
  Frame();
  EXPECT_GT(content.Size().y, wrapped + line / 2);
  EXPECT_FLOAT_EQ(text.Rect().Size().y, content.Size().y);
}

TEST_F(LayoutTest, GridFillsRowsAndManualUpdateLaysOutAtOnce) {
  Canvas& canvas = MakeCanvas();
  RectTransform& content = MakeContent(MakeRect("catalogue", canvas.GetTransform(), {340, 400}));
  auto& grid = content.GetNode().AddComponent<GridLayout>();
  grid.SetCellSize({100, 100});
  grid.SetSpacing({10, 10});
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(&MakeRect("cell", content));
  // No frame runs in this test, so this call alone has to place the cells as well as size the
  // content.
  content.GetNode().GetComponent<ContentSizeFitter>()->ManualUpdate();

  // Three columns need 3 x 100 + 2 x 10 = 320 of the 340 units and a fourth would need 430. Seven
  // cells therefore fill three rows, again 320 high, and cell 4 lies in the second row and second
  // column, 110 from the top and left.
  EXPECT_FLOAT_EQ(content.Size().y, 320);
  EXPECT_FLOAT_EQ(TopInset(content, *cells[4]), 110);
  EXPECT_FLOAT_EQ(cells[4]->WorldCorners()[0].x - content.WorldCorners()[0].x, 110);
  EXPECT_FLOAT_EQ(TopInset(content, *cells[6]), 220);
}

TEST_F(LayoutTest, RowSharesSpareRoomByFlexibleWidth) {
  Canvas& canvas = MakeCanvas();
  RectTransform& bar = MakeRect("bar", canvas.GetTransform(), {500, 88});
  auto& row = bar.GetNode().AddComponent<HorizontalLayout>();
  row.SetSpacing(20);
  row.SetChildForceExpand(RectAxis::Horizontal, false);
  RectTransform& icon = MakeRect("icon", bar);
  icon.GetNode().AddComponent<LayoutElement>().SetPreferredSize({88, 88});
  RectTransform& label = MakeRect("label", bar);
  auto& element = label.GetNode().AddComponent<LayoutElement>();
  element.SetPreferredSize({100, -1});
  element.SetFlexibleSize({1, -1});
  Frame();
  EXPECT_FLOAT_EQ(icon.Size().x, 88);
  // After the icon, the gap and the label's preferred 100, 292 units are spare. The label alone
  // has a flexible width and takes them all: 100 + 292 = 392. It names no height and gets the
  // bar's 88.
  EXPECT_FLOAT_EQ(label.Size().x, 500 - 88 - 20);
  EXPECT_FLOAT_EQ(label.Size().y, 88);
}

}  // namespace
}  // namespace engine::testing
