/*
 * Checks the CSV reader from the bottom up: splitting text into lines and fields, typing a single
 * value, then reading whole files into rows that know their line. The splitters are compared with
 * regular expressions on 3000 short random texts. The generator has a fixed seed, so a failing
 * text turns up again on the next run.
 */
#include <gtest/gtest.h>

#include <random>
#include <regex>

#include "game/developer/CSVReader.h"

namespace game {
namespace {

using Pieces = std::vector<std::string_view>;

// Splits as the authored patterns do, with a backtracking regular expression, to compare against.
std::vector<std::string> SplitByPattern(const std::string& line, const std::regex& separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (auto it = std::sregex_iterator(line.begin(), line.end(), separator); it != std::sregex_iterator(); ++it) {
    pieces.push_back(line.substr(start, static_cast<size_t>(it->position()) - start));
    start = static_cast<size_t>(it->position() + it->length());
  }
  // The tail is added even when empty, so n separators give n + 1 pieces and an empty text gives
  // one empty piece.
  pieces.push_back(line.substr(start));
  return pieces;
}

TEST(CSVReader, SplitsFieldsAndLinesExactlyAsThePatterns) {
  // A comma separates only if an even number of quotes follows it. In 7,"1,5",x the commas are
  // followed by two, one and no quotes, so the middle one stays in its field.
  const std::regex field(R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))");
  // The two-character breaks come first, otherwise \r\n would count as two breaks with an empty
  // line between.
  const std::regex line("\r\n|\n\r|\n|\r");
  std::mt19937 random(7);
  const std::string alphabet = "a,\"\r\n";
  for (int n = 0; n < 3000; ++n) {
    std::string text;
    for (size_t length = random() % 14; length > 0; --length) text += alphabet[random() % alphabet.size()];
    std::vector<std::string> expected = SplitByPattern(text, line);
    Pieces lines = CSVReader::SplitLines(text);
    ASSERT_EQ(std::vector<std::string>(lines.begin(), lines.end()), expected) << testing::PrintToString(text);
    for (const std::string& oneLine : expected) {
      Pieces fields = CSVReader::SplitFields(oneLine);
      ASSERT_EQ(std::vector<std::string>(fields.begin(), fields.end()), SplitByPattern(oneLine, field))
          << testing::PrintToString(oneLine);
    }
  }
}

TEST(CSVReader, QuotedCommasStayInOneFieldAndValuesAreTyped) {
  EXPECT_EQ(CSVReader::SplitFields(R"(7,"1,5",x)"), (Pieces{"7", R"("1,5")", "x"}));
  // The breaks are \n\r, then \r\n, then a lone \r, which leaves the empty line before c.
  EXPECT_EQ(CSVReader::SplitLines("a\n\rb\r\n\rc"), (Pieces{"a", "b", "", "c"}));
  EXPECT_EQ(CSVReader::ParseValue(R"("1,5")"), CsvValue(std::string("1,5")));
  // Quotes are stripped from both ends even when their numbers differ, here two and one.
  EXPECT_EQ(CSVReader::ParseValue("\"\"42\""), CsvValue(42));
  EXPECT_EQ(CSVReader::ParseValue(" -3 "), CsvValue(-3));
  EXPECT_EQ(CSVReader::ParseValue("2.5"), CsvValue(2.5f));
  EXPECT_EQ(CSVReader::ParseValue("99999999999"), CsvValue(99999999999.f));  // beyond an int
  EXPECT_EQ(CSVReader::ParseValue(R"(Ti\me)"), CsvValue(std::string("Time")));
  EXPECT_EQ(CSVReader::ParseValue("inf"), CsvValue(std::string("inf")));
  EXPECT_EQ(CSVReader::ParseValue("1.5x"), CsvValue(std::string("1.5x")));
}

TEST(CSVReader, ReadsRowsUnderTheHeadersWithTheirLines) {
  for (const char* headerOnly : {"", "ID,Rate", "ID,Rate\r\n"})
    EXPECT_TRUE(CSVReader::Read({"h.csv", headerOnly}).empty()) << headerOnly;

  TextAsset file{"p.csv", "ID,Name,ID\r\n1,\"Tee, white\",9\r\n,skipped\r\n\r\n2\r\n3,a,b,extra"};
  std::vector<CsvRow> rows = CSVReader::Read(file);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].line, 2);
  EXPECT_EQ(*rows[0].Find("Name"), CsvValue(std::string("Tee, white")));
  EXPECT_EQ(*rows[0].Find("ID"), CsvValue(9));  // a repeated header keeps the last value
  EXPECT_EQ(rows[1].line, 5);
  EXPECT_EQ(rows[1].Find("Name"), nullptr);
  EXPECT_EQ(rows[2].line, 6);
  // Three headers with ID repeated make two keys, and the fourth field has no header to go under.
  EXPECT_EQ(rows[2].values.size(), 2u);
  EXPECT_EQ(Problem(file, rows[2].line, "bad"), "p.csv:6: bad");
}

}  // namespace
}  // namespace game
