#pragma once
// 7-bit variable-length integers and short XOR-masked strings on byte streams.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "orvane/core/ByteStream.h"

namespace Orvane::BinaryHelper {

// Low 7 bits first, the high bit set on every byte but the last; a negative
// 32-bit value takes 5 bytes, a negative 64-bit value 10.
void Write7BitEncodedInt32(ByteWriter& writer, int32_t value);
void Write7BitEncodedUInt32(ByteWriter& writer, uint32_t value);
void Write7BitEncodedInt64(ByteWriter& writer, int64_t value);
void Write7BitEncodedUInt64(ByteWriter& writer, uint64_t value);
// Reads one back; more than 5 (10) bytes with the high bit set is engine::DataError
// "7 bit encoded int is invalid.".
int32_t Read7BitEncodedInt32(ByteReader& reader);
uint32_t Read7BitEncodedUInt32(ByteReader& reader);
int64_t Read7BitEncodedInt64(ByteReader& reader);
uint64_t Read7BitEncodedUInt64(ByteReader& reader);

// One length byte, then the UTF-8 bytes XORed with encryptBytes; an empty string
// is the single byte 0. 256 bytes or more is engine::ArgumentError
// "String '<value>' is too long.".
void WriteEncryptedString(ByteWriter& writer, std::string_view value, std::span<const uint8_t> encryptBytes);
// The string back; a length of 0 reads as no string.
std::optional<std::string> ReadEncryptedString(ByteReader& reader, std::span<const uint8_t> encryptBytes);

}  // namespace Orvane::BinaryHelper
