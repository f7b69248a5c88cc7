#pragma once
// Binary searches over arrays sorted by a key that a selector takes from each
// element; the comparer returns a negative number, zero or a positive number.
// Ranges run from lo to just before hi. A position read outside the array throws
// engine::IndexOutOfRangeError.

#include <ranges>

#include "engine/core/Error.h"

namespace Orvane::BinarySearch {

namespace detail {
template <std::ranges::random_access_range R>
int Length(const R& array) {
  return static_cast<int>(std::ranges::size(array));
}
template <std::ranges::random_access_range R>
decltype(auto) At(const R& array, int index) {
  if (index < 0 || index >= Length(array)) throw engine::IndexOutOfRangeError();
  return std::ranges::begin(array)[index];
}
// Where the lower-bound halving stops: the first place whose key is not below `key`.
template <class R, class TKey, class Selector, class Comparer>
int LowerLoop(const R& array, int lo, int hi, const TKey& key, Selector& selector, Comparer& comparer) {
  while (lo < hi) {
    int mid = lo + (hi - lo) / 2;
    if (comparer(key, selector(At(array, mid))) <= 0)
      hi = mid;
    else
      lo = mid + 1;
  }
  return lo;
}
// The last place whose key is not above `key` (0 when the halving stops at 0).
template <class R, class TKey, class Selector, class Comparer>
int UpperLoop(const R& array, int lo, int hi, const TKey& key, Selector& selector, Comparer& comparer) {
  while (lo < hi) {
    int mid = lo + (hi - lo) / 2;
    if (comparer(key, selector(At(array, mid))) < 0)
      hi = mid;
    else
      lo = mid + 1;
  }
  return lo == 0 ? 0 : lo - 1;
}
inline int CompareInts(int a, int b) { return (a > b) - (a < b); }
}  // namespace detail

// An index whose key equals `key` (the first one the halving meets), or -1.
template <std::ranges::random_access_range R, class TKey, class Selector, class Comparer>
int FindFirst(const R& array, const TKey& key, Selector selector, Comparer comparer) {
  int lo = 0, hi = detail::Length(array) - 1;
  while (lo <= hi) {
    int mid = lo + (hi - lo) / 2;
    int c = comparer(selector(detail::At(array, mid)), key);
    if (c == 0) return mid;
    if (c > 0)
      hi = mid - 1;
    else
      lo = mid + 1;
  }
  return -1;
}
template <std::ranges::random_access_range R, class Selector>
int FindFirstIntKey(const R& array, int key, Selector selector) {
  return FindFirst(array, key, selector, detail::CompareInts);
}

// An index whose key equals `key`; otherwise the neighbour below (selectLower) or
// above where the key would stand, which may be lo - 1 or hi; -1 for an empty array.
template <std::ranges::random_access_range R, class TKey, class Selector, class Comparer>
int FindClosest(const R& array, int lo, int hi, const TKey& key, Selector selector, Comparer comparer,
                bool selectLower) {
  if (std::ranges::empty(array)) return -1;
  int l = lo - 1, h = hi;
  while (h - l >= 2) {
    int mid = l + (h - l) / 2;
    int c = comparer(selector(detail::At(array, mid)), key);
    if (c == 0) return mid;
    (c < 0 ? l : h) = mid;
  }
  return selectLower ? l : h;
}

// The first index whose key equals `key`, or -1.
template <std::ranges::random_access_range R, class TKey, class Selector, class Comparer>
int LowerBound(const R& array, int lo, int hi, const TKey& key, Selector selector, Comparer comparer) {
  int at = detail::LowerLoop(array, lo, hi, key, selector, comparer);
  if (at == -1 || at >= detail::Length(array)) return -1;
  return comparer(key, selector(detail::At(array, at))) == 0 ? at : -1;
}
// The last index whose key equals `key`, or -1.
template <std::ranges::random_access_range R, class TKey, class Selector, class Comparer>
int UpperBound(const R& array, int lo, int hi, const TKey& key, Selector selector, Comparer comparer) {
  int at = detail::UpperLoop(array, lo, hi, key, selector, comparer);
  if (at >= detail::Length(array)) return -1;
  return comparer(key, selector(detail::At(array, at))) == 0 ? at : -1;
}
// The first index whose key is not below `key`: the length when that is past the
// end, -1 when the key there is below `key`.
template <std::ranges::random_access_range R, class TKey, class Selector, class Comparer>
int LowerBoundClosest(const R& array, int lo, int hi, const TKey& key, Selector selector, Comparer comparer) {
  int at = detail::LowerLoop(array, lo, hi, key, selector, comparer);
  if (at >= detail::Length(array)) return detail::Length(array);
  return comparer(key, selector(detail::At(array, at))) <= 0 ? at : -1;
}
// The last index whose key is not above `key`: the length when that is past the
// end, -1 when the key there is above `key`.
template <std::ranges::random_access_range R, class TKey, class Selector, class Comparer>
int UpperBoundClosest(const R& array, int lo, int hi, const TKey& key, Selector selector, Comparer comparer) {
  int at = detail::UpperLoop(array, lo, hi, key, selector, comparer);
  if (at >= detail::Length(array)) return detail::Length(array);
  return comparer(key, selector(detail::At(array, at))) >= 0 ? at : -1;
}

}  // namespace Orvane::BinarySearch
