#pragma once
// Small helpers: enumeration flags, layer masks, one-shot callbacks, the
// clipboard, the app's store page and swapping two preferences.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/storage/Preferences.h"

namespace Orvane::C {

// Whether the two share at least one set bit (not whether lhs holds all of rhs).
template <class TEnum>
  requires std::is_enum_v<TEnum>
bool HasFlagUnsafe(TEnum lhs, TEnum rhs) {
  static_assert(sizeof(TEnum) == 1 || sizeof(TEnum) == 2 || sizeof(TEnum) == 4 || sizeof(TEnum) == 8,
                "Size does not match a known Enum backing type.");
  using Bits = std::make_unsigned_t<std::underlying_type_t<TEnum>>;
  return (static_cast<Bits>(lhs) & static_cast<Bits>(rhs)) != 0;
}

// Whether bit (layer mod 32) of the mask is set; layer 31 is the sign bit.
bool Contains(int32_t mask, int layer);

// Calls a set callback once and clears it; when the call throws it stays set.
template <class Action>
void CallActionClean(Action& action) {
  if (!action) return;
  action();
  action = Action();
}

// Puts the text on the system clipboard.
void CopyToClipboard(std::string_view data);
// Opens this app's page in the store app (its market link, on every platform).
void GotoStore();

// Exchanges two preferences of type int, std::string or float; a missing one reads
// as 0 or the empty string. Both exist afterwards; nothing is committed here.
template <class T>
void SwapPrefs(std::string_view keyA, std::string_view keyB) {
  constexpr bool kInt = std::is_same_v<T, int>, kFloat = std::is_same_v<T, float>;
  static_assert(kInt || kFloat || std::is_same_v<T, std::string>, "T not supported!");
  const auto read = [](std::string_view key) -> T {
    if constexpr (kInt)
      return engine::prefs::GetInt(key);
    else if constexpr (kFloat)
      return engine::prefs::GetFloat(key);
    else
      return engine::prefs::GetString(key);
  };
  const auto write = [](std::string_view key, const T& value) {
    if constexpr (kInt)
      engine::prefs::SetInt(key, value);
    else if constexpr (kFloat)
      engine::prefs::SetFloat(key, value);
    else
      engine::prefs::SetString(key, value);
  };
  T first = read(keyA);
  write(keyA, read(keyB));
  write(keyB, first);
}

}  // namespace Orvane::C
