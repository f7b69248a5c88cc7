#pragma once
// UTF-8 as the interface reads and edits it; a malformed byte reads as U+FFFD.

#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// The code point at `i`, moving `i` past it.
char32_t Next(std::string_view text, size_t& i);
void Append(std::string& out, char32_t code);
// Code points in the text.
size_t Length(std::string_view text);
// Removes the last code point; false when the text is empty.
bool PopBack(std::string& text);

}  // namespace engine::utf8
