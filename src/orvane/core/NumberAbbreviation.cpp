#include "orvane/core/NumberAbbreviation.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Error.h"
#include "engine/locale/Culture.h"
#include "orvane/core/TextEncoding.h"

namespace Orvane::C {
namespace {

constexpr size_t kGroup = 3;
constexpr size_t kKeptDecimals = 2;
constexpr double kDecimalsScale = 100;  // 10 to the power kKeptDecimals
constexpr size_t kFirstTwoLetterDigits = 16;
constexpr int kLetters = 26;
constexpr const char* kSuffixes[] = {"K", "M", "B", "T"};  // 4 to 6 digits, 7 to 9, ...

std::string Suffix(size_t digits) {
  if (digits < kFirstTwoLetterDigits) return kSuffixes[(digits - 1) / kGroup - 1];
  const size_t k = (digits - kFirstTwoLetterDigits) / kGroup;
  // Past "ZZ" the first letter runs on through the code units after 'Z'.
  const std::u16string letters = {static_cast<char16_t>(u'A' + k / kLetters),
                                  static_cast<char16_t>(u'A' + k % kLetters)};
  return text::FromUtf16(letters);
}

// The shortest text of the double, with the device's decimal separator.
std::string ShortestLocalized(double value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  std::replace(text.begin(), text.end(), '.', engine::culture::Current().decimalSeparator);
  return text;
}

}  // namespace

std::string ToAlphabet(std::string_view value) {
  const std::string_view integer = value.substr(0, value.find('.'));
  if (integer.empty()) throw engine::IndexOutOfRangeError();
  const bool negative = integer.front() == '-';
  const std::string_view digits = integer.substr(negative ? 1 : 0);
  if (digits.size() <= kGroup) return std::string(integer);

  const size_t group = digits.size() % kGroup == 0 ? kGroup : digits.size() % kGroup;
  const std::string_view lead = digits.substr(0, group + kKeptDecimals);
  long kept = 0;
  auto [end, error] = std::from_chars(lead.data(), lead.data() + lead.size(), kept);
  if (error != std::errc() || end != lead.data() + lead.size() || lead.front() == '-')
    throw engine::ArgumentError("Input string was not in a correct format.");
  return (negative ? "-" : "") + ShortestLocalized(static_cast<double>(kept) / kDecimalsScale) + Suffix(digits.size());
}

}  // namespace Orvane::C
