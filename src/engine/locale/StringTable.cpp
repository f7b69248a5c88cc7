/*
 * Looks texts up by key and fills a table from a JSON object, in which a bad member does not stop
 * the others from being stored.
 */
#include "engine/locale/StringTable.h"

#include <fmt/format.h>

namespace engine {

const std::string* StringTable::Find(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

bool StringTable::Read(const Json& json, const std::string& file, std::vector<std::string>& errors) {
  if (!json.IsObject()) {
    errors.push_back(file + ": expected an object of key -> text");
    return false;
  }
  size_t before = errors.size();
  for (const auto& [key, text] : json.Members()) {
    if (text.IsString())
      Set(key, text.AsString());
    else
      errors.push_back(fmt::format("{}: {}: expected a text", file, key));
  }
  // Only errors added by this call count, not those already in the list.
  return errors.size() == before;
}

}  // namespace engine
