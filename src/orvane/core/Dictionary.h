#pragma once
// A hash dictionary that enumerates its entries in the order their keys were first
// added, as the framework's data file and its collection helpers expect.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Error.h"

namespace Orvane {

// Hashes std::string keys and looks them up by any string-like text.
struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

template <class K>
struct DictionaryKey {
  using Hash = std::hash<K>;
  using Equal = std::equal_to<K>;
};
template <>
struct DictionaryKey<std::string> {
  using Hash = StringHash;
  using Equal = std::equal_to<>;
};

template <class K, class V>
class Dictionary {
 public:
  using Entry = std::pair<K, V>;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  Dictionary() = default;
  explicit Dictionary(size_t capacity) { Reserve(capacity); }

  size_t Size() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  void Reserve(size_t capacity) {
    entries_.reserve(capacity);
    index_.reserve(capacity);
  }

  template <class Q>
  bool Contains(const Q& key) const {
    return index_.find(key) != index_.end();
  }
  // The value under the key, or null.
  template <class Q>
  const V* Find(const Q& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  template <class Q>
  V* Find(const Q& key) {
    return const_cast<V*>(std::as_const(*this).Find(key));
  }

  // Adds the entry; false, and nothing changes, when the key is already there.
  bool TryAdd(K key, V value) {
    auto [it, added] = index_.try_emplace(key, entries_.size());
    if (added) entries_.emplace_back(std::move(key), std::move(value));
    return added;
  }
  // Adds the entry; a key already there is an engine::ArgumentError.
  void Add(K key, V value) {
    if (!TryAdd(std::move(key), std::move(value)))
      throw engine::ArgumentError("An item with the same key has already been added.");
  }
  // Adds the entry, or replaces the value of the key where it stands.
  void Set(K key, V value) {
    if (V* existing = Find(key))
      *existing = std::move(value);
    else
      TryAdd(std::move(key), std::move(value));
  }
  // Removes the key; the entries after it keep their order.
  template <class Q>
  bool Remove(const Q& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    size_t at = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    for (auto& [k, i] : index_)
      if (i > at) --i;
    return true;
  }
  void Clear() {
    entries_.clear();
    index_.clear();
  }

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

  // The same entries in the same order.
  friend bool operator==(const Dictionary& a, const Dictionary& b) { return a.entries_ == b.entries_; }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<K, size_t, typename DictionaryKey<K>::Hash, typename DictionaryKey<K>::Equal> index_;
};

}  // namespace Orvane
