/*
 * Turns integers into variable-length byte runs and short strings into masked, length-prefixed
 * blocks, and reads both back. The public integer functions are thin wrappers over one template
 * pair that works on unsigned types. Strings pass through the text encoder and the XOR helper, and
 * the reader undoes those steps in reverse order.
 */
#include "orvane/core/BinaryHelper.h"

#include "engine/core/Error.h"
#include "orvane/core/Encrypt.h"
#include "orvane/core/TextEncoding.h"

namespace Orvane::BinaryHelper {
namespace {

constexpr uint8_t kMore = 0x80;
constexpr uint8_t kLow7 = 0x7F;
constexpr size_t kMaxStringBytes = 255;

// For 300 (0x12C) the first byte is 0xAC, the low seven bits 0x2C plus the flag; the shift leaves
// 2, which ends the run as 0x02. U must be unsigned: a negative signed value would fail the loop
// test at once and lose its upper bits.
template <class U>
void Write7Bit(ByteWriter& writer, U value) {
  while (value > kLow7) {
    writer.Write(static_cast<uint8_t>(value | kMore));
    value >>= 7;
  }
  writer.Write(static_cast<uint8_t>(value));
}

template <class U>
U Read7Bit(ByteReader& reader) {
  // Rounds the width up to whole groups of seven bits: (32 + 6) / 7 = 5 and (64 + 6) / 7 = 10.
  constexpr int kMaxBytes = (sizeof(U) * 8 + 6) / 7;
  U result = 0;
  for (int i = 0; i < kMaxBytes; ++i) {
    auto byte = reader.Read<uint8_t>();
    result |= static_cast<U>(static_cast<U>(byte & kLow7) << (7 * i));  // bits past the width drop out
    if ((byte & kMore) == 0) return result;
  }
  throw engine::DataError("7 bit encoded int is invalid.");
}

}  // namespace

void Write7BitEncodedInt32(ByteWriter& writer, int32_t value) { Write7Bit(writer, static_cast<uint32_t>(value)); }
void Write7BitEncodedUInt32(ByteWriter& writer, uint32_t value) { Write7Bit(writer, value); }
void Write7BitEncodedInt64(ByteWriter& writer, int64_t value) { Write7Bit(writer, static_cast<uint64_t>(value)); }
void Write7BitEncodedUInt64(ByteWriter& writer, uint64_t value) { Write7Bit(writer, value); }
int32_t Read7BitEncodedInt32(ByteReader& reader) { return static_cast<int32_t>(Read7Bit<uint32_t>(reader)); }
uint32_t Read7BitEncodedUInt32(ByteReader& reader) { return Read7Bit<uint32_t>(reader); }
int64_t Read7BitEncodedInt64(ByteReader& reader) { return static_cast<int64_t>(Read7Bit<uint64_t>(reader)); }
uint64_t Read7BitEncodedUInt64(ByteReader& reader) { return Read7Bit<uint64_t>(reader); }

void WriteEncryptedString(ByteWriter& writer, std::string_view value, std::span<const uint8_t> encryptBytes) {
  if (value.empty()) {
    writer.Write(uint8_t{0});
    return;
  }
  // The length is stored in one byte, so 255 is the largest that fits.
  if (value.size() > kMaxStringBytes) throw engine::ArgumentError("String '" + std::string(value) + "' is too long.");
  Bytes masked = text::Encode(value, TextEncoding::Utf8);
  C::Encrypt::GetSelfXorBytes(masked, encryptBytes);
  writer.Write(static_cast<uint8_t>(masked.size()));
  writer.WriteBytes(masked);
}

std::optional<std::string> ReadEncryptedString(ByteReader& reader, std::span<const uint8_t> encryptBytes) {
  auto length = reader.Read<uint8_t>();
  if (length == 0) return std::nullopt;
  auto masked = reader.ReadBytes(length);
  // ReadBytes gives a read-only view of the reader's data, so the unmasking needs its own copy.
  Bytes utf8(masked.begin(), masked.end());
  C::Encrypt::GetSelfXorBytes(utf8, encryptBytes);
  return text::Decode(utf8, TextEncoding::Utf8);
}

}  // namespace Orvane::BinaryHelper
