/*
 * Turns record text into a JSON object and back, holding both directions to the same size limit.
 */
#include "engine/storage/Records.h"

#include <fmt/format.h>

namespace engine::records {

bool Parse(std::string_view text, Json& out) {
  if (text.empty() || text.size() > kMaxBytes) return false;
  // Parsed into a local first, so `out` keeps its old value when the text is refused.
  Json json = Json::Parse(text, nullptr, kMaxDepth);
  if (!json.IsObject()) return false;
  out = std::move(json);
  return true;
}

std::string Dump(const Json& json) {
  std::string text = json.Dump();
  if (text.size() > kMaxBytes)
    throw DataError(
        fmt::format("a record of {} bytes is over the limit of {} and would not read back", text.size(), kMaxBytes));
  return text;
}

}  // namespace engine::records
