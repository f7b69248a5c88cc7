#pragma once
// Little-endian bytes: fixed-width values in and out of memory, and the growable
// writer and bounds-checked reader that the binary formats of the framework use.

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Error.h"

namespace Orvane {

using Bytes = std::vector<uint8_t>;

// A value of fixed width: bool, a UTF-16 code unit, an integer or a float of the platform.
template <class T>
concept FixedWidth = std::is_arithmetic_v<T>;

namespace bytes {

// The unsigned integer with the bits of a T.
template <class T>
using BitsOf = std::conditional_t<
    sizeof(T) == 1, uint8_t,
    std::conditional_t<sizeof(T) == 2, uint16_t, std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>>>;

// Stores `value` at `out` in little-endian order; a bool as 1 or 0.
template <FixedWidth T>
void StoreLittle(uint8_t* out, T value) {
  if constexpr (std::is_same_v<T, bool>) {
    *out = value ? 1 : 0;
  } else {
    auto bits = std::bit_cast<BitsOf<T>>(value);
    for (size_t i = 0; i < sizeof(T); ++i) out[i] = static_cast<uint8_t>(bits >> (8 * i));
  }
}

// Reads a value stored by StoreLittle; any non-zero byte is a true bool.
template <FixedWidth T>
T LoadLittle(const uint8_t* in) {
  if constexpr (std::is_same_v<T, bool>) {
    return *in != 0;
  } else {
    using U = BitsOf<T>;
    U bits = 0;
    for (size_t i = 0; i < sizeof(T); ++i) bits = static_cast<U>(bits | static_cast<U>(in[i]) << (8 * i));
    return std::bit_cast<T>(bits);
  }
}

}  // namespace bytes

// Appends little-endian values to a growing byte array.
class ByteWriter {
 public:
  static constexpr size_t kInitialCapacity = 16;

  explicit ByteWriter(size_t capacity = kInitialCapacity) { bytes_.reserve(capacity); }

  template <FixedWidth T>
  void Write(T value) {
    size_t at = bytes_.size();
    bytes_.resize(at + sizeof(T));
    bytes::StoreLittle(bytes_.data() + at, value);
  }
  void WriteBytes(std::span<const uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

  size_t Size() const { return bytes_.size(); }
  const Bytes& View() const { return bytes_; }
  // The bytes written; the writer is empty afterwards.
  Bytes Take() { return std::move(bytes_); }

 private:
  Bytes bytes_;
};

// Reads little-endian values from the front of a byte range. Reading past the
// end throws engine::DataError and leaves the position where it was.
class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  // The reader only views its bytes: they must outlive it.
  explicit ByteReader(Bytes&&) = delete;

  template <FixedWidth T>
  T Read() {
    T value = Peek<T>();
    position_ += sizeof(T);
    return value;
  }
  // The next value, without moving on.
  template <FixedWidth T>
  T Peek() const {
    Require(sizeof(T));
    return bytes::LoadLittle<T>(bytes_.data() + position_);
  }
  std::span<const uint8_t> ReadBytes(size_t count) {
    Require(count);
    auto span = bytes_.subspan(position_, count);
    position_ += count;
    return span;
  }

  size_t Position() const { return position_; }
  size_t Remaining() const { return bytes_.size() - position_; }

 private:
  void Require(size_t count) const {
    if (count > Remaining()) throw engine::DataError("Unable to read beyond the end of the stream.");
  }

  std::span<const uint8_t> bytes_;
  size_t position_ = 0;
};

}  // namespace Orvane
