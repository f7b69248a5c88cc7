/*
 * Checks that a scrolling list holds cells just for the items in view and replaces the rest by
 * padding. The pool is both providers at once: the list asks it for a cell, has it set up for an
 * index, measures it through the layout and hands it back when it leaves the view. Scrolling is
 * done by moving the content and calling UpdateContents directly, so most checks need no frame.
 * The pool's counters show how many cells are out, how many were created and how often one was set
 * up.
 */
#include "engine/ui/LayoutElement.h"
#include "orvane/screens/ScreenFixture.h"
#include "orvane/screens/list/Cell.h"
#include "orvane/screens/list/RecyclerView.h"

namespace Orvane::UI::testing {
namespace {

// Cells from a pool: handed-back ones are put away inactive under the pool.
class CellPool final : public IRecyclerViewCellProvider, public IRecyclerViewDataProvider {
 public:
  explicit CellPool(std::function<float(int)> height) : height_(std::move(height)) {}
  // Ignores the index, since a cell gets its contents in SetupCell. The cell handed back last is
  // reused first, and a new node is made only when none is free.
  engine::Node& GetCell(int dataIndex) override {
    ++given;
    if (!free_.empty()) {
      engine::Node& cell = *free_.back();
      free_.pop_back();
      cell.SetActive(true);
      return cell;
    }
    ++made;
    engine::Node& cell = engine::Node::Create<engine::RectTransform>("cell");
    cell.AddComponent<engine::LayoutElement>();
    return cell;
  }
  void ReleaseCell(engine::Node& cell) override {
    --given;
    cell.SetActive(false);
    free_.push_back(&cell);
  }
  void SetupCell(int dataIndex, engine::Node& cell) override {
    ++setups;
    cell.SetName("cell " + std::to_string(dataIndex));
    // The height goes through the layout element, so the list learns an item's size only by
    // setting up a cell for it.
    cell.GetComponent<engine::LayoutElement>()->SetPreferredSize({-1, height_(dataIndex)});
  }

  int given = 0, made = 0, setups = 0;

 private:
  std::function<float(int)> height_;
  // Plain pointers to nodes the pool does not own.
  std::vector<engine::Node*> free_;
};

class RecyclerViewTest : public ScreenFixture {
 protected:
  RecyclerView& List(float viewHeight, float spacing) {
    engine::Node& view =
        engine::Node::Create<engine::RectTransform>("list", &world.ActiveScene().Roots()[0]->GetTransform());
    static_cast<engine::RectTransform&>(view.GetTransform()).SetSizeDelta({400, viewHeight});
    engine::Node& content = engine::Node::Create<engine::RectTransform>("content", &view.GetTransform());
    auto& rect = static_cast<engine::RectTransform&>(content.GetTransform());
    // The content hangs from the top edge of the view with its pivot at the top, so it grows
    // downwards and a positive y position scrolls towards later items.
    rect.SetAnchorMin({0, 1});
    rect.SetAnchorMax({1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 0});
    auto& column = content.AddComponent<engine::VerticalLayout>();
    column.SetSpacing(spacing);
    // Without this the layout could stretch the cells to fill spare height, and they would no
    // longer have the heights the pool gave them.
    column.SetChildForceExpand(engine::RectAxis::Vertical, false);
    // The content takes its height from the column, padding included, which is how the padding
    // stands for the items without cells.
    content.AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::FitMode::PreferredSize);
    view.AddComponent<engine::ScrollView>().SetContent(&rect);
    return view.AddComponent<RecyclerView>([&](RecyclerView& list) { list.SetLayoutGroup(&column); });
  }
  static std::vector<int> Shown(const RecyclerView& list) {
    std::vector<int> shown;
    // Asks for every index, not just those near the view, so a stray cell anywhere in the list is
    // found.
    for (int i = 0; i < list.DataCount; ++i)
      if (list.GetCellIfExists(i)) shown.push_back(i);
    return shown;
  }
  static engine::Padding Padding(const RecyclerView& list) { return list.LayoutGroup()->GetPadding(); }
  static void ScrollTo(RecyclerView& list, float position) {
    list.ScrollView()->Content()->SetAnchoredPosition({0, position});
    list.UpdateContents();
  }
};

TEST_F(RecyclerViewTest, OnlyTheItemsInViewHaveCellsAndThePaddingKeepsTheWholeLength) {
  RecyclerView& list = List(450, 10);
  auto shared = std::make_shared<CellPool>([](int) { return 100.0f; });
  CellPool& pool = *shared;
  list.SetCellProvider(shared);
  list.SetDataProvider(shared);
  list.DataCount = 100;
  list.Reload();
  // Items start every 110 units, so item 4 at 440 is the last to begin inside a view of 450.
  EXPECT_EQ(Shown(list), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(Padding(list).top, 0);
  // The 95 items without a cell take 110 each. With five cells and the four gaps between them, 540
  // in all, the content is 10990 high.
  EXPECT_EQ(Padding(list).bottom, 10450);
  Frames(1);
  EXPECT_FLOAT_EQ(list.ScrollView()->Content()->Size().y, 10990) << "the length of all 100 items";

  // Holds the number of setups so far, not of cells created.
  int madeBefore = pool.setups;
  ScrollTo(list, 1000);
  // The view now spans 1000 to 1450. Item 9 covers 990 to 1090 and item 13 starts at 1430, so both
  // still overlap it, and the nine items above them take 990 of padding.
  EXPECT_EQ(Shown(list), (std::vector<int>{9, 10, 11, 12, 13}));
  EXPECT_EQ(Padding(list).top, 990);
  EXPECT_EQ(pool.setups - madeBefore, 9) << "items 5 to 8 are measured on the way and handed back";
  EXPECT_EQ(pool.given, 5);
}

TEST_F(RecyclerViewTest, ScrollingALongListKeepsNoMoreCellsThanTheViewNeeds) {
  RecyclerView& list = List(450, 10);
  // Heights repeat as 60, 80, 100, 120 and 140, so the number of cells needed changes with the
  // position.
  auto shared = std::make_shared<CellPool>([](int i) { return 60.0f + static_cast<float>(i % 5) * 20; });
  CellPool& pool = *shared;
  list.SetCellProvider(shared);
  list.SetDataProvider(shared);
  list.DataCount = 10000;
  list.Reload();
  int most = 0;
  for (float position = 0; position < 20000; position += 193) {
    ScrollTo(list, position);
    most = std::max(most, pool.given);
    std::vector<int> shown = Shown(list);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.size(), static_cast<size_t>(pool.given));
    // The last index minus the first plus one equals the count only when no index between them is
    // missing.
    EXPECT_EQ(shown.back() - shown.front() + 1, static_cast<int>(shown.size())) << "one run of items";
  }
  // The view is 450 high and an item at least 60 with 10 between: 7 can overlap it.
  EXPECT_LE(most, 7);
  EXPECT_LE(pool.made, 8) << "the pool serves every scroll with a handful of cells";
}

TEST_F(RecyclerViewTest, WithoutProvidersOrItemsThereAreNoCells) {
  RecyclerView& list = List(450, 10);
  list.UpdateContents();
  // Without providers the update has to return without making a cell.
  EXPECT_EQ(list.ScrollView()->Content()->GetNode().ChildCount(), 0);
  auto shared = std::make_shared<CellPool>([](int) { return 50.0f; });
  CellPool& pool = *shared;
  list.SetCellProvider(shared);
  list.SetDataProvider(shared);
  list.BeforePadding = 5;
  list.AfterPadding = 7;
  list.Reload();
  // With no items the padding is just the space set before and after.
  EXPECT_EQ(Padding(list).top, 5);
  EXPECT_EQ(Padding(list).bottom, 7);

  list.DataCount = 3;
  list.Reload();
  // The items take 3 * 50 + 2 * 10 = 170, so all of them fit in 450 and no padding is added for
  // hidden ones.
  EXPECT_EQ(Shown(list), (std::vector<int>{0, 1, 2})) << "a list shorter than the view";
  EXPECT_EQ(Padding(list).bottom, 7);
  int setups = pool.setups;
  // Index 5 is outside the three items and sets up nothing, so the three further setups all come
  // from RefreshData.
  list.RefreshDataAt(5);
  list.RefreshData();
  EXPECT_EQ(pool.setups, setups + 3);
  list.Cleanup();
  EXPECT_EQ(pool.given, 0);
}

struct Price final : CellModel {};
struct Name final : CellModel {};
class PriceCell final : public Cell<Price> {
 public:
  void SetModel(Price* model) override { shown = model; }
  // Starts as a marker that is not null and must never be dereferenced, so a null here can only
  // have come through SetModel.
  Price* shown = reinterpret_cast<Price*>(1);
  ENGINE_CLASS_NOFIELDS(PriceCell, Cell<Price>)
};

TEST_F(RecyclerViewTest, ACellTakesAModelOfItsOwnKind) {
  auto& cell = engine::Node::Create("cell").AddComponent<PriceCell>();
  Price price;
  cell.Setup(&price);
  EXPECT_EQ(cell.shown, &price);
  // Null passes the check of the model's kind and reaches SetModel, while a model of another kind
  // throws.
  cell.Setup(nullptr);
  EXPECT_EQ(cell.shown, nullptr);
  Name name;
  EXPECT_THROW(cell.Setup(&name), engine::InvalidCastError);
}

}  // namespace
}  // namespace Orvane::UI::testing
