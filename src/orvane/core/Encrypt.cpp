/*
 * XORs a byte range with a repeating code, in place or on a copy. The other forms all end in the
 * ranged GetSelfXorBytes, whose checks throw before a byte changes.
 */
#include "orvane/core/Encrypt.h"

#include "engine/core/Error.h"

namespace Orvane::C::Encrypt {

void GetSelfXorBytes(std::span<uint8_t> bytes, int startIndex, int length, std::span<const uint8_t> code) {
  if (code.empty()) throw engine::ArgumentError("Code length is invalid.");
  // Added as size_t, so two large ints cannot overflow; negative arguments wrap here but are
  // refused by the next test.
  const size_t end = static_cast<size_t>(startIndex) + static_cast<size_t>(length);
  if (startIndex < 0 || length < 0 || end > bytes.size())
    throw engine::ArgumentError("Start index or length is invalid.");
  // The code index follows the absolute position: with startIndex 5 and a 3-byte code, the first
  // byte uses code[2].
  for (auto i = static_cast<size_t>(startIndex); i < end; ++i) bytes[i] ^= code[i % code.size()];
}

void GetSelfXorBytes(std::span<uint8_t> bytes, std::span<const uint8_t> code) {
  GetSelfXorBytes(bytes, 0, static_cast<int>(bytes.size()), code);
}

void GetQuickSelfXorBytes(std::span<uint8_t> bytes, std::span<const uint8_t> code) {
  // An array shorter than QUICK_ENCRYPT_LENGTH throws instead of being partly mixed.
  GetSelfXorBytes(bytes, 0, QUICK_ENCRYPT_LENGTH, code);
}

Bytes GetXorBytes(std::span<const uint8_t> bytes, int startIndex, int length, std::span<const uint8_t> code) {
  Bytes copy(bytes.begin(), bytes.end());
  GetSelfXorBytes(copy, startIndex, length, code);
  return copy;
}

Bytes GetXorBytes(std::span<const uint8_t> bytes, std::span<const uint8_t> code) {
  return GetXorBytes(bytes, 0, static_cast<int>(bytes.size()), code);
}

Bytes GetQuickXorBytes(std::span<const uint8_t> bytes, std::span<const uint8_t> code) {
  return GetXorBytes(bytes, 0, QUICK_ENCRYPT_LENGTH, code);
}

}  // namespace Orvane::C::Encrypt
