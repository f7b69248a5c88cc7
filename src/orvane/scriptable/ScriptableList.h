#pragma once
// List assets: an ordered list of items of one type that components share,
// announcing every change through seven events. A list empties itself when it
// is enabled and, by its reset rule, after scene loads; it is never saved.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "orvane/core/ConcurrentEvent.h"
#include "orvane/scriptable/Interfaces.h"
#include "orvane/scriptable/ListMembership.h"
#include "orvane/scriptable/ScriptableBase.h"

namespace Orvane::Scriptable {

// The common base by which tools recognise list assets.
class ScriptableListBase : public ScriptableBase {
 protected:
  ScriptableListBase() = default;
  ENGINE_CLASS_NOFIELDS(ScriptableListBase, ScriptableBase)
};

template <class T>
class ScriptableList : public ScriptableListBase, public IReset, public IDrawObjectsInInspector {
 public:
  class Iterator;

  int Count() const { return static_cast<int>(list.size()); }
  bool IsEmpty() const { return list.empty(); }
  // An index outside 0..Count-1 fails with an out-of-range error before anything changes.
  const T& At(int index) const { return list[Checked(index, Count())]; }
  void Set(int index, T item);
  // The first equal item's index, or -1.
  int IndexOf(const T& item) const;
  // In constant time, and always as the list stands.
  bool Contains(const T& item) const { return membership_.Contains(item); }

  void Add(T item);
  // Adds only an item the list does not hold; returns whether it did.
  bool TryAdd(T item);
  // An index in 0..Count.
  void Insert(int index, T item);
  // Appends all, raising each range event once; an empty range changes nothing.
  void AddRange(std::span<const T> items);
  // Adds the items the list did not hold before the call; returns whether any.
  bool TryAddRange(std::span<const T> items);

  // Removes the first equal item; returns whether there was one.
  bool Remove(T item);
  void RemoveAt(int index);
  // False, changing nothing, for a range outside the list.
  bool RemoveRange(int index, int count);
  void Clear();

  // Calls `action` with each item from the last to the first, reading the list anew at each step.
  template <class F>
  void ForEach(F&& action);
  // Iteration fails with an invalid-operation error once the list changes under it.
  Iterator begin() const { return Iterator(*this, 0); }
  Iterator end() const { return Iterator(*this, list.size()); }

  void ResetToInitialValue() override { Clear(); }
  void Reset() override;
  const std::type_info* GetGenericType() const override { return &typeid(T); }
  // The items that are live engine objects, in list order.
  std::vector<engine::Ref<engine::Object>> GetAllObjects() const override;

  void Enable() override;
  void Disable() override { FollowSceneLoads(false); }
  void OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode) override {
    if (ResetsAfter(resetOn, mode)) Clear();
  }

  // Subscribing and unsubscribing may come from any thread; raising is the list's own.
  ConcurrentEvent<> OnItemCountChanged;
  ConcurrentEvent<T> OnItemAdded;
  ConcurrentEvent<T> OnItemRemoved;
  ConcurrentEvent<std::span<const T>> OnItemsAdded;
  ConcurrentEvent<std::span<const T>> OnItemsRemoved;
  ConcurrentEvent<> OnCleared;
  ConcurrentEvent<> OnEmpty;

 protected:
  ScriptableList() = default;

 private:
  static size_t Checked(int index, int limit);
  void Changed() { ++version_; }
  void Removed(const T& item);

  ResetType resetOn = ResetType::SceneLoaded;
  std::vector<T> list;
  ListMembership<T> membership_;
  uint64_t version_ = 0;

  ENGINE_CLASS(ScriptableList, ScriptableListBase, (), (), (resetOn))
};

template <class T>
class ScriptableList<T>::Iterator {
 public:
  using value_type = T;
  using difference_type = std::ptrdiff_t;

  Iterator(const ScriptableList& list, size_t index) : list_(&list), index_(index), version_(list.version_) {}
  const T& operator*() const {
    Check();
    return list_->list[index_];
  }
  Iterator& operator++() {
    Check();
    ++index_;
    return *this;
  }
  bool operator==(const Iterator& other) const { return index_ == other.index_; }

 private:
  void Check() const {
    if (list_->version_ != version_)
      throw engine::InvalidOperationError("Collection was modified; enumeration operation may not execute.");
  }
  const ScriptableList* list_;
  size_t index_;
  uint64_t version_;
};

template <class T>
template <class F>
void ScriptableList<T>::ForEach(F&& action) {
  for (int i = Count() - 1; i >= 0; --i) action(T(list[Checked(i, Count())]));
}

}  // namespace Orvane::Scriptable

#include "orvane/scriptable/ScriptableList.inl"
