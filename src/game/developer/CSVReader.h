#pragma once
// Reads a spreadsheet's comma-separated export into rows of typed values, for the
// authoring tools that fill the catalogue.

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace game {

// A text file and the name its problems are reported under.
struct TextAsset {
  std::string name;
  std::string text;
};

// A field's value: a whole number, a number, or the text as it stands.
using CsvValue = std::variant<int, float, std::string>;

// One data line: its values by column header, and where it stands in the file.
struct CsvRow {
  int line = 0;  // 1-based
  std::map<std::string, CsvValue, std::less<>> values;

  // Null when the row has no value under that header.
  const CsvValue* Find(std::string_view header) const;
};

class CSVReader {
 public:
  CSVReader() = delete;

  // The data rows under the first line's headers; lines whose first field is empty are skipped.
  static std::vector<CsvRow> Read(const TextAsset& file);

  // The lines between separators "\r\n", "\n\r", "\n" or "\r" (a lone one each).
  static std::vector<std::string_view> SplitLines(std::string_view text);
  // The fields between the commas that have an even number of double quotes after them.
  static std::vector<std::string_view> SplitFields(std::string_view line);
  // A field without its surrounding double quotes and backslashes, as an int, a float or text.
  static CsvValue ParseValue(std::string_view field);
};

// "file:line: reason", as the authoring tools report bad input.
std::string Problem(const TextAsset& file, int line, std::string_view reason);

}  // namespace game
