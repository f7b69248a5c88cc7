#pragma once
// Which items a list asset holds: each distinct item with how often it stands
// in the list, so that a membership test takes constant time and always agrees
// with the list, duplicates included.

#include <bit>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/core/Event.h"
#include "orvane/scriptable/Values.h"

namespace Orvane::Scriptable {

// Items are equal by their type's own equality: references by identity,
// callbacks by target and function, vectors exactly (a not-a-number equal to itself).
template <class T>
struct ItemEqual {
  bool operator()(const T& a, const T& b) const {
    if constexpr (IsGlmVector<T>::value)
      return SameValue(a, b);
    else
      return a == b;
  }
};

template <class T>
struct ItemHash {
  size_t operator()(const T& item) const { return std::hash<T>{}(item); }
};
template <class... A>
struct ItemHash<engine::Callback<A...>> {
  size_t operator()(const engine::Callback<A...>& c) const { return std::hash<engine::ObjectId>{}(c.Target()); }
};
template <glm::length_t L, glm::qualifier Q>
struct ItemHash<glm::vec<L, float, Q>> {
  size_t operator()(const glm::vec<L, float, Q>& v) const {
    size_t h = 0;
    for (glm::length_t i = 0; i < L; ++i) h = h * 31 + Bits(v[i]);
    return h;
  }
  // Equal floats give equal bits: -0 is 0 and every not-a-number one.
  static size_t Bits(float f) {
    if (f != f) return 0x7fc00000u;
    return std::bit_cast<uint32_t>(f == 0 ? 0.0f : f);
  }
};

template <class T>
class ListMembership {
 public:
  void Add(const T& item) { ++counts_[item]; }
  void Remove(const T& item) {
    auto it = counts_.find(item);
    if (it != counts_.end() && --it->second == 0) counts_.erase(it);
  }
  bool Contains(const T& item) const { return counts_.contains(item); }
  void Clear() { counts_.clear(); }

 private:
  std::unordered_map<T, int, ItemHash<T>, ItemEqual<T>> counts_;
};

}  // namespace Orvane::Scriptable
