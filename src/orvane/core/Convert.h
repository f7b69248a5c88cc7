#pragma once
// Fixed-width values and texts to and from byte arrays, little-endian.

#include <concepts>
#include <span>
#include <string>
#include <string_view>

#include "orvane/core/ByteStream.h"
#include "orvane/core/TextEncoding.h"

namespace Orvane::C::Convert {

// The value types with a fixed byte form: a bool is one byte, a char16_t one UTF-16 code unit.
template <class T>
concept BitValue =
    std::same_as<T, bool> || std::same_as<T, char16_t> || std::same_as<T, int16_t> || std::same_as<T, uint16_t> ||
    std::same_as<T, int32_t> || std::same_as<T, uint32_t> || std::same_as<T, int64_t> || std::same_as<T, uint64_t> ||
    std::same_as<T, float> || std::same_as<T, double>;

namespace detail {
// engine::ArgumentError "Start index is invalid." unless `count` bytes fit at startIndex.
void RequireRoom(size_t size, int startIndex, size_t count);
// engine::ArgumentOutOfRangeError unless `count` bytes can be read at startIndex.
void RequireBytes(size_t size, int startIndex, size_t count);
}  // namespace detail

// A new array holding the value.
template <BitValue T>
Bytes GetBytes(T value) {
  Bytes bytes(sizeof(T));
  bytes::StoreLittle(bytes.data(), value);
  return bytes;
}
// Writes the value into buffer from startIndex on.
template <BitValue T>
void GetBytes(T value, std::span<uint8_t> buffer, int startIndex = 0) {
  detail::RequireRoom(buffer.size(), startIndex, sizeof(T));
  bytes::StoreLittle(buffer.data() + startIndex, value);
}

// The value stored at startIndex; any non-zero byte reads as a true bool.
template <BitValue T>
T Get(std::span<const uint8_t> value, int startIndex = 0) {
  detail::RequireBytes(value.size(), startIndex, sizeof(T));
  return bytes::LoadLittle<T>(value.data() + startIndex);
}
inline bool GetBoolean(std::span<const uint8_t> value, int startIndex = 0) { return Get<bool>(value, startIndex); }
inline char16_t GetChar(std::span<const uint8_t> value, int startIndex = 0) { return Get<char16_t>(value, startIndex); }
inline int16_t GetInt16(std::span<const uint8_t> value, int startIndex = 0) { return Get<int16_t>(value, startIndex); }
inline uint16_t GetUInt16(std::span<const uint8_t> value, int startIndex = 0) {
  return Get<uint16_t>(value, startIndex);
}
inline int32_t GetInt32(std::span<const uint8_t> value, int startIndex = 0) { return Get<int32_t>(value, startIndex); }
inline uint32_t GetUInt32(std::span<const uint8_t> value, int startIndex = 0) {
  return Get<uint32_t>(value, startIndex);
}
inline int64_t GetInt64(std::span<const uint8_t> value, int startIndex = 0) { return Get<int64_t>(value, startIndex); }
inline uint64_t GetUInt64(std::span<const uint8_t> value, int startIndex = 0) {
  return Get<uint64_t>(value, startIndex);
}
inline float GetSingle(std::span<const uint8_t> value, int startIndex = 0) { return Get<float>(value, startIndex); }
inline double GetDouble(std::span<const uint8_t> value, int startIndex = 0) { return Get<double>(value, startIndex); }

// The encoded text in a new array.
Bytes GetBytes(std::string_view value, TextEncoding encoding = TextEncoding::Utf8);
// Writes the encoded text into buffer from startIndex on; returns the number of bytes written.
int GetBytes(std::string_view value, TextEncoding encoding, std::span<uint8_t> buffer, int startIndex = 0);
inline int GetBytes(std::string_view value, std::span<uint8_t> buffer, int startIndex = 0) {
  return GetBytes(value, TextEncoding::Utf8, buffer, startIndex);
}
std::string GetString(std::span<const uint8_t> value, TextEncoding encoding = TextEncoding::Utf8);
// The text of `length` bytes from startIndex on.
std::string GetString(std::span<const uint8_t> value, int startIndex, int length,
                      TextEncoding encoding = TextEncoding::Utf8);

}  // namespace Orvane::C::Convert
