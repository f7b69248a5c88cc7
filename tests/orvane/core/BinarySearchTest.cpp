/*
 * Runs the searches over one small sorted array that holds a run of equal keys. Hits, misses and
 * empty ranges are checked through the same selector and comparer, so the results can be read as
 * indices into that array.
 */
#include <gtest/gtest.h>

#include <vector>

#include "orvane/core/BinarySearch.h"

namespace Orvane {
namespace {

struct Item {
  int key;
};
const auto kSelect = [](const Item& item) { return item.key; };
// Gives -1, 0 or 1; subtracting the keys instead could overflow.
const auto kCompare = [](int a, int b) { return (a > b) - (a < b); };
const std::vector<Item> kItems = {{1}, {3}, {3}, {3}, {7}};

TEST(BinarySearch, FindsEqualKeysAndTheirBounds) {
  using namespace BinarySearch;
  EXPECT_EQ(LowerBound(kItems, 0, 5, 3, kSelect, kCompare), 1);
  EXPECT_EQ(UpperBound(kItems, 0, 5, 3, kSelect, kCompare), 3);
  // Among five items the first probe is index 2, which already holds a 3, so the answer is not the
  // lowest match, index 1.
  EXPECT_EQ(FindFirst(kItems, 3, kSelect, kCompare), 2) << "the first middle probe";
  EXPECT_EQ(FindFirstIntKey(kItems, 7, kSelect), 4);
  EXPECT_EQ(FindFirstIntKey(kItems, 4, kSelect), -1);
}

TEST(BinarySearch, ClosestFormsAnswerBetweenAndBeyondTheKeys) {
  using namespace BinarySearch;
  struct Case {
    int key, lower, lowerClosest, upper, upperClosest, closestBelow, closestAbove;
  };
  // Key 4 falls between index 3 (key 3) and index 4 (key 7). Key 9 gives a closest lower bound of
  // 5, one past the last item, so that result is not always a valid index.
  for (const Case& c : {Case{4, -1, 4, -1, 3, 3, 4}, Case{0, -1, 0, -1, -1, -1, 0}, Case{9, -1, 5, -1, 4, 4, 5}}) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(LowerBound(kItems, 0, 5, c.key, kSelect, kCompare), c.lower);
    EXPECT_EQ(LowerBoundClosest(kItems, 0, 5, c.key, kSelect, kCompare), c.lowerClosest);
    EXPECT_EQ(UpperBound(kItems, 0, 5, c.key, kSelect, kCompare), c.upper);
    EXPECT_EQ(UpperBoundClosest(kItems, 0, 5, c.key, kSelect, kCompare), c.upperClosest);
    EXPECT_EQ(FindClosest(kItems, 0, 5, c.key, kSelect, kCompare, true), c.closestBelow);
    EXPECT_EQ(FindClosest(kItems, 0, 5, c.key, kSelect, kCompare, false), c.closestAbove);
  }
}

TEST(BinarySearch, EmptyArraysAndRangesPastTheEnd) {
  using namespace BinarySearch;
  const std::vector<Item> none;
  EXPECT_EQ(FindFirst(none, 1, kSelect, kCompare), -1);
  EXPECT_EQ(FindClosest(none, 0, 0, 1, kSelect, kCompare, true), -1);
  EXPECT_EQ(LowerBoundClosest(none, 0, 0, 1, kSelect, kCompare), 0);
  EXPECT_EQ(UpperBoundClosest(none, 0, 0, 1, kSelect, kCompare), 0);
  EXPECT_THROW(FindClosest(kItems, 0, 9, 8, kSelect, kCompare, true), engine::IndexOutOfRangeError);
  // A range that ends early: the element just past it decides.
  EXPECT_EQ(LowerBound(kItems, 0, 1, 3, kSelect, kCompare), 1);
}

}  // namespace
}  // namespace Orvane
