/*
 * Encodes text into byte arrays or caller-supplied buffers and decodes it again, and holds the
 * range checks that the header's fixed-width templates share.
 */
#include "orvane/core/Convert.h"

#include <algorithm>

#include "engine/core/Error.h"

namespace Orvane::C::Convert {
namespace {
// Subtracts rather than adding startIndex and count, so a huge count cannot wrap around. With size
// 8 and startIndex 6, a count of 4 fails because only 2 bytes remain; startIndex 8 passes with
// count 0.
bool Fits(size_t size, int startIndex, size_t count) {
  return startIndex >= 0 && static_cast<size_t>(startIndex) <= size && count <= size - static_cast<size_t>(startIndex);
}
}  // namespace

namespace detail {
void RequireRoom(size_t size, int startIndex, size_t count) {
  if (!Fits(size, startIndex, count)) throw engine::ArgumentError("Start index is invalid.");
}
void RequireBytes(size_t size, int startIndex, size_t count) {
  if (!Fits(size, startIndex, count)) throw engine::ArgumentOutOfRangeError("startIndex");
}
}  // namespace detail

Bytes GetBytes(std::string_view value, TextEncoding encoding) { return text::Encode(value, encoding); }

int GetBytes(std::string_view value, TextEncoding encoding, std::span<uint8_t> buffer, int startIndex) {
  // Encoding comes first because the byte count is known only afterwards; when the room check
  // throws, buffer is still untouched.
  Bytes encoded = text::Encode(value, encoding);
  detail::RequireRoom(buffer.size(), startIndex, encoded.size());
  std::copy(encoded.begin(), encoded.end(), buffer.begin() + startIndex);
  return static_cast<int>(encoded.size());
}

std::string GetString(std::span<const uint8_t> value, TextEncoding encoding) { return text::Decode(value, encoding); }

std::string GetString(std::span<const uint8_t> value, int startIndex, int length, TextEncoding encoding) {
  // Checked before the cast to size_t, which would turn a negative length into a huge count.
  if (length < 0) throw engine::ArgumentOutOfRangeError("length");
  detail::RequireBytes(value.size(), startIndex, static_cast<size_t>(length));
  return text::Decode(value.subspan(static_cast<size_t>(startIndex), static_cast<size_t>(length)), encoding);
}

}  // namespace Orvane::C::Convert
