/*
 * Converts between tick counts, calendar fields and round-trip text. DaysFromCivil and
 * CivilFromTicks are inverse calculations on years that begin in March, which puts the leap day
 * last. Writing splits the ticks into fields and adds a suffix by kind; parsing checks the layout,
 * leaves the calendar ranges to FromCivil, then takes a time with an offset through UTC into the
 * local zone. Malformed text and false fields give std::nullopt.
 */
#include "orvane/core/DateTime.h"

#include <fmt/format.h>

#include <ctime>

namespace Orvane {
namespace {

constexpr int64_t kUnixEpochSeconds = 62'135'596'800;  // 1970-01-01 in seconds from 0001-01-01
constexpr int kRoundTripLength = 27;                   // the text without its kind suffix
constexpr int kMaxOffsetHours = 14;

// Days from 0001-01-01 of a proleptic Gregorian date (after H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // January and February belong to the previous March-based year: 0001-01-01 becomes year 0,
  // day-of-year 306.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  // The quotient is the days before the month, counted from March: April (1) gives 155 / 5 = 31,
  // May (2) gives 308 / 5 = 61.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 306;  // 0000-03-01 is day -306
}

struct Civil {
  int year, month, day, hour, minute, second;
  int64_t fraction;  // ticks within the second
};

Civil CivilFromTicks(int64_t ticks) {
  // Needs ticks of 0 or more, since these divisions truncate toward zero; DateTime's clamping
  // keeps to that. Tick 0 gives z = 306 and mp = 10, hence January 1 of year 1.
  const int64_t z = ticks / DateTime::kTicksPerDay + 306;
  const int64_t era = z / 146097;
  const int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing, so that a leap day stays in its own year: day 1460
  // gives 1459 / 365 = 3, where 1460 / 365 would already be 4.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t month = mp < 10 ? mp + 3 : mp - 9;
  const int64_t inDay = ticks % DateTime::kTicksPerDay;
  const int64_t seconds = inDay / DateTime::kTicksPerSecond;
  return {static_cast<int>(yoe + era * 400 + (month <= 2)),
          static_cast<int>(month),
          static_cast<int>(doy - (153 * mp + 2) / 5 + 1),
          static_cast<int>(seconds / 3600),
          static_cast<int>(seconds / 60 % 60),
          static_cast<int>(seconds % 60),
          inDay % DateTime::kTicksPerSecond};
}

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// The local zone's offset from UTC, in seconds, at a UTC moment.
int64_t LocalOffsetAtUtc(int64_t utcTicks) {
  auto t = static_cast<std::time_t>(utcTicks / DateTime::kTicksPerSecond - kUnixEpochSeconds);
  std::tm local{};
  // A moment the C library cannot convert is treated as having no offset.
  if (!localtime_r(&t, &local)) return 0;
  return local.tm_gmtoff;
}

// The local zone's offset at a local wall-clock time (ambiguous hours take the
// C library's choice).
int64_t LocalOffsetAtLocal(int64_t localTicks) {
  Civil c = CivilFromTicks(localTicks);
  std::tm fields{};
  fields.tm_year = c.year - 1900;
  fields.tm_mon = c.month - 1;
  fields.tm_mday = c.day;
  fields.tm_hour = c.hour;
  fields.tm_min = c.minute;
  fields.tm_sec = c.second;
  // Negative lets mktime decide whether daylight saving time applies; zero would declare the
  // fields to be standard time.
  fields.tm_isdst = -1;
  std::mktime(&fields);  // fills in the offset in force then
  return fields.tm_gmtoff;
}

// Reads `count` decimal digits at `at`; -1 when any is not a digit.
int64_t Digits(std::string_view text, size_t at, size_t count) {
  // The range must lie inside the text; ParseRoundTrip checks the lengths before calling.
  int64_t value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                                            DateTimeKind kind, int64_t subsecondTicks) {
  // The month test must precede DaysInMonth, which uses the month as a table index. Second 60 is
  // refused, so a leap second has no representation.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
      hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || subsecondTicks < 0 ||
      subsecondTicks >= kTicksPerSecond)
    return std::nullopt;
  int64_t days = DaysFromCivil(year, month, day) - DaysFromCivil(1, 1, 1);
  int64_t seconds = days * 86'400 + int64_t{hour} * 3600 + int64_t{minute} * 60 + second;
  return DateTime(seconds * kTicksPerSecond + subsecondTicks, kind);
}

std::string DateTime::ToRoundTripString() const {
  Civil c = CivilFromTicks(ticks_);
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", c.year, c.month, c.day, c.hour, c.minute,
                                 c.second, c.fraction);
  if (kind_ == DateTimeKind::Utc) return text + "Z";
  if (kind_ == DateTimeKind::Unspecified) return text;
  int64_t offsetMinutes = LocalOffsetAtLocal(ticks_) / 60;
  // The sign is kept apart from the digits, so -30 minutes prints as "-00:30" and -210 as
  // "-03:30".
  char sign = offsetMinutes < 0 ? '-' : '+';
  if (offsetMinutes < 0) offsetMinutes = -offsetMinutes;
  return text + fmt::format("{}{:02}:{:02}", sign, offsetMinutes / 60, offsetMinutes % 60);
}

std::optional<DateTime> DateTime::ParseRoundTrip(std::string_view text) {
  // Makes the fixed positions read below valid; only the suffix may vary in length.
  if (text.size() < kRoundTripLength) return std::nullopt;
  static constexpr std::pair<size_t, char> kSeparators[] = {{4, '-'},  {7, '-'},  {10, 'T'},
                                                            {13, ':'}, {16, ':'}, {19, '.'}};
  for (auto [at, separator] : kSeparators)
    if (text[at] != separator) return std::nullopt;
  const int64_t fields[] = {Digits(text, 0, 4),  Digits(text, 5, 2),  Digits(text, 8, 2), Digits(text, 11, 2),
                            Digits(text, 14, 2), Digits(text, 17, 2), Digits(text, 20, 7)};
  for (int64_t field : fields)
    if (field < 0) return std::nullopt;

  std::string_view suffix = text.substr(kRoundTripLength);
  DateTimeKind kind = suffix.empty()  ? DateTimeKind::Unspecified
                      : suffix == "Z" ? DateTimeKind::Utc
                                      : DateTimeKind::Local;
  int64_t offsetSeconds = 0;
  if (kind == DateTimeKind::Local) {
    if (suffix.size() != 6 || (suffix[0] != '+' && suffix[0] != '-') || suffix[3] != ':') return std::nullopt;
    int64_t hours = Digits(suffix, 1, 2), minutes = Digits(suffix, 4, 2);
    if (hours < 0 || minutes < 0 || hours > kMaxOffsetHours || minutes > 59) return std::nullopt;
    offsetSeconds = (suffix[0] == '-' ? -1 : 1) * (hours * 3600 + minutes * 60);
  }
  // The seven fraction digits are already a tick count, so they pass through unscaled.
  auto parsed =
      FromCivil(static_cast<int>(fields[0]), static_cast<int>(fields[1]), static_cast<int>(fields[2]),
                static_cast<int>(fields[3]), static_cast<int>(fields[4]), static_cast<int>(fields[5]), kind, fields[6]);
  if (!parsed || kind != DateTimeKind::Local) return parsed;
  // 12:00 with "+02:00" is 10:00 UTC, which a zone one hour ahead of UTC stores as 11:00.
  int64_t utc = parsed->Ticks() - offsetSeconds * kTicksPerSecond;
  int64_t local = utc + LocalOffsetAtUtc(utc) * kTicksPerSecond;
  // Checked before constructing, because the constructor would clamp silently: 0001-01-01 00:00
  // with "+01:00" lies before tick 0 and is refused.
  if (utc < 0 || local < 0 || local > kMaxTicks) return std::nullopt;
  return DateTime(local, DateTimeKind::Local);
}

}  // namespace Orvane
