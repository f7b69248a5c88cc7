#pragma once
// Lenient JSON records: the save's plain structs, written from and read into
// their described fields. Members that the type does not declare are skipped,
// absent ones (and ones of the wrong kind) keep their values, and an absent or
// empty text is no record at all.

#include <string>
#include <string_view>

#include "engine/core/Reflection.h"

namespace engine::records {

// The largest record text that is read or written, and its deepest nesting.
inline constexpr size_t kMaxBytes = size_t{16} << 20;
inline constexpr int kMaxDepth = 32;

// Parses a record's text; false for an empty text, one over the limits, or one that is no JSON object.
bool Parse(std::string_view text, Json& out);
// A record's text; throws DataError when it would be too large to be read back.
std::string Dump(const Json& json);

// Fills the members of `record` that `text` holds; false, with `record` untouched, when the text is no record.
template <class T>
bool FromJson(std::string_view text, T& record) {
  Json json;
  if (!Parse(text, json)) return false;
  JsonContext lenient;
  field::ReadMembers(record, json, lenient);
  return true;
}

// The record's declared members, in declaration order.
template <class T>
std::string ToJson(const T& record) {
  JsonContext context;
  return Dump(field::WriteMembers(record, context));
}

}  // namespace engine::records
