#pragma once
// Collection helpers: emptiness tests, in-place shuffles, dictionaries from
// parallel lists, random picks with and without removal, and swaps. Every random
// draw is one call for an integer in [a, b) on the shared generator.

#include <algorithm>
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "orvane/core/Dictionary.h"

namespace Orvane::C {

// An element and where it was; the index tells an empty collection apart.
template <class T>
struct ValueWithIndex {
  T value;
  int index;
  friend bool operator==(const ValueWithIndex&, const ValueWithIndex&) = default;
};

template <class R>
concept ShuffleableRange = std::ranges::random_access_range<R> && std::permutable<std::ranges::iterator_t<R>>;

namespace detail {
inline int Draw(int count) { return engine::Random::Shared().Range(0, count); }

// The shuffle's steps from the end: each place n swaps with one drawn from [0, n),
// never with itself, so the result is always one cycle through every place.
template <class SwapAt>
void SingleCycleShuffle(int count, SwapAt swapAt) {
  for (int n = count; n > 1;) {
    --n;
    swapAt(Draw(n), n);
  }
}

template <class R>
int Count(const R& source) {
  return static_cast<int>(std::ranges::ssize(source));
}
}  // namespace detail

template <std::ranges::range R>
bool IsNullOrEmpty(const R& source) {
  return std::ranges::empty(source);
}
// A missing collection is empty too.
template <std::ranges::range R>
bool IsNullOrEmpty(const R* source) {
  return !source || std::ranges::empty(*source);
}

// Shuffles a list or an array in place. Not the uniform draw: no element stays
// where it was (two elements always swap, three form one of the two 3-cycles).
template <ShuffleableRange R>
void Shuffle(R&& source) {
  auto first = std::ranges::begin(source);
  detail::SingleCycleShuffle(detail::Count(source), [&](int j, int n) { std::iter_swap(first + j, first + n); });
}

// keys[i] -> values[i] in a new dictionary. Counts that differ are engine::ArgumentError
// "Size keys and size values diffirent!"; a repeated key, the dictionary's own error.
template <std::ranges::random_access_range Keys, std::ranges::random_access_range Values>
auto MakeDictionary(const Keys& keys, const Values& values) {
  Dictionary<std::ranges::range_value_t<Keys>, std::ranges::range_value_t<Values>> map;
  if (std::ranges::size(keys) != std::ranges::size(values))
    throw engine::ArgumentError("Size keys and size values diffirent!");
  map.Reserve(std::ranges::size(keys));
  for (size_t i = 0; i < std::ranges::size(keys); ++i)
    map.Add(std::ranges::begin(keys)[i], std::ranges::begin(values)[i]);
  return map;
}

// A new dictionary with the same pairs in shuffled order; `source` is unchanged.
template <class K, class V>
Dictionary<K, V> Shuffle(const Dictionary<K, V>& source) {
  std::vector<K> keys;
  std::vector<V> values;
  for (const auto& [key, value] : source) {
    keys.push_back(key);
    values.push_back(value);
  }
  detail::SingleCycleShuffle(static_cast<int>(keys.size()), [&](int j, int n) {
    std::swap(keys[j], keys[n]);
    std::swap(values[j], values[n]);
  });
  return MakeDictionary(keys, values);
}

// A random element; the element type's default for an empty collection, without a draw.
template <std::ranges::random_access_range R>
std::ranges::range_value_t<R> PickRandom(const R& collection) {
  if (std::ranges::empty(collection)) return {};
  return std::ranges::begin(collection)[detail::Draw(detail::Count(collection))];
}

// A random element and its index; (default, -1) for an empty collection, after one draw.
template <std::ranges::random_access_range R>
ValueWithIndex<std::ranges::range_value_t<R>> PickRandomWithIndex(const R& collection) {
  int index = detail::Draw(detail::Count(collection));
  if (std::ranges::empty(collection)) return {{}, -1};
  return {std::ranges::begin(collection)[index], index};
}

// Removes and returns a random element (the later ones move down); (default, 0)
// for an empty list, without a draw.
template <class T>
ValueWithIndex<T> PopRandomWithIndex(std::vector<T>& collection) {
  if (collection.empty()) return {{}, 0};
  int index = detail::Draw(detail::Count(collection));
  T value = std::move(collection[static_cast<size_t>(index)]);
  collection.erase(collection.begin() + index);
  return {std::move(value), index};
}
template <class T>
T PopRandom(std::vector<T>& collection) {
  return std::move(PopRandomWithIndex(collection).value);
}

// Exchanges two elements; nothing happens when the indices are equal or either
// lies outside the collection.
template <ShuffleableRange R>
void Swap(R&& source, int oldIndex, int newIndex) {
  if (oldIndex < 0 || newIndex < 0 || oldIndex == newIndex) return;
  if (oldIndex >= detail::Count(source) || newIndex >= detail::Count(source)) return;
  auto first = std::ranges::begin(source);
  std::iter_swap(first + oldIndex, first + newIndex);
}

}  // namespace Orvane::C
