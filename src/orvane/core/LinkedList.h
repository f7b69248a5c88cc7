/*
 * Splices individually allocated nodes into a chain of raw pointers and carries their ownership
 * across that boundary. Insertions meet in Link and removals in Remove, which alone write the
 * neighbour pointers, the ends, the owner mark and the count, so these stay in step. A node given
 * as a position is first checked through that owner mark, in constant time, while searches by
 * value walk the chain.
 */
#pragma once
// A doubly linked list whose nodes can be detached, kept and inserted again. The
// list owns the nodes linked into it; a detached node is handed out as a
// unique_ptr. Misused nodes (of another list, or already linked) throw
// engine::InvalidOperationError and change nothing.

#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>

#include "engine/core/Error.h"

namespace Orvane {

template <class T>
class LinkedList;

template <class T>
class LinkedListNode {
 public:
  explicit LinkedListNode(T value) : value_(std::move(value)) {}
  // A copy would carry neighbour and owner pointers of a chain it was never linked into.
  LinkedListNode(const LinkedListNode&) = delete;
  LinkedListNode& operator=(const LinkedListNode&) = delete;

  T& Value() { return value_; }
  const T& Value() const { return value_; }
  // The neighbours, null at the ends and while detached.
  LinkedListNode* Next() const { return next_; }
  LinkedListNode* Previous() const { return previous_; }
  // The list the node is linked into, or null.
  const LinkedList<T>* List() const { return list_; }

 private:
  friend class LinkedList<T>;
  T value_;
  LinkedListNode* next_ = nullptr;
  LinkedListNode* previous_ = nullptr;
  const LinkedList<T>* list_ = nullptr;
};

template <class T>
class LinkedList {
 public:
  using Node = LinkedListNode<T>;

  template <class Value, class NodePointer>
  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using reference = Value&;
    Iterator() = default;
    explicit Iterator(NodePointer node) : node_(node) {}
    reference operator*() const { return node_->Value(); }
    // Reads the successor from the current node, so step past a node before removing it: a removed
    // node has a null successor, and a destroyed one cannot be read.
    Iterator& operator++() {
      node_ = node_->Next();
      return *this;
    }
    Iterator operator++(int) {
      Iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const Iterator&, const Iterator&) = default;

   private:
    // Null stands for the position past the last node, so a default-made iterator equals end().
    NodePointer node_ = nullptr;
  };
  using iterator = Iterator<T, Node*>;
  using const_iterator = Iterator<const T, const Node*>;

  LinkedList() = default;
  // Linked nodes point back at this object, so a copy would share nodes it does not own. Declaring
  // these also rules out moves.
  LinkedList(const LinkedList&) = delete;
  LinkedList& operator=(const LinkedList&) = delete;
  ~LinkedList() { Clear(); }

  size_t Count() const { return count_; }
  Node* First() const { return first_; }
  Node* Last() const { return last_; }

  Node* AddFirst(std::unique_ptr<Node> node) { return Link(std::move(node), nullptr, first_); }
  Node* AddLast(std::unique_ptr<Node> node) { return Link(std::move(node), last_, nullptr); }
  Node* AddAfter(Node* node, std::unique_ptr<Node> newNode) {
    RequireMine(node);
    return Link(std::move(newNode), node, node->next_);
  }
  Node* AddBefore(Node* node, std::unique_ptr<Node> newNode) {
    RequireMine(node);
    return Link(std::move(newNode), node->previous_, node);
  }

  // Unlinks the node and hands it back.
  std::unique_ptr<Node> Remove(Node* node) {
    RequireMine(node);
    (node->previous_ ? node->previous_->next_ : first_) = node->next_;
    (node->next_ ? node->next_->previous_ : last_) = node->previous_;
    // The neighbours are joined by now; clearing these earlier would lose the pointers needed to
    // join them.
    node->next_ = node->previous_ = nullptr;
    node->list_ = nullptr;
    --count_;
    // The unique_ptr takes over what Link released, so a caller that drops the result, as Clear
    // does, destroys the node.
    return std::unique_ptr<Node>(node);
  }
  void Clear() {
    while (first_) Remove(first_);
  }

  // The first or last node holding an equal value, or null.
  Node* Find(const T& value) const {
    for (Node* node = first_; node; node = node->next_)
      if (node->value_ == value) return node;
    return nullptr;
  }
  Node* FindLast(const T& value) const {
    for (Node* node = last_; node; node = node->previous_)
      if (node->value_ == value) return node;
    return nullptr;
  }
  bool Contains(const T& value) const { return Find(value) != nullptr; }

  iterator begin() { return iterator(first_); }
  iterator end() { return iterator(); }
  const_iterator begin() const { return const_iterator(first_); }
  const_iterator end() const { return const_iterator(); }

 private:
  void RequireMine(const Node* node) const {
    if (!node) throw engine::ArgumentNullError("node");
    if (node->list_ != this)
      throw engine::InvalidOperationError("The LinkedList node does not belong to current LinkedList.");
  }
  // A null neighbour means that end of the list. With A and B linked, AddAfter(A, X) arrives as
  // previous A and next B; on an empty list both are null and X becomes first and last.
  Node* Link(std::unique_ptr<Node> owned, Node* previous, Node* next) {
    if (!owned) throw engine::ArgumentNullError("node");
    if (owned->list_) throw engine::InvalidOperationError("The LinkedList node already belongs to a LinkedList.");
    Node* node = owned.release();
    node->previous_ = previous;
    node->next_ = next;
    node->list_ = this;
    (previous ? previous->next_ : first_) = node;
    (next ? next->previous_ : last_) = node;
    ++count_;
    return node;
  }

  Node* first_ = nullptr;
  Node* last_ = nullptr;
  size_t count_ = 0;
};

}  // namespace Orvane
