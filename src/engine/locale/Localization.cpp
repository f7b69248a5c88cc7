/*
 * Keeps the locales, their string tables and the selection in one shared state, and turns a table
 * and key into finished text. Loading from a folder collects what it can read and hands it to
 * Initialize, which replaces the state and then notifies listeners. A lookup finds a pattern,
 * falling back where needed, and Format puts the arguments in. Changes of selection update the
 * state before anyone is told, so listeners already read the new locale.
 */
#include "engine/locale/Localization.h"

#include <fmt/format.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/locale/LocalizedString.h"

namespace engine {

// Tries the number types in turn; the string is the one alternative left, so the last get matches.
std::string TextArgument::Text() const {
  if (auto* i = std::get_if<int64_t>(&value_)) return std::to_string(*i);
  if (auto* f = std::get_if<float>(&value_)) return format::Shortest(*f);
  if (auto* d = std::get_if<double>(&value_)) return fmt::format("{}", *d);
  return std::get<std::string>(value_);
}

namespace localization {
namespace {

namespace fs = std::filesystem;

struct State {
  std::vector<Locale> locales;
  std::vector<StringTable> tables;
  // An index into locales, or -1 when there are none; it must be set again whenever locales is
  // replaced.
  int selected = -1;
  bool ready = false;
  // The event behind Ready(); the flag without the underscore is what IsReady() returns.
  Event<> ready_;
  Event<const Locale&> changed;
  std::set<std::string, std::less<>> warned;  // missing entries already named in the log
};

State& state() {
  static State s;
  return s;
}

// The search goes on past a matching table that lacks the key, so several tables may share a name
// and locale, and the first one with the key wins. The pointer leads into the stored tables and is
// good only until they are replaced or cleared.
const std::string* Find(std::string_view locale, std::string_view table, std::string_view key) {
  for (const StringTable& t : state().tables)
    if (t.Name() == table && t.Locale() == locale)
      if (const std::string* text = t.Find(key)) return text;
  return nullptr;
}

// The text of an entry, falling back to the first locale's and then to the key.
std::string_view Pattern(std::string_view table, std::string_view key) {
  State& s = state();
  // With no locale selected the key itself is the text. The result is then a view of the caller's
  // key, which must outlive it.
  if (s.selected < 0) return key;
  const std::string& locale = s.locales[static_cast<size_t>(s.selected)].code;
  if (const std::string* text = Find(locale, table, key)) return *text;
  std::string where = fmt::format("{}/{}/{}", locale, table, key);
  // insert reports true only for a new entry, so a text missing on every frame is logged once
  // until Initialize or Reset clears the set.
  if (s.warned.insert(where).second) log::Warningf("No localised text for {}", where);
  if (const std::string* text = Find(s.locales.front().code, table, key)) return *text;
  return key;
}

// A file that cannot be opened gives an empty text and no error of its own.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

Json ParseFile(const fs::path& path, std::vector<std::string>& errors) {
  std::string error;
  Json json = Json::Parse(ReadFile(path), &error);
  if (!error.empty()) errors.push_back(path.string() + ": " + error);
  return json;
}

// A faulty entry is reported and left out while the others are kept, so a locale's index counts
// accepted entries only.
std::vector<Locale> ReadLocales(const fs::path& file, std::vector<std::string>& errors) {
  std::vector<Locale> locales;
  Json list = ParseFile(file, errors);
  if (!list.IsArray()) {
    errors.push_back(file.string() + ": expected a list of locales");
    return locales;
  }
  for (const Json& entry : list.Items()) {
    const Json* code = entry.Find("code");
    const Json* name = entry.Find("name");
    if (code && code->IsString() && name && name->IsString())
      locales.push_back({code->AsString(), name->AsString()});
    else
      errors.push_back(file.string() + ": a locale needs a code and a name");
  }
  return locales;
}

}  // namespace

void Initialize(std::vector<Locale> locales, std::vector<StringTable> tables, std::string_view selected) {
  State& s = state();
  // Copied before the locales are replaced, because the index means nothing in the new list.
  std::string previous = s.selected >= 0 ? s.locales[static_cast<size_t>(s.selected)].code : std::string();
  s.locales = std::move(locales);
  s.tables = std::move(tables);
  s.warned.clear();
  s.selected = s.locales.empty() ? -1 : 0;
  // The later match wins, so the order of preference is `selected`, then the previous locale, then
  // the first. With "en" selected before and "zh-Hans" asked for, index 0 is overwritten by the
  // match for "en" and then by that for "zh-Hans". A code not in the list changes nothing.
  for (std::string_view wanted : {std::string_view(previous), selected})
    for (size_t i = 0; i < s.locales.size(); ++i)
      if (s.locales[i].code == wanted) s.selected = static_cast<int>(i);
  s.ready = true;
  // Raised only after tables, selection and flag are set, so a listener can look up texts at once.
  s.ready_.Invoke();
  LocalizedString::RefreshAll();
}

bool InitializeFromFolder(const std::string& folder, std::vector<std::string>& errors, std::string_view selected) {
  // The caller's list may already hold problems, so success means that it did not grow.
  size_t before = errors.size();
  std::vector<Locale> locales = ReadLocales(fs::path(folder) / "locales.json", errors);
  std::vector<StringTable> tables;
  for (const Locale& locale : locales) {
    std::error_code error;
    std::vector<fs::path> files;
    // Given an error code, opening a missing folder yields an empty range instead of throwing; the
    // problem is reported after the loop.
    for (const auto& entry : fs::directory_iterator(fs::path(folder) / locale.code, error))
      if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (error) errors.push_back(folder + "/" + locale.code + ": " + error.message());
    // Directory order is unspecified, so sorting makes the tables and the reported problems come
    // in a repeatable order.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      // The file en/menu.json becomes the table "menu" of locale "en".
      tables.emplace_back(file.stem().string(), locale.code);
      tables.back().Read(ParseFile(file, errors), file.string(), errors);
    }
  }
  Initialize(std::move(locales), std::move(tables), selected);
  return errors.size() == before;
}

bool IsReady() { return state().ready; }
Event<>& Ready() { return state().ready_; }
const std::vector<Locale>& Locales() { return state().locales; }

const Locale& Selected() {
  // A lasting empty locale, so that a reference can be returned even when nothing is selected.
  static const Locale none;
  State& s = state();
  return s.selected < 0 ? none : s.locales[static_cast<size_t>(s.selected)];
}

int SelectedIndex() { return state().selected; }

bool Select(int index) {
  State& s = state();
  if (index < 0 || index >= static_cast<int>(s.locales.size())) return false;
  // Choosing the current locale again succeeds but raises no event and refreshes nothing.
  if (index == s.selected) return true;
  s.selected = index;
  s.changed.Invoke(s.locales[static_cast<size_t>(index)]);
  LocalizedString::RefreshAll();
  return true;
}

// Finds the index and leaves the change to the other overload, so events are raised in one place.
bool Select(std::string_view code) {
  const auto& locales = state().locales;
  for (size_t i = 0; i < locales.size(); ++i)
    if (locales[i].code == code) return Select(static_cast<int>(i));
  return false;
}

Event<const Locale&>& Changed() { return state().changed; }

std::string Format(std::string_view pattern, std::span<const TextArgument> arguments) {
  std::string out;
  out.reserve(pattern.size());
  for (size_t i = 0; i < pattern.size(); ++i) {
    char c = pattern[i];
    // Doubled braces are handled before slots, so "{{0}}" comes out as "{0}" and is not filled in.
    if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
      out += c;
      ++i;
      continue;
    }
    size_t close = c == '{' ? pattern.find('}', i) : std::string_view::npos;
    int slot = -1;
    // A slot counts only if the text between the braces parses as an index within the arguments.
    // With 3 and 10, "{0} of {1}" gives "3 of 10", while "{2}" fails the range test and is copied
    // character by character.
    if (close != std::string_view::npos && format::ParseInt(std::string(pattern.substr(i + 1, close - i - 1)), slot) &&
        slot >= 0 && static_cast<size_t>(slot) < arguments.size()) {
      out += arguments[static_cast<size_t>(slot)].Text();
      i = close;
      continue;
    }
    out += c;
  }
  return out;
}

std::string Lookup(std::string_view table, std::string_view key, std::span<const TextArgument> arguments) {
  // A key standing in for a missing text is formatted too, so slots inside the key are filled.
  return Format(Pattern(table, key), arguments);
}

// Drops the listeners of both events as well, so anyone still interested must subscribe again.
void Reset() {
  State& s = state();
  s.locales.clear();
  s.tables.clear();
  s.warned.clear();
  s.selected = -1;
  s.ready = false;
  s.ready_.Clear();
  s.changed.Clear();
}

}  // namespace localization
}  // namespace engine
