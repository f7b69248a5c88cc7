#pragma once
// A value with an on/off flag, for authored data: both the flag and the value are
// stored, and the value is kept whatever the flag says.

#include <fmt/format.h>

#include <boost/describe.hpp>
#include <concepts>
#include <functional>
#include <utility>

namespace Orvane {

template <class T>
class Optional {
 public:
  Optional() = default;
  // Switched on, holding the value.
  Optional(T value) : enabled(true), value(std::move(value)) {}  // NOLINT(google-explicit-constructor)
  Optional(bool enabled, T value) : enabled(enabled), value(std::move(value)) {}

  bool Enabled() const { return enabled; }
  const T& Value() const { return value; }

  // The flag alone: an optional holding a value with its flag off is false.
  explicit operator bool() const { return enabled; }
  explicit operator const T&() const
    requires(!std::same_as<T, bool>)
  {
    return value;
  }

  // Compares the values only, never the flags.
  friend bool operator==(const Optional& lhs, const Optional& rhs) { return lhs.value == rhs.value; }

 private:
  bool enabled = false;
  T value{};

  BOOST_DESCRIBE_CLASS(Optional, (), (), (), (enabled, value))
};

}  // namespace Orvane

// Hashes and formats as the value.
template <class T>
struct std::hash<Orvane::Optional<T>> {
  size_t operator()(const Orvane::Optional<T>& optional) const { return std::hash<T>{}(optional.Value()); }
};
template <class T>
struct fmt::formatter<Orvane::Optional<T>> : fmt::formatter<T> {
  auto format(const Orvane::Optional<T>& optional, fmt::format_context& context) const {
    return fmt::formatter<T>::format(optional.Value(), context);
  }
};
