#pragma once
// XOR of bytes with a repeating code supplied by the caller. Byte i of the array
// is mixed with code[i mod code length], counting from the start of the whole
// array; applying the same XOR twice restores the bytes.

#include <span>

#include "orvane/core/ByteStream.h"

namespace Orvane::C::Encrypt {

// How many leading bytes the quick forms cover.
inline constexpr int QUICK_ENCRYPT_LENGTH = 220;

// In place. An empty code is engine::ArgumentError "Code length is invalid."; a
// range outside the array "Start index or length is invalid.".
void GetSelfXorBytes(std::span<uint8_t> bytes, std::span<const uint8_t> code);
void GetSelfXorBytes(std::span<uint8_t> bytes, int startIndex, int length, std::span<const uint8_t> code);
void GetQuickSelfXorBytes(std::span<uint8_t> bytes, std::span<const uint8_t> code);

// The same on a new copy of the whole array; bytes outside the range are copied unchanged.
Bytes GetXorBytes(std::span<const uint8_t> bytes, std::span<const uint8_t> code);
Bytes GetXorBytes(std::span<const uint8_t> bytes, int startIndex, int length, std::span<const uint8_t> code);
Bytes GetQuickXorBytes(std::span<const uint8_t> bytes, std::span<const uint8_t> code);

}  // namespace Orvane::C::Encrypt
