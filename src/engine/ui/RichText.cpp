/*
 * Splits text into characters that each carry their own colour, size and style flags.
 * ParseRichText walks the text from start to end: a recognised tag changes the running StyleState
 * and yields no character, while everything else is decoded as UTF-8 and stamped with the current
 * style. Colour and size are stacks and the other styles counters, all independent, so tags of
 * different kinds may overlap without nesting. A tag that cannot be parsed stays visible as text.
 */
#include "engine/ui/RichText.h"

#include <array>
#include <charconv>
#include <string>

#include "engine/ui/Utf8.h"

namespace engine {
namespace {
// A tag longer than this is text that happens to hold a '<'.
constexpr size_t kMaxTagLength = 32;

struct NamedColor {
  std::string_view name;
  uint32_t rgb;
};
constexpr std::array<NamedColor, 22> kNamedColors = {{
    {"aqua", 0x00FFFF},      {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},  {"cyan", 0x00FFFF},
    {"darkblue", 0x0000A0},  {"fuchsia", 0xFF00FF}, {"green", 0x008000},   {"grey", 0x808080},   {"gray", 0x808080},
    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xFFA500},  {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0},
    {"white", 0xFFFFFF},     {"yellow", 0xFFFF00},
}};

bool ParseHex(std::string_view digits, uint32_t& value) {
  if (digits.empty()) return false;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  // from_chars stops at the first character it cannot use, so the end check is what rejects
  // 12G456.
  return error == std::errc() && end == digits.data() + digits.size();
}

// Strips one matching pair of quotes; the size check keeps a lone quote from counting as both
// ends.
std::string_view Unquoted(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}

// The running style: stacks for colour and size, counts for the on-off styles.
class StyleState {
 public:
  explicit StyleState(const TextStyle& base) { Reset(base); }

  // Back to the base style, keeping the stacks' memory.
  void Reset(const TextStyle& base) {
    // Pop leaves this bottom entry in place, so back() in Styled has a value to read.
    colors_.assign(1, {base.color, false});
    sizes_.assign(1, base.size);
    base_ = base;
    bold_ = italic_ = strike_ = 0;
  }

  // Applies one tag's text (between the brackets); false when it is no tag.
  bool Apply(std::string_view tag) {
    if (tag == "b" || tag == "/b") return Count(bold_, tag[0] != '/');
    if (tag == "i" || tag == "/i") return Count(italic_, tag[0] != '/');
    if (tag == "s" || tag == "/s") return Count(strike_, tag[0] != '/');
    if (tag == "/color") return Pop(colors_);
    if (tag == "/size") return Pop(sizes_);
    if (tag.starts_with('#')) return PushColor(tag);
    if (tag.starts_with("color=")) return PushColor(Unquoted(tag.substr(6)));
    if (tag.starts_with("size=")) return PushSize(Unquoted(tag.substr(5)));
    return false;
  }

  StyledChar Styled(char32_t code) const {
    return {code,          colors_.back().first,    colors_.back().second,
            sizes_.back(), base_.bold || bold_ > 0, base_.italic || italic_ > 0,
            strike_ > 0};
  }

 private:
  // Counting lets nested tags of one kind close one at a time, and the floor at zero keeps a stray
  // closing tag from cancelling a later opening one.
  static bool Count(int& counter, bool open) {
    counter = open ? counter + 1 : std::max(0, counter - 1);
    return true;
  }
  template <class T>
  static bool Pop(std::vector<T>& stack) {
    if (stack.size() > 1) stack.pop_back();
    return true;
  }
  bool PushColor(std::string_view value) {
    Color color;
    if (!ParseTagColor(value, color)) return false;
    colors_.emplace_back(color, true);
    return true;
  }
  bool PushSize(std::string_view value) {
    bool percent = value.ends_with('%');
    if (percent) value.remove_suffix(1);
    float size = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    if (error != std::errc() || end != value.data() + value.size() || size <= 0) return false;
    // A percentage refers to the base size, not the enclosing one: with base 20, 150% gives 30
    // even inside another size tag.
    sizes_.push_back(percent ? base_.size * size / 100.0f : size);
    return true;
  }

  // The flag is true for a colour set by a tag and false for the base colour.
  std::vector<std::pair<Color, bool>> colors_;
  std::vector<float> sizes_;
  TextStyle base_;
  int bold_ = 0, italic_ = 0, strike_ = 0;
};
}  // namespace

// Leaves color untouched on failure. Eight digits carry alpha last: #FF000080 gives red with alpha
// 128 / 255, about 0.5. Names must match the lower-case table exactly.
bool ParseTagColor(std::string_view value, Color& color) {
  if (value.starts_with('#')) {
    uint32_t hex = 0;
    std::string_view digits = value.substr(1);
    if ((digits.size() != 6 && digits.size() != 8) || !ParseHex(digits, hex)) return false;
    float alpha = digits.size() == 8 ? static_cast<float>(hex & 0xFF) / 255.0f : 1.0f;
    color = Color::Hex(digits.size() == 8 ? hex >> 8 : hex, alpha);
    return true;
  }
  for (const NamedColor& named : kNamedColors)
    if (named.name == value) {
      color = Color::Hex(named.rgb);
      return true;
    }
  return false;
}

std::vector<StyledChar> ParseRichText(std::string_view text, const TextStyle& base, bool rich) {
  std::vector<StyledChar> out;
  ParseRichText(text, base, rich, out);
  return out;
}

void ParseRichText(std::string_view text, const TextStyle& base, bool rich, std::vector<StyledChar>& out) {
  out.clear();
  out.reserve(text.size());
  // One running style for the thread, so that parsing a label again allocates nothing.
  thread_local StyleState state(base);
  // The constructor runs once per thread, so without this reset a label would inherit the tags the
  // previous one left open.
  state.Reset(base);
  for (size_t i = 0; i < text.size();) {
    if (rich && text[i] == '<') {
      size_t close = text.find('>', i + 1);
      if (close != std::string_view::npos && close - i - 1 <= kMaxTagLength &&
          state.Apply(text.substr(i + 1, close - i - 1))) {
        i = close + 1;
        continue;
      }
    }
    // Next moves i past the character. After a rejected tag this emits just the bracket, so a real
    // tag right behind it is still found.
    out.push_back(state.Styled(utf8::Next(text, i)));
  }
}

}  // namespace engine
