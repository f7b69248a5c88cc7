#pragma once
// A calendar date and time with its kind (UTC, local or unspecified), counted in
// 100-nanosecond ticks from 0001-01-01 00:00:00, and its round-trip text form.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  // 9999-12-31 23:59:59.9999999.
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

  // The minimum: 0001-01-01 00:00:00, unspecified.
  constexpr DateTime() = default;
  // Ticks outside [0, kMaxTicks] are clamped into it.
  constexpr DateTime(int64_t ticks, DateTimeKind kind) : ticks_(Clamp(ticks)), kind_(kind) {}
  // A calendar date and time; false fields (month 13, February 30) give std::nullopt.
  static std::optional<DateTime> FromCivil(int year, int month, int day, int hour, int minute, int second,
                                           DateTimeKind kind, int64_t subsecondTicks = 0);
  static constexpr DateTime MinValue() { return {}; }

  int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }

  // "yyyy-MM-ddTHH:mm:ss.fffffffK", invariant digits: K is "Z" for UTC, the local
  // zone's offset at that time (+hh:mm or -hh:mm) for local, nothing for unspecified.
  std::string ToRoundTripString() const;
  // Exactly that form back, keeping the kind; a time with an offset becomes the
  // local time of this zone. std::nullopt when the text is not of that form.
  static std::optional<DateTime> ParseRoundTrip(std::string_view text);

  friend constexpr bool operator==(DateTime, DateTime) = default;

 private:
  static constexpr int64_t Clamp(int64_t ticks) { return ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks; }

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace Orvane
