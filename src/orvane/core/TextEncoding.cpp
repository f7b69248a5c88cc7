/*
 * Converts between UTF-8 and UTF-16 one code point at a time, and builds the byte encodings on
 * top. ToUtf16 draws code points from NextCodePoint and splits those above U+FFFF into two units;
 * FromUtf16 joins such pairs and writes through AppendUtf8. Lone surrogates pass in both
 * directions without replacement.
 */
#include "orvane/core/TextEncoding.h"

namespace Orvane::text {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(uint8_t byte) { return (byte & 0xC0) == 0x80; }

// Decodes one code point at `at` and moves past it; a malformed sequence gives
// U+FFFD and moves one byte. Overlong forms and code points past U+10FFFF are malformed.
char32_t NextCodePoint(std::string_view s, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<uint8_t>(s[i]); };
  const uint8_t lead = byte(at);
  // Length 0 marks bytes that cannot lead: continuation bytes, C0 and C1 (overlong only), and F5
  // upwards (past U+10FFFF).
  size_t length = lead < 0x80                    ? 1
                  : lead >= 0xC2 && lead <= 0xDF ? 2
                  : lead >= 0xE0 && lead <= 0xEF ? 3
                  : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                 : 0;
  if (length == 1) return s[at++];
  // The size check comes first, so the loop below does not read past the end.
  bool valid = length != 0 && at + length <= s.size();
  for (size_t i = 1; valid && i < length; ++i) valid = IsContinuation(byte(at + i));
  if (valid && length >= 3) {
    const uint8_t second = byte(at + 1);
    const bool overlong = (lead == 0xE0 && second < 0xA0) || (lead == 0xF0 && second < 0x90);
    const bool beyondUnicode = lead == 0xF4 && second > 0x8F;
    valid = !overlong && !beyondUnicode;
  }
  if (!valid) {
    // Moving one byte lets the following text be read afresh: E2 41 gives U+FFFD, then "A".
    ++at;
    return kReplacement;
  }
  // The mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for lengths 2, 3 and 4. E2 82 AC
  // gives 2, then 0x82, then 0x20AC.
  char32_t cp = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) cp = (cp << 6) | (byte(at + i) & 0x3F);
  at += length;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  const auto put = [&](uint32_t b) { out.push_back(static_cast<char>(b)); };
  if (cp < 0x80) {
    put(cp);
  } else if (cp < 0x800) {
    put(0xC0 | (cp >> 6));
    put(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    put(0xE0 | (cp >> 12));
    put(0x80 | ((cp >> 6) & 0x3F));
    put(0x80 | (cp & 0x3F));
  } else {
    put(0xF0 | (cp >> 18));
    put(0x80 | ((cp >> 12) & 0x3F));
    put(0x80 | ((cp >> 6) & 0x3F));
    put(0x80 | (cp & 0x3F));
  }
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
  std::u16string out;
  // Enough for any input, since no byte yields more than one unit.
  out.reserve(utf8.size());
  for (size_t at = 0; at < utf8.size();) {
    char32_t cp = NextCodePoint(utf8, at);
    if (cp < 0x10000) {
      out.push_back(static_cast<char16_t>(cp));
    } else {
      // U+1F600 leaves 0xF600, whose upper bits give D83D and lower ten bits DE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    }
  }
  return out;
}

std::string FromUtf16(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size(); ++i) {
    char16_t unit = utf16[i];
    if (IsHighSurrogate(unit) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
      AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
      ++i;
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

Bytes Encode(std::string_view text, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) return Bytes(text.begin(), text.end());
  ByteWriter writer;
  for (char16_t unit : ToUtf16(text)) writer.Write(unit);
  return writer.Take();
}

std::string Decode(std::span<const uint8_t> bytes, TextEncoding encoding) {
  if (encoding == TextEncoding::Utf8) {
    // The trip through UTF-16 replaces malformed bytes, and also joins a surrogate pair stored as
    // two three-byte forms into one four-byte sequence.
    return FromUtf16(ToUtf16(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
  }
  std::u16string units;
  units.reserve(bytes.size() / 2 + 1);
  // Five bytes give units at 0 and 2; the fifth is left for the replacement below.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) units.push_back(bytes::LoadLittle<char16_t>(&bytes[i]));
  if (bytes.size() % 2 != 0) units.push_back(static_cast<char16_t>(kReplacement));
  return FromUtf16(units);
}

}  // namespace Orvane::text
