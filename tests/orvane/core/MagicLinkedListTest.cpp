#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "orvane/core/MagicLinkedList.h"

namespace Orvane {
namespace {

template <class T>
std::vector<T> Values(const MagicLinkedList<T>& list) {
  return std::vector<T>(list.begin(), list.end());
}

TEST(MagicLinkedList, RemovedNodesComeBackForLaterAdds) {
  MagicLinkedList<int> list;
  LinkedListNode<int>* one = list.AddLast(1);
  list.AddLast(2);
  list.RemoveFirst();
  EXPECT_EQ(list.CacheNodeCount(), 1u);
  EXPECT_EQ(one->Value(), 0) << "a cached node holds the default value";
  EXPECT_EQ(one->List(), nullptr);
  LinkedListNode<int>* three = list.AddLast(3);
  EXPECT_EQ(three, one);
  EXPECT_EQ(list.Last(), one);
  EXPECT_EQ(list.CacheNodeCount(), 0u);
  EXPECT_EQ(Values(list), (std::vector<int>{2, 3}));
}

TEST(MagicLinkedList, ClearCachesEveryNodeAndReleasesTheValues) {
  MagicLinkedList<std::shared_ptr<int>> list;
  auto shared = std::make_shared<int>(5);
  std::vector<LinkedListNode<std::shared_ptr<int>>*> nodes;
  for (int i = 0; i < 5; ++i) nodes.push_back(list.AddLast(shared));
  list.Clear();
  EXPECT_EQ(list.Count(), 0u);
  EXPECT_EQ(list.CacheNodeCount(), 5u);
  EXPECT_EQ(shared.use_count(), 1) << "the cache keeps no element alive";
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(list.AddLast(std::shared_ptr<int>()), nodes[static_cast<size_t>(i)]) << "oldest first";
  list.ClearCacheNodes();
  EXPECT_EQ(list.Count(), 5u);
  EXPECT_EQ(list.CacheNodeCount(), 0u);
}

TEST(MagicLinkedList, RemoveByValueTakesTheFirstOccurrence) {
  MagicLinkedList<std::string> list;
  list.Add("a");
  list.Add("b");
  list.Add("a");
  EXPECT_TRUE(list.Remove(std::string("a")));
  EXPECT_EQ(Values(list), (std::vector<std::string>{"b", "a"}));
  EXPECT_FALSE(list.Remove(std::string("z")));
  EXPECT_EQ(list.Count(), 2u);
  EXPECT_EQ(list.FindLast("a"), list.Last());
  EXPECT_TRUE(list.Contains("b"));
}

TEST(MagicLinkedList, InsertsAroundNodesAndCopiesInOrder) {
  MagicLinkedList<int> list;
  auto* middle = list.AddFirst(2);
  list.AddBefore(middle, 1);
  list.AddAfter(middle, 4);
  list.AddBefore(list.Last(), std::make_unique<LinkedListNode<int>>(3));
  std::array<int, 6> copy{};
  list.CopyTo(copy, 1);
  EXPECT_EQ(copy, (std::array<int, 6>{0, 1, 2, 3, 4, 0}));
  EXPECT_THROW(list.CopyTo(copy, 3), engine::ArgumentError);
  EXPECT_EQ(*list.GetEnumerator(), 1);
}

TEST(MagicLinkedList, MisusedNodesFailAndChangeNothing) {
  MagicLinkedList<int> list, other;
  try {
    list.RemoveFirst();
    ADD_FAILURE();
  } catch (const engine::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "First is invalid.");
  }
  EXPECT_THROW(list.RemoveLast(), engine::InvalidOperationError);
  EXPECT_EQ(list.CacheNodeCount(), 0u);

  auto* foreign = other.AddLast(1);
  other.AddLast(2);
  other.RemoveLast();  // one node cached in `other`
  EXPECT_THROW(list.Remove(foreign), engine::InvalidOperationError);
  EXPECT_THROW(other.AddAfter(list.AddLast(7), 3), engine::InvalidOperationError);
  EXPECT_EQ(other.CacheNodeCount(), 0u) << "the node taken for the value is dropped, not cached again";
  EXPECT_EQ(other.Count(), 1u);
  EXPECT_EQ(other.First(), foreign);
}

}  // namespace
}  // namespace Orvane
