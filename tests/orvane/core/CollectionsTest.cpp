/*
 * Checks the collection helpers for emptiness, shuffling, building dictionaries, random picks and
 * swaps. The random helpers draw from one shared generator, which the fixture seeds again before
 * each test. Some tests copy that generator first, to show that a call on an empty or single-item
 * collection leaves it unmoved.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>

#include "orvane/core/Collections.h"

namespace Orvane {
namespace {

// The shared generator as it is now, to tell whether a call drew from it.
class SharedRandom : public ::testing::Test {
 protected:
  void SetUp() override { engine::Random::Shared().Seed(7); }
  // The copy and the shared generator give the same next number if nothing was drawn in between.
  // The check itself advances the shared generator, so another check needs a new copy.
  bool DrewSince(engine::Random before) { return before.NextU64() != engine::Random::Shared().NextU64(); }
};

using Collections = SharedRandom;

TEST_F(Collections, EmptinessOfListsArraysDictionariesAndNone) {
  std::vector<int> empty, one = {1};
  EXPECT_TRUE(C::IsNullOrEmpty(empty));
  EXPECT_FALSE(C::IsNullOrEmpty(one));
  EXPECT_TRUE(C::IsNullOrEmpty(static_cast<const std::vector<int>*>(nullptr)));
  EXPECT_FALSE(C::IsNullOrEmpty(&one));
  EXPECT_TRUE(C::IsNullOrEmpty(std::array<int, 0>{}));
  Dictionary<std::string, int> map;
  EXPECT_TRUE(C::IsNullOrEmpty(map));
  map.Add("a", 1);
  EXPECT_FALSE(C::IsNullOrEmpty(map));
}

// Every element has to leave its place. Two items can then only swap, and three have just two
// possible orders, bca and cab; the unchanged order and single swaps must not turn up for any of
// the 200 seeds.
TEST_F(Collections, ShuffleIsAlwaysOneCycleThroughEveryPlace) {
  std::map<std::vector<char>, int> seen;
  for (uint64_t seed = 0; seed < 200; ++seed) {
    engine::Random::Shared().Seed(seed);
    std::vector<char> two = {'a', 'b'};
    C::Shuffle(two);
    EXPECT_EQ(two, (std::vector<char>{'b', 'a'}));
    std::array<char, 3> three = {'a', 'b', 'c'};
    C::Shuffle(three);
    ++seen[std::vector<char>(three.begin(), three.end())];
  }
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen.contains({'b', 'c', 'a'}));
  EXPECT_TRUE(seen.contains({'c', 'a', 'b'}));

  engine::Random before = engine::Random::Shared();
  std::vector<int> single = {1};
  C::Shuffle(single);
  EXPECT_FALSE(DrewSince(before));
}

TEST_F(Collections, DictionaryShuffleKeepsPairsAndLeavesTheSource) {
  Dictionary<std::string, int> source =
      C::MakeDictionary(std::vector<std::string>{"a", "b", "c"}, std::vector<int>{1, 2, 3});
  Dictionary<std::string, int> shuffled = C::Shuffle(source);
  EXPECT_EQ(shuffled.Size(), 3u);
  // Looks up by key, because the shuffle changes the order of the pairs but must keep each value
  // with its key.
  for (const auto& [key, value] : source) EXPECT_EQ(*shuffled.Find(key), value);
  EXPECT_NE(shuffled.begin()->first, "a") << "one cycle moves every pair";
  EXPECT_EQ(source.begin()->first, "a");
}

TEST_F(Collections, MakeDictionaryChecksCountsAndRepeatedKeys) {
  std::array<int, 2> keys = {1, 2};
  std::vector<std::string> values = {"x"};
  try {
    C::MakeDictionary(keys, values);
    ADD_FAILURE();
  } catch (const engine::ArgumentError& e) {
    EXPECT_STREQ(e.what(), "Size keys and size values diffirent!");
  }
  // The counts agree here, so it is the repeated key 1 that throws.
  EXPECT_THROW(C::MakeDictionary(std::vector<int>{1, 1}, std::vector<int>{1, 2}), engine::ArgumentError);
}

TEST_F(Collections, PicksAndPopsTellEmptyCollectionsApart) {
  std::vector<std::string> empty;
  engine::Random before = engine::Random::Shared();
  EXPECT_EQ(C::PickRandom(empty), "");
  // On an empty list a pick reports index -1 while a pop reports 0, so the index of an empty pop
  // cannot be told from a real first place.
  EXPECT_EQ(C::PickRandomWithIndex(empty), (C::ValueWithIndex<std::string>{"", -1}));
  EXPECT_EQ(C::PopRandomWithIndex(empty), (C::ValueWithIndex<std::string>{"", 0}));
  EXPECT_FALSE(DrewSince(before)) << "a draw in [0, 0) does not move the generator";

  std::vector<std::string> one = {"only"};
  EXPECT_EQ(C::PopRandom(one), "only");
  EXPECT_TRUE(one.empty());

  std::vector<int> list = {10, 20, 30, 40};
  auto picked = C::PickRandomWithIndex(list);
  EXPECT_EQ(list[static_cast<size_t>(picked.index)], picked.value);
  auto popped = C::PopRandomWithIndex(list);
  EXPECT_EQ(list.size(), 3u);
  // The four values are distinct, so a count of 0 proves that the element removed is the one
  // returned.
  EXPECT_EQ(std::ranges::count(list, popped.value), 0);
}

TEST_F(Collections, SwapIgnoresEqualAndOutOfRangeIndices) {
  std::vector<int> list = {1, 2, 3};
  C::Swap(list, 0, 2);
  EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
  // An index past the end on either side, two equal indices and a negative index must all leave
  // the list as it is.
  for (auto [a, b] : {std::pair{0, 3}, {3, 0}, {2, 2}, {-1, 0}}) C::Swap(list, a, b);
  EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
  std::array<int, 2> array = {1, 2};
  C::Swap(array, 1, 0);
  EXPECT_EQ(array, (std::array<int, 2>{2, 1}));
}

}  // namespace
}  // namespace Orvane
