// The game's string tables: both languages carry the same entries, none is empty,
// and the interface fonts draw every character of every text.

#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "AssetFiles.h"
#include "engine/locale/Localization.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_assets::ReadJson;

const fs::path kLocale = testing_assets::kAssets / "locale";

using Table = std::map<std::string, std::string>;
using Tables = std::map<std::string, Table>;  // table name -> entries

// Reads every file in a language's folder into a table named after the file without its extension,
// so en/Messages.json becomes "Messages". A value that is not a string is stored as an empty text,
// which the blank check in the first test then reports.
Tables ReadLanguage(const std::string& code) {
  Tables tables;
  for (const auto& entry : fs::directory_iterator(kLocale / code)) {
    // Indexing creates the table even when the file has no entries, so it still counts when the
    // numbers of tables are compared.
    Table& table = tables[entry.path().stem().string()];
    Json json = ReadJson(entry.path());
    for (const auto& [key, text] : json.Members()) table[key] = text.IsString() ? text.AsString() : "";
  }
  return tables;
}

// Keeps the order of locales.json, because the first code is the language the others are compared
// with. Each locale entry must have a "code".
std::vector<std::string> Codes() {
  std::vector<std::string> codes;
  Json locales = ReadJson(kLocale / "locales.json");
  for (const Json& locale : locales.Items()) codes.push_back(locale.Find("code")->AsString());
  return codes;
}

// The argument slots {0}, {1}... that a text uses.
std::set<std::string> Slots(const std::string& text) {
  // Static, so the pattern is compiled once and not for every text.
  static const std::regex slot(R"(\{\d+\})");
  // A set ignores order and repetition: "{1} of {0}" and "{0}, {1}, {0}" give the same slots, so a
  // translation may reorder or repeat its arguments.
  std::set<std::string> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), slot); it != std::sregex_iterator(); ++it)
    out.insert(it->str());
  return out;
}

// The code points of a UTF-8 text; false when it is not valid UTF-8.
bool Decode(const std::string& text, std::vector<char32_t>& out) {
  // There is no step in the loop header; the body moves on by the length of the sequence it has
  // read.
  for (size_t i = 0; i < text.size();) {
    auto byte = static_cast<unsigned char>(text[i]);
    // The high bits of the first byte give the length: 0xE4 shifted right by 4 is 0xE, so three
    // bytes. A continuation byte in this place matches no case and gives 0.
    int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
    // This must come before the inner loop, which would otherwise read past the end of a text that
    // is cut short.
    if (length == 0 || i + length > text.size()) return false;
    // The mask drops the length bits of the first byte: for three bytes 0x7F >> 3 is 0x0F, so 0xE4
    // leaves 4.
    char32_t c = length == 1 ? byte : byte & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next >> 6) != 0x2) return false;
      // Each further byte adds six bits. For E4 BB B6, 4 becomes 0x13B and then 0x4EF6, the
      // character 件.
      c = (c << 6) | (next & 0x3F);
    }
    out.push_back(c);
    i += length;
  }
  return true;
}

// The entries of the message table, in the order the game declares its fields.
const char* const kMessages[] = {"throwString",
                                 "openString",
                                 "closeString",
                                 "leaveString",
                                 "returnString",
                                 "placeString",
                                 "takeString",
                                 "setPriceString",
                                 "rotate45String",
                                 "rotateString",
                                 "storeNameEmpty",
                                 "itemRecycled",
                                 "notEnoughMoney",
                                 "licenseAccquired",
                                 "cartCleared",
                                 "cartEmpty",
                                 "orderComplete",
                                 "itemAdded",
                                 "sectionOpened",
                                 "alreadyHaveCashier",
                                 "checkoutComplete",
                                 "paymentIncorrect",
                                 "servicePurchased",
                                 "notEnoughEnergy",
                                 "requireHigherStoreLevel",
                                 "boxSizeIncorrect",
                                 "boxIsEmpty",
                                 "noRackSlotFound",
                                 "productTypeDoesntMatch",
                                 "boxIsFull",
                                 "doorIsLocked",
                                 "syntaxError",
                                 "canOnlyDisplayIn",
                                 "displayFull",
                                 "packageDelivered",
                                 "cashierWorkingTimeout",
                                 "cantThrowHere",
                                 "featureComingSoon",
                                 "inputIncorrect",
                                 "alreadyClaimed",
                                 "pleaseCombackLater",
                                 "giftBoxAppeared",
                                 "interactableString",
                                 "pickableString",
                                 "placeableString",
                                 "checkoutString",
                                 "pcString",
                                 "doorOpenString",
                                 "doorCloseString",
                                 "storeNameString",
                                 "itemBoxCount",
                                 "ratingTitle",
                                 "feedBackTitle",
                                 "awesomeTitle",
                                 "ratingDes",
                                 "feedBackDes",
                                 "awesomeDes",
                                 "thankTitle",
                                 "thankDes",
                                 "noItem",
                                 "waiting",
                                 "cardPayment",
                                 "cashPayment",
                                 "requireStoreLevel",
                                 "requireSection",
                                 "loading"};

// Compares each language with the first one in both directions: tables, keys, and the slots each
// text uses. It then holds the first language's message table against the fixed list of names
// above. Since the languages must agree, that also ties the others to the list.
TEST(StringTables, EveryLanguageHasTheSameEntriesWithTextAndTheSameArguments) {
  std::vector<std::string> codes = Codes();
  ASSERT_EQ(codes, (std::vector<std::string>{"en", "zh-Hans"}));
  Tables first = ReadLanguage(codes[0]);
  // The first language is compared with itself too, which is how its own texts get the blank
  // check.
  for (const std::string& code : codes) {
    Tables tables = ReadLanguage(code);
    for (const auto& [name, table] : tables) {
      // Stopping here matters, because first[name] below would insert an empty table for an
      // unknown name and upset the size comparison.
      ASSERT_TRUE(first.contains(name)) << code << " has a table " << name << " that " << codes[0] << " lacks";
      for (const auto& [key, text] : table) {
        EXPECT_NE(text.find_first_not_of(" \t\n"), std::string::npos) << code << "/" << name << "/" << key;
        auto other = first[name].find(key);
        if (other == first[name].end()) {
          ADD_FAILURE() << code << "/" << name << "/" << key << " is missing in " << codes[0];
          // There is no entry to compare slots with, and the end iterator must not be
          // dereferenced.
          continue;
        }
        EXPECT_EQ(Slots(text), Slots(other->second)) << code << "/" << name << "/" << key;
      }
      // The other direction: keys the first language has and this one lacks.
      for (const auto& [key, text] : first[name])
        EXPECT_TRUE(table.contains(key)) << code << "/" << name << "/" << key << " is missing";
    }
    // The loop visits only tables this language has, so a table it lacks altogether shows up here.
    // As every visited name is in first, equal sizes mean equal names.
    EXPECT_EQ(tables.size(), first.size()) << code;
  }

  std::set<std::string> messages(std::begin(kMessages), std::end(kMessages));
  // The set drops duplicates, so a name listed twice above would bring the count below 66.
  ASSERT_EQ(messages.size(), 66u);
  std::set<std::string> keys;
  for (const auto& [key, text] : first["Messages"]) {
    keys.insert(key);
    // These two messages must use {0} and nothing else; every other message must have no slot at
    // all.
    bool argument = key == "canOnlyDisplayIn" || key == "itemBoxCount";
    EXPECT_EQ(Slots(text), argument ? std::set<std::string>{"{0}"} : std::set<std::string>{}) << key;
  }
  // Comparing whole sets catches both a key missing from the table and one that is not in the
  // list.
  EXPECT_EQ(keys, messages);
}

TEST(StringTables, TheEngineLoadsThemAndLooksUpInTheSelectedLanguage) {
  std::vector<std::string> errors;
  // The third argument selects the starting locale, so no Select is needed before the first
  // lookup.
  ASSERT_TRUE(localization::InitializeFromFolder(kLocale.string(), errors, "zh-Hans")) << errors.front();
  EXPECT_EQ(localization::Get("Messages", "itemBoxCount", 7), "剩余 7 件");
  ASSERT_TRUE(localization::Select("en"));
  EXPECT_EQ(localization::Get("Messages", "itemBoxCount", 7), "7 left");
  // The tables are shared by the process and would otherwise stay loaded for later tests.
  localization::Reset();
}

// Owns one FreeType face and releases it when destroyed. If the file can't be opened, the test
// fails but the object stays usable: it draws nothing and has no glyphs.
class Font {
 public:
  // EXPECT and not ASSERT, since a fatal assertion returns from its function and can't be used in
  // a constructor.
  Font(FT_Library library, const char* path) { EXPECT_EQ(FT_New_Face(library, path, 0, &face_), 0) << path; }
  ~Font() {
    if (face_) FT_Done_Face(face_);
  }
  // A copy would release the same face a second time.
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  // FreeType returns glyph index 0 when the face has no glyph for the character.
  bool Draws(char32_t c) const { return face_ && FT_Get_Char_Index(face_, c) != 0; }
  long Glyphs() const { return face_ ? face_->num_glyphs : 0; }

 private:
  FT_Face face_ = nullptr;
};

TEST(StringTables, TheFontsDrawEveryCharacterThroughTheirFallback) {
  FT_Library library = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  {
    // The enclosing block ends before FT_Done_FreeType, so the faces are released while their
    // library still exists.
    Font regular(library, HEMLINE_FONT_REGULAR), bold(library, HEMLINE_FONT_BOLD), cjk(library, HEMLINE_FONT_CJK);
    Font icons(library, HEMLINE_FONT_ICONS);
    // The icon face is checked only for its glyph count; the texts are not tested against it.
    EXPECT_GT(icons.Glyphs(), 1000);
    for (const std::string& code : Codes())
      for (const auto& [name, table] : ReadLanguage(code))
        for (const auto& [key, text] : table) {
          std::vector<char32_t> characters;
          ASSERT_TRUE(Decode(text, characters)) << code << "/" << name << "/" << key << " is not UTF-8";
          for (char32_t c : characters) {
            // Control characters such as a line break need no glyph.
            if (c < 0x20) continue;
            // Looked up once and used for both weights: a character passes if the face itself or
            // the CJK face has it.
            bool fallback = cjk.Draws(c);
            EXPECT_TRUE(regular.Draws(c) || fallback) << code << "/" << name << "/" << key << ": U+" << std::hex
                                                      << static_cast<uint32_t>(c) << " in the regular face";
            EXPECT_TRUE(bold.Draws(c) || fallback) << code << "/" << name << "/" << key << ": U+" << std::hex
                                                   << static_cast<uint32_t>(c) << " in the bold face";
          }
        }
  }
  FT_Done_FreeType(library);
}

}  // namespace
}  // namespace engine
