/*
 * Parses CSV text into rows of typed values. Read splits the text into lines, takes the first as
 * headers, splits each later line into fields and stores what ParseValue makes of them under the
 * headers. Lines are split before quotes are looked at, so a line break inside quotes ends the
 * row. The pieces are views into the asset's text, which must outlive the parsing; the rows own
 * their data.
 */
#include "game/developer/CSVReader.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <type_traits>

namespace game {
namespace {

constexpr char kQuote = '"';

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The whole text as a number of type T, or false; a leading '+' is allowed, as spreadsheets write it.
template <class T>
bool ParseWhole(std::string_view text, T& out) {
  text = TrimBlanks(text);
  // from_chars refuses a leading plus, so it is removed here. "+-5" keeps its plus and is refused,
  // not read as -5.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  if (text.empty()) return false;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  if constexpr (std::is_floating_point_v<T>) {
    // from_chars reads "inf" and "nan" as numbers; rejecting them leaves such fields as text.
    if (error == std::errc() && !std::isfinite(out)) return false;
  }
  // The number must use up the text: "12kg" is not 12.
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

const CsvValue* CsvRow::Find(std::string_view header) const {
  auto found = values.find(header);
  return found == values.end() ? nullptr : &found->second;
}

std::vector<std::string_view> CSVReader::SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c != '\n' && c != '\r') continue;
    lines.push_back(text.substr(start, i - start));
    char pair = c == '\r' ? '\n' : '\r';  // "\r\n" and "\n\r" are each one separator
    if (i + 1 < text.size() && text[i + 1] == pair) ++i;
    start = i + 1;
  }
  // Text after the last separator counts as a line even when empty, so an empty file yields one
  // line.
  lines.push_back(text.substr(start));
  return lines;
}

std::vector<std::string_view> CSVReader::SplitFields(std::string_view line) {
  // A comma splits when the quotes after it pair up: count them from the end, in one pass each way.
  size_t quotesAfter = 0;
  for (char c : line) quotesAfter += c == kQuote;
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    // Lowered before the comma test, so the count covers the quotes to the right. In a,"b,c",d the
    // commas see 2, 1 and 0 quotes; the middle one does not split.
    if (line[i] == kQuote) --quotesAfter;
    if (line[i] != ',' || quotesAfter % 2 != 0) continue;
    fields.push_back(line.substr(start, i - start));
    start = i + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

CsvValue CSVReader::ParseValue(std::string_view field) {
  while (!field.empty() && field.front() == kQuote) field.remove_prefix(1);
  while (!field.empty() && field.back() == kQuote) field.remove_suffix(1);
  std::string text;
  text.reserve(field.size());
  for (char c : field)
    if (c != '\\') text += c;
  // Whole numbers come first: "3" is an int, "3.5" a float. "3000000000" overflows int and falls
  // through to float.
  if (int whole = 0; ParseWhole(text, whole)) return whole;
  if (float number = 0; ParseWhole(text, number)) return number;
  return text;
}

std::vector<CsvRow> CSVReader::Read(const TextAsset& file) {
  std::vector<std::string_view> lines = SplitLines(file.text);
  std::vector<CsvRow> rows;
  if (lines.size() <= 1) return rows;
  std::vector<std::string_view> headers = SplitFields(lines[0]);
  for (size_t l = 1; l < lines.size(); ++l) {
    std::vector<std::string_view> fields = SplitFields(lines[l]);
    // Skips blank lines and rows whose first column is empty.
    if (fields.empty() || fields[0].empty()) continue;
    CsvRow& row = rows.emplace_back();
    row.line = static_cast<int>(l) + 1;
    // A short row lacks its last columns, for which Find returns null; surplus fields are dropped.
    // Of two equal headers the later column wins.
    for (size_t j = 0; j < headers.size() && j < fields.size(); ++j)
      row.values.insert_or_assign(std::string(headers[j]), ParseValue(fields[j]));
  }
  return rows;
}

std::string Problem(const TextAsset& file, int line, std::string_view reason) {
  return fmt::format("{}:{}: {}", file.name, line, reason);
}

}  // namespace game
