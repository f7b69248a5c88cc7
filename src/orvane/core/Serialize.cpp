/*
 * Encodes and decodes strings, dates and colours, and holds the checks that the header's templates
 * call. Reads take values in the order the writes put them. A date travels as a string, and a
 * string's length goes through ReadCount before its buffer is sized, so a corrupt length fails
 * before memory is reserved for it.
 */
#include "orvane/core/Serialize.h"

#include "orvane/core/TextEncoding.h"

namespace Orvane {
namespace codec {

void Malformed(const char* what) { throw engine::DataError(std::string("Malformed binary data: ") + what + "."); }

int32_t ReadCount(ByteReader& reader, size_t minItemSize) {
  auto count = reader.Read<int32_t>();
  if (count < 0) Malformed("a negative count");
  // Dividing avoids the overflow a multiplication could cause: 10 bytes left and 4-byte items
  // allow a count of 2, and 3 is malformed.
  if (static_cast<size_t>(count) > reader.Remaining() / minItemSize) Malformed("a count past the end");
  return count;
}

bool ReadMarker(ByteReader& reader) {
  switch (reader.Read<uint8_t>()) {
    case marker::kValue:
      return true;
    case marker::kNull:
      return false;
    default:
      Malformed("an unknown marker");
  }
}

}  // namespace codec

void BinaryCodec<std::string>::Write(ByteWriter& w, const std::string& value) {
  std::u16string units = text::ToUtf16(value);
  w.Write(static_cast<int32_t>(units.size()));
  for (char16_t unit : units) w.Write(unit);
}

std::string BinaryCodec<std::string>::Read(ByteReader& r) {
  if (TryReadNull(r)) return {};
  auto length = static_cast<size_t>(codec::ReadCount(r, sizeof(char16_t)));
  std::u16string units(length, u'\0');
  for (char16_t& unit : units) unit = r.Read<char16_t>();
  return text::FromUtf16(units);
}

bool BinaryCodec<std::string>::TryReadNull(ByteReader& r) {
  // Peeking leaves a length other than -1 in the stream, where ReadCount then reads it.
  auto length = r.Peek<int32_t>();
  if (length < -1) codec::Malformed("a string length below -1");
  if (length != -1) return false;
  r.Read<int32_t>();
  return true;
}

void BinaryCodec<DateTime>::Write(ByteWriter& w, DateTime value) {
  BinaryCodec<std::string>::Write(w, value.ToRoundTripString());
}

DateTime BinaryCodec<DateTime>::Read(ByteReader& r) {
  // Null, like text that does not parse, ends as MinValue.
  auto text = BinaryCodec<std::optional<std::string>>::Read(r);
  return text ? DateTime::ParseRoundTrip(*text).value_or(DateTime::MinValue()) : DateTime::MinValue();
}

void BinaryCodec<engine::Color>::WriteBody(ByteWriter& w, const engine::Color& c) {
  for (float channel : {c.r, c.g, c.b, c.a}) w.Write(channel);
}

engine::Color BinaryCodec<engine::Color>::ReadBody(ByteReader& r) {
  engine::Color c;
  for (float* channel : {&c.r, &c.g, &c.b, &c.a}) *channel = r.Read<float>();
  return c;
}

}  // namespace Orvane
