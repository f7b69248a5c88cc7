/*
 * Pins down the byte layout of stored values and the text form of dates, in both directions.
 * ToBinary turns a value into bytes and FromBinary reads them back, throwing a DataError when they
 * are malformed. Exact bytes are compared, so a change in layout that would still round-trip is
 * caught as well. The date test switches the process to another time zone and has to put the old
 * one back.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "orvane/core/Serialize.h"

namespace Orvane {
namespace {

using Serialize::FromBinary;
using Serialize::ToBinary;

TEST(Serialize, EncodesEachStoredTypeWithItsLength) {
  EXPECT_EQ(ToBinary(true), Bytes{1});
  // Integers are written with the lowest byte first, in two's complement.
  EXPECT_EQ(ToBinary(int32_t{-2}), Bytes({0xFE, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(ToBinary(1.0f), Bytes({0x00, 0x00, 0x80, 0x3F}));
  // The length counts UTF-16 code units, not bytes: the two UTF-8 bytes C3 A9 form one unit, E9
  // 00, so the text has length 2.
  EXPECT_EQ(ToBinary(std::string("h\xC3\xA9")), Bytes({2, 0, 0, 0, 'h', 0, 0xE9, 0}));
  EXPECT_EQ(ToBinary(engine::Color(1, 0, 0, 1)).size(), 17u);
  // Records start with one byte that is 0 when a value is present. Two floats of four bytes
  // follow, nine bytes in all; a colour has four floats and takes 17.
  EXPECT_EQ(ToBinary(engine::Vec2(1, 2)), Bytes({0, 0, 0, 0x80, 0x3F, 0, 0, 0, 0x40}));
  EXPECT_EQ(ToBinary(engine::Vec2i(1, -1)), Bytes({0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(ToBinary(engine::Vec3(1, 2, 3)).size(), 13u);
  // A date is stored as its round-trip text. A local time has 33 characters with its offset, so 4
  // bytes of length and 2 * 33 bytes of text make 70.
  EXPECT_EQ(ToBinary(DateTime(0, DateTimeKind::Local)).size(), 70u);
  EXPECT_EQ(ToBinary(Bytes{7, 8}), Bytes({0, 2, 0, 0, 0, 7, 8}));
}

TEST(Serialize, DecodesWhatItEncodesAndIgnoresTrailingBytes) {
  engine::Color color(0.1f, 0.2f, 0.3f, 0.4f);
  EXPECT_EQ(FromBinary<engine::Color>(ToBinary(color)), color);
  EXPECT_EQ(FromBinary<engine::Vec3>(ToBinary(engine::Vec3(1, 2, 3))), engine::Vec3(1, 2, 3));
  // A character outside the basic plane takes two code units and comes back whole.
  std::string text = "a\xF0\x9F\x98\x80";
  // 'a' takes one unit and the other character a surrogate pair, so three units of two bytes
  // follow the four length bytes.
  EXPECT_EQ(ToBinary(text).size(), 4u + 2 * 3);
  EXPECT_EQ(FromBinary<std::string>(ToBinary(text)), text);
  Bytes withTail = ToBinary(int32_t{7});
  withTail.push_back(0xAA);
  EXPECT_EQ(FromBinary<int32_t>(withTail), 7);
}

TEST(Serialize, RejectsMalformedBytes) {
  const Bytes cases[] = {
      {},                        // nothing to read
      {3, 0, 0, 0, 'a', 0},      // a string that ends early
      {0xFE, 0xFF, 0xFF, 0xFF},  // a string length below -1
  };
  for (const Bytes& bytes : cases) EXPECT_THROW(FromBinary<std::string>(bytes), engine::DataError);
  // The leading byte of a record may be 0 for a value or 1 for null; anything above is refused.
  for (uint8_t reserved : {2, 3, 4})
    EXPECT_THROW(FromBinary<engine::Vec2>(Bytes{reserved, 0, 0, 0, 0}), engine::DataError);
  EXPECT_THROW(FromBinary<engine::Vec2>(Bytes{1}), engine::DataError) << "a null record";
  // The same null byte is an error for a plain record but a valid empty result for an optional
  // one.
  EXPECT_EQ(FromBinary<std::optional<Bytes>>(Bytes{1}), std::nullopt);
}

// A local time comes back with the same ticks in the same zone, whatever the
// zone; the test runs under a zone with summer time to see the offset change.
TEST(DateTimeCodec, RoundTripsEveryKind) {
  const char* saved = std::getenv("TZ");
  // Copied before setenv, which may invalidate the text that getenv pointed to. Afterwards `saved`
  // is only compared with null.
  std::string previous = saved ? saved : "";
  ::setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  ::tzset();

  // The last argument counts ticks of 100 nanoseconds, so it appears unchanged as the seven
  // decimals. July falls in summer time and gives +02:00, January below gives +01:00.
  auto summer = *DateTime::FromCivil(2026, 7, 1, 12, 30, 15, DateTimeKind::Local, 1234567);
  EXPECT_EQ(summer.ToRoundTripString(), "2026-07-01T12:30:15.1234567+02:00");
  auto winter = *DateTime::FromCivil(2026, 1, 1, 0, 0, 0, DateTimeKind::Local);
  EXPECT_EQ(winter.ToRoundTripString(), "2026-01-01T00:00:00.0000000+01:00");
  auto utc = *DateTime::FromCivil(2026, 12, 29, 10, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(utc.ToRoundTripString(), "2026-12-29T10:00:00.0000000Z");
  auto plain = *DateTime::FromCivil(1, 1, 1, 0, 0, 0, DateTimeKind::Unspecified);
  EXPECT_EQ(plain.ToRoundTripString(), "0001-01-01T00:00:00.0000000");
  for (DateTime value : {summer, winter, utc, plain}) EXPECT_EQ(FromBinary<DateTime>(ToBinary(value)), value);

  // Another zone's offset becomes this zone's local time.
  auto converted = DateTime::ParseRoundTrip("2026-07-01T12:30:15.0000000+00:00");
  ASSERT_TRUE(converted);
  EXPECT_EQ(converted->ToRoundTripString(), "2026-07-01T14:30:15.0000000+02:00");
  // Besides the empty text: a space in place of the T, a day that February lacks, an offset hour
  // with one digit, and a stray letter at the end.
  for (const char* bad : {"", "2026-07-01 12:30:15.0000000", "2026-02-30T00:00:00.0000000",
                          "2026-07-01T12:30:15.0000000+2:00", "2026-07-01T12:30:15.0000000X"})
    EXPECT_FALSE(DateTime::ParseRoundTrip(bad)) << bad;

  // A variable that was not set before is removed again, not left empty. The tzset call afterwards
  // makes the C library take up the change.
  if (saved)
    ::setenv("TZ", previous.c_str(), 1);
  else
    ::unsetenv("TZ");
  ::tzset();
}

}  // namespace
}  // namespace Orvane
