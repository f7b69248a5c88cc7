#pragma once
// The localisation system: the available locales in their fixed order, the
// selected one, the string tables of each, and localised texts with positional
// arguments. Main thread only.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Event.h"
#include "engine/locale/StringTable.h"

namespace engine {

struct Locale {
  std::string code;  // "en", "zh-Hans"
  std::string name;  // in its own language, for the language picker
};

// One argument of a localised text: a number or a text, written into its {n} slot
// as it stands (numbers in the invariant form).
class TextArgument {
 public:
  TextArgument(std::string text) : value_(std::move(text)) {}         // NOLINT(google-explicit-constructor)
  TextArgument(std::string_view text) : value_(std::string(text)) {}  // NOLINT(google-explicit-constructor)
  TextArgument(const char* text) : value_(std::string(text)) {}       // NOLINT(google-explicit-constructor)
  TextArgument(float number) : value_(number) {}                      // NOLINT(google-explicit-constructor)
  TextArgument(double number) : value_(number) {}                     // NOLINT(google-explicit-constructor)
  template <class I>
    requires std::is_integral_v<I> && (!std::is_same_v<I, bool>) && (!std::is_same_v<I, char>)
  TextArgument(I number) : value_(static_cast<int64_t>(number)) {}  // NOLINT(google-explicit-constructor)

  std::string Text() const;
  friend bool operator==(const TextArgument&, const TextArgument&) = default;

 private:
  std::variant<int64_t, float, double, std::string> value_;
};

namespace localization {

// Starts (again) with these locales, in the order that a saved locale index counts
// them, and their tables; selects `selected` when it is one of them (else the
// previous selection, else the first), becomes ready and raises Ready.
void Initialize(std::vector<Locale> locales, std::vector<StringTable> tables, std::string_view selected = {});
// Reads <folder>/locales.json ([{"code": "en", "name": "English"}, ...]) and every
// <folder>/<code>/<table>.json (an object of key -> text), then initialises with
// what it could read. Problems are named by file and key; returns whether there were none.
bool InitializeFromFolder(const std::string& folder, std::vector<std::string>& errors, std::string_view selected = {});
bool IsReady();
// Raised when initialisation finishes; a routine may also wait for IsReady.
Event<>& Ready();

const std::vector<Locale>& Locales();
// The selected locale; an empty one before initialisation.
const Locale& Selected();
int SelectedIndex();
// Selects by code or by index; false, and nothing changes, for an unknown one.
// A new selection raises Changed and refreshes every LocalizedString that has listeners.
bool Select(std::string_view code);
bool Select(int index);
Event<const Locale&>& Changed();

// Puts arguments into "{0}", "{1}"...: each is inserted as it stands and never read
// as a pattern; "{{" and "}}" are single braces, and a slot with no argument stays.
std::string Format(std::string_view pattern, std::span<const TextArgument> arguments);
// The text of `key` in `table` for the selected locale (the first locale's when the
// selected one lacks it, else the key itself), with its arguments put in.
std::string Lookup(std::string_view table, std::string_view key, std::span<const TextArgument> arguments = {});
template <class... A>
std::string Get(std::string_view table, std::string_view key, const A&... arguments) {
  const std::array<TextArgument, sizeof...(A)> list{TextArgument(arguments)...};
  return Lookup(table, key, list);
}

// Forgets locales, tables and selection (tests).
void Reset();

}  // namespace localization
}  // namespace engine
