/*
 * Checks how numbers, given as text or as big integers, are shortened to at most two decimals and
 * a suffix. The separator comes from the current culture, which is shared by the whole process.
 */
#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>

#include "engine/core/Error.h"
#include "engine/locale/Culture.h"
#include "orvane/core/NumberAbbreviation.h"

namespace Orvane {
namespace {

using boost::multiprecision::cpp_int;

TEST(NumberAbbreviation, CutsToTwoDecimalsAndPicksTheSuffix) {
  struct Case {
    const char* value;
    const char* text;
  };
  // Digits are cut, not rounded: 12399 is 12.399K and gives 12.39K, and 999999 stays 999.99K.
  // Decimals that are zero vanish, as in 100K, and below a thousand the fraction is dropped.
  const Case cases[] = {
      {"999", "999"},
      {"1000", "1K"},
      {"1234", "1.23K"},
      {"12345", "12.34K"},
      {"12399", "12.39K"},
      {"123456", "123.45K"},
      {"100000", "100K"},
      {"999999", "999.99K"},
      {"0", "0"},
      {"1234567", "1.23M"},
      {"-1234", "-1.23K"},
      {"-1234.9", "-1.23K"},
      {"-999.5", "-999"},
      {"12.5", "12"},
      {"1000000000", "1B"},
      {"1000000000000", "1T"},
      {"1000000000000000", "1AA"},
      {"1000000000000000000", "1AB"},
  };
  for (const Case& c : cases) EXPECT_EQ(C::ToAlphabet(c.value), c.text) << c.value;
  EXPECT_EQ(C::ToAlphabet(cpp_int(-1234)), "-1.23K");
  // 16 + 3 * 26 digits: past AZ comes BA.
  EXPECT_EQ(C::ToAlphabet(cpp_int(1) * boost::multiprecision::pow(cpp_int(10), 15 + 3 * 26)), "1BA");
  // Past ZZ the first character runs on beyond 'Z'.
  EXPECT_EQ(C::ToAlphabet(cpp_int(boost::multiprecision::pow(cpp_int(10), 15 + 3 * 26 * 26))), "1[A");
}

TEST(NumberAbbreviation, WritesTheDevicesDecimalSeparator) {
  engine::Culture comma;
  comma.name = "de-DE";
  comma.decimalSeparator = ',';
  engine::culture::SetCurrent(comma);
  EXPECT_EQ(C::ToAlphabet("1234"), "1,23K");
  // Put back for the tests that follow, which expect a point. The check above is an EXPECT, so
  // this line is reached even when it fails.
  engine::culture::SetCurrent(engine::Culture());
}

TEST(NumberAbbreviation, RejectsTextsThatAreNoNumber) {
  EXPECT_THROW(C::ToAlphabet(""), engine::IndexOutOfRangeError);
  EXPECT_THROW(C::ToAlphabet("12a45"), engine::ArgumentError);
}

}  // namespace
}  // namespace Orvane
