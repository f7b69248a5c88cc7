#pragma once
// A doubly linked list that keeps the nodes it unlinks and reuses them for later
// insertions, so that steady adding and removing allocates nothing once the cache
// holds enough nodes. A node handed out is the list's own: once it is removed it
// goes to the cache and comes back later holding another value. One thread at a time.

#include <deque>
#include <memory>
#include <span>
#include <utility>

#include "engine/core/Error.h"
#include "orvane/core/LinkedList.h"

namespace Orvane {

template <class T>
class MagicLinkedList {
 public:
  using Node = LinkedListNode<T>;
  // Yields the values from first to last; the list must not change meanwhile.
  using Enumerator = typename LinkedList<T>::const_iterator;

  size_t Count() const { return _linkedList.Count(); }
  size_t CacheNodeCount() const { return _cacheNodes.size(); }
  Node* First() const { return _linkedList.First(); }
  Node* Last() const { return _linkedList.Last(); }

  // Inserts the value in a cached node (or a new one) and returns that node.
  Node* AddFirst(T value) { return _linkedList.AddFirst(AcquireNode(std::move(value))); }
  Node* AddLast(T value) { return _linkedList.AddLast(AcquireNode(std::move(value))); }
  Node* AddAfter(Node* node, T value) { return _linkedList.AddAfter(node, AcquireNode(std::move(value))); }
  Node* AddBefore(Node* node, T value) { return _linkedList.AddBefore(node, AcquireNode(std::move(value))); }
  // Inserts a node of the caller's; the cache is not touched.
  Node* AddFirst(std::unique_ptr<Node> node) { return _linkedList.AddFirst(std::move(node)); }
  Node* AddLast(std::unique_ptr<Node> node) { return _linkedList.AddLast(std::move(node)); }
  Node* AddAfter(Node* node, std::unique_ptr<Node> newNode) { return _linkedList.AddAfter(node, std::move(newNode)); }
  Node* AddBefore(Node* node, std::unique_ptr<Node> newNode) { return _linkedList.AddBefore(node, std::move(newNode)); }
  void Add(T value) { AddLast(std::move(value)); }

  // Removes the first node holding an equal value; false when there is none.
  bool Remove(const T& value) {
    Node* node = _linkedList.Find(value);
    if (node) Remove(node);
    return node != nullptr;
  }
  void Remove(Node* node) { ReleaseNode(_linkedList.Remove(node)); }
  // On an empty list engine::InvalidOperationError "First is invalid." ("Last is invalid.").
  void RemoveFirst() {
    if (!First()) throw engine::InvalidOperationError("First is invalid.");
    Remove(First());
  }
  void RemoveLast() {
    if (!Last()) throw engine::InvalidOperationError("Last is invalid.");
    Remove(Last());
  }
  // Moves every node, first to last, to the cache.
  void Clear() {
    while (First()) Remove(First());
  }
  void ClearCacheNodes() { _cacheNodes.clear(); }

  bool Contains(const T& value) const { return _linkedList.Contains(value); }
  Node* Find(const T& value) const { return _linkedList.Find(value); }
  Node* FindLast(const T& value) const { return _linkedList.FindLast(value); }

  // Copies the values in order into array from index on.
  void CopyTo(std::span<T> array, int index) const {
    if (index < 0 || static_cast<size_t>(index) > array.size()) throw engine::ArgumentOutOfRangeError("index");
    if (array.size() - static_cast<size_t>(index) < Count())
      throw engine::ArgumentError("Destination array is not long enough to copy all the items in the collection.");
    for (const T& value : _linkedList) array[static_cast<size_t>(index++)] = value;
  }

  Enumerator GetEnumerator() const { return begin(); }
  Enumerator begin() const { return _linkedList.begin(); }
  Enumerator end() const { return _linkedList.end(); }

 private:
  // The oldest cached node with the value, or a new one.
  std::unique_ptr<Node> AcquireNode(T value) {
    if (_cacheNodes.empty()) return std::make_unique<Node>(std::move(value));
    std::unique_ptr<Node> node = std::move(_cacheNodes.front());
    _cacheNodes.pop_front();
    node->Value() = std::move(value);
    return node;
  }
  // Resets the value, so that the cache keeps no element alive, and queues the node.
  void ReleaseNode(std::unique_ptr<Node> node) {
    node->Value() = T();
    _cacheNodes.push_back(std::move(node));
  }

  LinkedList<T> _linkedList;
  std::deque<std::unique_ptr<Node>> _cacheNodes;
};

}  // namespace Orvane
