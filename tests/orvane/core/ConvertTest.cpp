/*
 * Checks the byte-level helpers: numbers and text to bytes and back, XOR masking, and the compact
 * integers and masked strings of the binary format. Most cases compare exact bytes, because data
 * that has been written must stay readable. Many encoded values are read back as well, and wrong
 * indices, lengths or cut streams must throw a given error type, often with an exact message.
 */
#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "orvane/core/BinaryHelper.h"
#include "orvane/core/Convert.h"
#include "orvane/core/Encrypt.h"

namespace Orvane {
namespace {

// Expects `statement` to throw E with exactly `message`.
template <class E, class F>
void ExpectError(F&& statement, const std::string& message) {
  // An exception of another type is not caught here and fails the test by itself.
  try {
    statement();
    ADD_FAILURE() << "no error, expected: " << message;
  } catch (const E& e) {
    EXPECT_EQ(e.what(), message);
  }
}

TEST(Convert, FixedWidthValuesAreLittleEndian) {
  using namespace C::Convert;
  EXPECT_EQ(GetBytes(int32_t{1}), Bytes({1, 0, 0, 0}));
  EXPECT_EQ(GetBytes(true), Bytes{1});
  EXPECT_EQ(GetBytes(u'\u20AC'), Bytes({0xAC, 0x20}));
  // As a 64-bit value -1.0 is BFF0000000000000, stored lowest byte first.
  EXPECT_EQ(GetBytes(-1.0), Bytes({0, 0, 0, 0, 0, 0, 0xF0, 0xBF}));
  EXPECT_EQ(GetInt32(Bytes{1, 0, 0, 0}), 1);
  // A byte other than 1 also reads as true.
  EXPECT_TRUE(GetBoolean(Bytes{7}));
  EXPECT_EQ(GetUInt64(GetBytes(uint64_t{0x0102030405060708})), 0x0102030405060708u);
  EXPECT_EQ(GetSingle(GetBytes(0.1f)), 0.1f);

  // The 0xEE filler shows that bytes before the start index are not touched.
  Bytes buffer(6, 0xEE);
  GetBytes(int16_t{-2}, buffer, 4);
  EXPECT_EQ(buffer, Bytes({0xEE, 0xEE, 0xEE, 0xEE, 0xFE, 0xFF}));
  EXPECT_EQ(GetInt16(buffer, 4), -2);
  // Four bytes from index 3 would need 7 places, and the buffer has 6. The same overrun on a read,
  // further down, throws a different error type.
  ExpectError<engine::ArgumentError>([&] { GetBytes(int32_t{1}, buffer, 3); }, "Start index is invalid.");
  ExpectError<engine::ArgumentError>([&] { GetBytes(int32_t{1}, buffer, -1); }, "Start index is invalid.");
  EXPECT_THROW(GetInt32(buffer, 3), engine::ArgumentOutOfRangeError);
}

TEST(Convert, TextsInTheirEncodings) {
  using namespace C::Convert;
  EXPECT_EQ(GetBytes("h\xC3\xA9"), Bytes({'h', 0xC3, 0xA9}));
  // The accented letter takes two bytes in UTF-8 but is the single unit 00E9 in UTF-16. No byte
  // order mark is written.
  EXPECT_EQ(GetBytes("h\xC3\xA9", TextEncoding::Utf16), Bytes({'h', 0, 0xE9, 0}));
  Bytes buffer(5, 0);
  // Returns the number of bytes written. From index 3 there is room for exactly two, so the three
  // letters below do not fit.
  EXPECT_EQ(GetBytes("ab", buffer, 3), 2);
  EXPECT_EQ(GetString(buffer, 3, 2), "ab");
  ExpectError<engine::ArgumentError>([&] { GetBytes("abc", buffer, 3); }, "Start index is invalid.");
  EXPECT_EQ(GetString(Bytes{'h', 0, 0xE9, 0}, TextEncoding::Utf16), "h\xC3\xA9");
  EXPECT_EQ(GetString(Bytes{0xFF}), "\xEF\xBF\xBD") << "a malformed byte reads as U+FFFD";
}

TEST(Encrypt, XorsWithTheCodeByPositionInTheArray) {
  using namespace C::Encrypt;
  const Bytes code = {0x01, 0x02};
  Bytes bytes = {0x10, 0x20, 0x30};
  // The code repeats, so the third byte takes code[0] again: 0x30 ^ 0x01 = 0x31. A second pass
  // with the same code restores the input.
  GetSelfXorBytes(bytes, code);
  EXPECT_EQ(bytes, Bytes({0x11, 0x22, 0x31}));
  GetSelfXorBytes(bytes, code);
  EXPECT_EQ(bytes, Bytes({0x10, 0x20, 0x30}));

  const Bytes three = {0x01, 0x02, 0x04};
  Bytes four = {0, 0, 0, 0};
  // Masks two bytes from index 2. The code index follows the position in the array; counted from
  // the start index, the bytes would become 01 and 02.
  GetSelfXorBytes(four, 2, 2, three);
  EXPECT_EQ(four, Bytes({0, 0, 0x04, 0x01})) << "byte 2 takes code[2]";

  ExpectError<engine::ArgumentError>([] { GetQuickXorBytes(Bytes(100), Bytes{1}); },
                                     "Start index or length is invalid.");
  // The quick form stops after 220 bytes, so index 219 is masked and 220 is not. An array of 100
  // bytes was refused above.
  Bytes large(300, 0);
  Bytes mixed = GetQuickXorBytes(large, Bytes{0xFF});
  EXPECT_EQ(mixed[219], 0xFF);
  EXPECT_EQ(mixed[220], 0x00);
  EXPECT_EQ(large[0], 0) << "the given array is unchanged";
  ExpectError<engine::ArgumentError>([&] { GetSelfXorBytes(large, Bytes{}); }, "Code length is invalid.");
}

TEST(BinaryHelper, SevenBitIntegers) {
  using namespace BinaryHelper;
  struct Case {
    int32_t value;
    Bytes bytes;
  };
  // 300 has the low seven bits 0x2C, written with the continuation bit as AC, and then 300 >> 7 =
  // 2. -1 is taken as 32 unsigned bits: four full groups, then the last four bits as 0F.
  for (const Case& c : {Case{300, {0xAC, 0x02}}, {0, {0x00}}, {-1, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}}}) {
    ByteWriter writer;
    Write7BitEncodedInt32(writer, c.value);
    EXPECT_EQ(writer.View(), c.bytes) << c.value;
    ByteReader reader(c.bytes);
    EXPECT_EQ(Read7BitEncodedInt32(reader), c.value);
  }
  ByteWriter writer;
  Write7BitEncodedInt64(writer, -1);
  // Nine groups of seven bits hold 63 bits, and the 64th needs a tenth byte.
  EXPECT_EQ(writer.Size(), 10u);
  ByteReader back(writer.View());
  EXPECT_EQ(Read7BitEncodedUInt64(back), ~uint64_t{0});

  // The fifth byte still announces another one, but 32 bits never need more than five.
  const Bytes runaway = {0x80, 0x80, 0x80, 0x80, 0x80};
  ByteReader reader(runaway);
  ExpectError<engine::DataError>([&] { Read7BitEncodedInt32(reader); }, "7 bit encoded int is invalid.");
  const Bytes unfinished = {0x80};
  ByteReader cut(unfinished);
  EXPECT_THROW(Read7BitEncodedUInt32(cut), engine::DataError) << "the stream ends inside the value";
}

TEST(BinaryHelper, MaskedStrings) {
  using namespace BinaryHelper;
  const Bytes code = {0x01};
  ByteWriter writer;
  WriteEncryptedString(writer, "ab", code);
  WriteEncryptedString(writer, "", code);
  // The length byte is not masked: 02, then 61 ^ 01 = 60 and 62 ^ 01 = 63. The empty string is a
  // single zero.
  EXPECT_EQ(writer.View(), Bytes({0x02, 0x60, 0x63, 0x00}));
  ByteReader reader(writer.View());
  EXPECT_EQ(ReadEncryptedString(reader, code), "ab");
  EXPECT_EQ(ReadEncryptedString(reader, code), std::nullopt) << "the empty string reads as none";

  // The length has one byte, so 255 is the longest string that fits.
  std::string longest(255, 'x'), tooLong(256, 'x');
  WriteEncryptedString(writer, longest, code);
  ExpectError<engine::ArgumentError>([&] { WriteEncryptedString(writer, tooLong, code); },
                                     "String '" + tooLong + "' is too long.");
}

}  // namespace
}  // namespace Orvane
