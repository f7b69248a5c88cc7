/*
 * Prints numbers as text and reads them back; a parse succeeds when from_chars takes the text to
 * its last character.
 */
#include "engine/core/Format.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

namespace engine::format {

std::string Fixed(double value, int decimals) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  double scale = std::pow(10.0, decimals);
  // Rounds before fmt prints, so an exact half goes to the even digit: 0.125 with two decimals
  // becomes 12.5, then 12, then 0.12.
  double rounded = std::nearbyint(value * scale) / scale;
  if (rounded == 0.0) rounded = 0.0;  // drops the sign of -0
  return fmt::format("{:.{}f}", rounded, decimals);
}

std::string Shortest(float value) {
  if (value == 0.0f) return "0";
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

bool ParseFloat(const std::string& text, float& out) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars takes a leading minus but no plus, so the plus is skipped here; ParseInt has no
  // such step and refuses "+5".
  if (begin != end && *begin == '+') ++begin;
  auto [ptr, ec] = std::from_chars(begin, end, out);
  return ec == std::errc() && ptr == end && begin != end;
}

bool ParseInt(const std::string& text, int& out) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto [ptr, ec] = std::from_chars(begin, end, out);
  return ec == std::errc() && ptr == end && begin != end;
}

}  // namespace engine::format
