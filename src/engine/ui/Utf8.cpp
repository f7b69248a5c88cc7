/*
 * Decodes, counts and edits UTF-8 by code point; surrogates and values above 0x10FFFF become the
 * replacement character both in reading and in writing.
 */
#include "engine/ui/Utf8.h"

namespace engine::utf8 {

// Needs `i` below the text's size, and moves it at least one byte, so loops over it end.
char32_t Next(std::string_view text, size_t& i) {
  auto byte = [&](size_t at) { return static_cast<unsigned char>(text[at]); };
  unsigned char lead = byte(i++);
  if (lead < 0x80) return lead;
  int extra = lead >= 0xF0 && lead < 0xF8 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : -1;
  if (extra < 0 || i + static_cast<size_t>(extra) > text.size()) return kReplacement;
  // The mask keeps the lead's payload bits: E2 82 AC has two extra bytes, starts from 2 and ends
  // as 0x20AC.
  char32_t code = lead & (0x3F >> extra);
  for (int k = 0; k < extra; ++k) {
    // The offending byte is not consumed, so the next call reads it as a lead.
    if ((byte(i) & 0xC0) != 0x80) return kReplacement;
    code = (code << 6) | (byte(i++) & 0x3F);
  }
  // Two-byte overlong forms need no test, as leads 0xC0 and 0xC1 were refused above.
  bool overlong = (extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000);
  bool invalid = overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF);
  return invalid ? kReplacement : code;
}

void Append(std::string& out, char32_t code) {
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = kReplacement;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

size_t Length(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size(); ++count) Next(text, i);
  return count;
}

bool PopBack(std::string& text) {
  if (text.empty()) return false;
  // Steps back over at most three continuation bytes, so no call removes more than four bytes.
  size_t end = text.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80 && text.size() - end < 4) --end;
  text.erase(end);
  return true;
}

}  // namespace engine::utf8
