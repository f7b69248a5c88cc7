#pragma once
// One string table of one language: keys to the texts that the player reads.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

class StringTable {
 public:
  StringTable(std::string name, std::string locale) : name_(std::move(name)), locale_(std::move(locale)) {}

  const std::string& Name() const { return name_; }
  // The code of the language, e.g. "en" or "zh-Hans".
  const std::string& Locale() const { return locale_; }
  size_t Size() const { return entries_.size(); }

  void Set(std::string key, std::string text) { entries_.insert_or_assign(std::move(key), std::move(text)); }
  // The text under key; null when the table has none.
  const std::string* Find(std::string_view key) const;
  // Adds the members of a JSON object of key -> text; entries that are no text are named in `errors`.
  bool Read(const Json& json, const std::string& file, std::vector<std::string>& errors);

 private:
  std::string name_;
  std::string locale_;
  std::map<std::string, std::string, std::less<>> entries_;
};

}  // namespace engine
