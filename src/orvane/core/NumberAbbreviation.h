#pragma once
// Large integers abbreviated for display: 1234 is "1.23K", then M, B, T and the
// two-letter suffixes AA, AB, ... for 16 digits and more.

#include <concepts>
#include <string>
#include <string_view>

namespace Orvane::C {

// `value` is an optional '-', decimal digits, and an optional '.' and fraction,
// which is dropped. Up to three digits come back as they are; otherwise the
// leading group of thousands and two more digits (cut, never rounded) are written
// in their shortest form with the device's decimal separator, and the suffix.
// An empty text is engine::IndexOutOfRangeError; leading characters that are not
// digits, engine::ArgumentError.
std::string ToAlphabet(std::string_view value);

// The same for an arbitrary-precision integer such as boost::multiprecision::cpp_int:
// only its decimal text is read.
template <class BigInteger>
  requires requires(const BigInteger& number) {
    { number.str() } -> std::convertible_to<std::string>;
  }
std::string ToAlphabet(const BigInteger& number) {
  return ToAlphabet(std::string_view(number.str()));
}

}  // namespace Orvane::C
