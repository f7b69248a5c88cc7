#pragma once
// The binary codec of the framework's data file and of each value stored in it.
// A bool, a number, a string and a date are written bare; a record, an array and
// a dictionary start with a marker byte (0x00: a value follows, 0x01: null).
// Little-endian; strings are UTF-16 code units after an int32 length (-1: null).
// A type gets a codec by specialising BinaryCodec; decoding anything malformed
// throws engine::DataError, after checking every count against the bytes left.

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "orvane/core/ByteStream.h"
#include "orvane/core/DateTime.h"
#include "orvane/core/Dictionary.h"

namespace Orvane {

namespace marker {
inline constexpr uint8_t kValue = 0x00;
inline constexpr uint8_t kNull = 0x01;
}  // namespace marker

// Write(writer, value), Read(reader) and kMinSize (the fewest bytes of one encoded
// value); nullable kinds add WriteNull(writer) and TryReadNull(reader).
template <class T>
struct BinaryCodec;

namespace codec {

[[noreturn]] void Malformed(const char* what);

// An int32 count of items that each take at least `minItemSize` bytes.
int32_t ReadCount(ByteReader& reader, size_t minItemSize);

// The marker of a record, array or dictionary: true for a value, false for null.
bool ReadMarker(ByteReader& reader);

// The shared shape of marked kinds: Body gives WriteBody, ReadBody and what null reads as.
template <class T, class Body>
struct Marked {
  static constexpr size_t kMinSize = 1;
  static void Write(ByteWriter& w, const T& value) {
    w.Write(marker::kValue);
    Body::WriteBody(w, value);
  }
  static T Read(ByteReader& r) { return ReadMarker(r) ? Body::ReadBody(r) : Body::Null(); }
  static void WriteNull(ByteWriter& w) { w.Write(marker::kNull); }
  static bool TryReadNull(ByteReader& r) {
    if (r.Peek<uint8_t>() != marker::kNull) return false;
    r.Read<uint8_t>();
    return true;
  }

 private:
  Marked() = default;
  friend Body;
};

template <class T>
concept Number = std::is_arithmetic_v<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

}  // namespace codec

template <>
struct BinaryCodec<bool> {
  static constexpr size_t kMinSize = 1;
  static void Write(ByteWriter& w, bool value) { w.Write(value); }
  static bool Read(ByteReader& r) { return r.Read<bool>(); }
};

template <codec::Number T>
struct BinaryCodec<T> {
  static constexpr size_t kMinSize = sizeof(T);
  static void Write(ByteWriter& w, T value) { w.Write(value); }
  static T Read(ByteReader& r) { return r.Read<T>(); }
};

// A string that is never null: a stored null reads as the empty string.
template <>
struct BinaryCodec<std::string> {
  static constexpr size_t kMinSize = 4;
  static void Write(ByteWriter& w, const std::string& value);
  static std::string Read(ByteReader& r);
  static void WriteNull(ByteWriter& w) { w.Write(int32_t{-1}); }
  static bool TryReadNull(ByteReader& r);
};

// The round-trip text; a text of another form reads as DateTime::MinValue().
template <>
struct BinaryCodec<DateTime> {
  static constexpr size_t kMinSize = 4;
  static void Write(ByteWriter& w, DateTime value);
  static DateTime Read(ByteReader& r);
};

// Null for the nullable kinds (strings, arrays, dictionaries): std::nullopt.
template <class T>
  requires requires(ByteWriter& w, ByteReader& r) {
    BinaryCodec<T>::WriteNull(w);
    BinaryCodec<T>::TryReadNull(r);
  }
struct BinaryCodec<std::optional<T>> {
  static constexpr size_t kMinSize = 1;
  static void Write(ByteWriter& w, const std::optional<T>& value) {
    value ? BinaryCodec<T>::Write(w, *value) : BinaryCodec<T>::WriteNull(w);
  }
  static std::optional<T> Read(ByteReader& r) {
    if (BinaryCodec<T>::TryReadNull(r)) return std::nullopt;
    return BinaryCodec<T>::Read(r);
  }
};

// Records: their fields in order after the marker; a null record is malformed.
template <glm::length_t L, codec::Number T, glm::qualifier Q>
struct BinaryCodec<glm::vec<L, T, Q>> : codec::Marked<glm::vec<L, T, Q>, BinaryCodec<glm::vec<L, T, Q>>> {
  static void WriteBody(ByteWriter& w, const glm::vec<L, T, Q>& v) {
    for (glm::length_t i = 0; i < L; ++i) w.Write(v[i]);
  }
  static glm::vec<L, T, Q> ReadBody(ByteReader& r) {
    glm::vec<L, T, Q> v{};
    for (glm::length_t i = 0; i < L; ++i) v[i] = r.Read<T>();
    return v;
  }
  static glm::vec<L, T, Q> Null() { codec::Malformed("a null record"); }
};

template <>
struct BinaryCodec<engine::Color> : codec::Marked<engine::Color, BinaryCodec<engine::Color>> {
  static void WriteBody(ByteWriter& w, const engine::Color& c);
  static engine::Color ReadBody(ByteReader& r);
  static engine::Color Null() { codec::Malformed("a null colour"); }
};

// Arrays: int32 count, then each element; a null array reads as an empty one.
template <class T>
struct BinaryCodec<std::vector<T>> : codec::Marked<std::vector<T>, BinaryCodec<std::vector<T>>> {
  static void WriteBody(ByteWriter& w, const std::vector<T>& items) {
    w.Write(static_cast<int32_t>(items.size()));
    for (const T& item : items) BinaryCodec<T>::Write(w, item);
  }
  static std::vector<T> ReadBody(ByteReader& r) {
    auto count = static_cast<size_t>(codec::ReadCount(r, BinaryCodec<T>::kMinSize));
    std::vector<T> items;
    items.reserve(count);
    for (size_t i = 0; i < count; ++i) items.push_back(BinaryCodec<T>::Read(r));
    return items;
  }
  static std::vector<T> Null() { return {}; }
};

// Dictionaries: int32 count, then key and value of each entry in enumeration
// order; a repeated key is malformed, and a null dictionary reads as an empty one.
template <class K, class V>
struct BinaryCodec<Dictionary<K, V>> : codec::Marked<Dictionary<K, V>, BinaryCodec<Dictionary<K, V>>> {
  static void WriteBody(ByteWriter& w, const Dictionary<K, V>& map) {
    w.Write(static_cast<int32_t>(map.Size()));
    for (const auto& [key, value] : map) {
      BinaryCodec<K>::Write(w, key);
      BinaryCodec<V>::Write(w, value);
    }
  }
  static Dictionary<K, V> ReadBody(ByteReader& r) {
    auto count = static_cast<size_t>(codec::ReadCount(r, BinaryCodec<K>::kMinSize + BinaryCodec<V>::kMinSize));
    Dictionary<K, V> map(count);
    for (size_t i = 0; i < count; ++i) {
      K key = ReadKey(r);
      if (!map.TryAdd(std::move(key), BinaryCodec<V>::Read(r))) codec::Malformed("a repeated key");
    }
    return map;
  }
  static Dictionary<K, V> Null() { return {}; }

 private:
  static K ReadKey(ByteReader& r) {
    if constexpr (requires { BinaryCodec<K>::TryReadNull(r); })
      if (BinaryCodec<K>::TryReadNull(r)) codec::Malformed("a null key");
    return BinaryCodec<K>::Read(r);
  }
};

namespace Serialize {

// A new byte array holding the encoding of `value`.
template <class T>
Bytes ToBinary(const T& value) {
  ByteWriter writer;
  BinaryCodec<T>::Write(writer, value);
  return writer.Take();
}

// The T encoded at the front of the bytes; bytes after it are ignored.
template <class T>
T FromBinary(std::span<const uint8_t> bytes) {
  ByteReader reader(bytes);
  return BinaryCodec<T>::Read(reader);
}

}  // namespace Serialize
}  // namespace Orvane
