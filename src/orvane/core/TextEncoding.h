#pragma once
// Text encodings between the engine's UTF-8 strings and the bytes of streams and files.

#include <span>
#include <string>
#include <string_view>

#include "orvane/core/ByteStream.h"

namespace Orvane {

enum class TextEncoding {
  Utf8,
  Utf16,  // little-endian code units, no byte-order mark
};

namespace text {

// UTF-8 to UTF-16. A malformed byte becomes U+FFFD; a lone surrogate written in
// UTF-8 form (as FromUtf16 writes it) comes back as that surrogate.
std::u16string ToUtf16(std::string_view utf8);
// UTF-16 to UTF-8. A lone surrogate keeps its three-byte form, so that any code
// unit sequence read from a file converts back to the same units.
std::string FromUtf16(std::u16string_view utf16);

// The text's bytes in the encoding; UTF-8 text is taken as it stands.
Bytes Encode(std::string_view text, TextEncoding encoding);
// Decodes the bytes; malformed sequences, and an odd last byte of UTF-16, become U+FFFD.
std::string Decode(std::span<const uint8_t> bytes, TextEncoding encoding);

}  // namespace text
}  // namespace Orvane
