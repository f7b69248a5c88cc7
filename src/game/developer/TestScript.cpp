/*
 * Reads the spreadsheet and writes its columns into the product and licence entries. EachRow pairs
 * data row i with product i and runs the given function on both; Take fetches a value of the
 * wanted kind or fills in a reason. A reason that is still empty means the row was accepted,
 * otherwise the row is reported with its line and key values.
 */
#include "game/developer/TestScript.h"

#include <fmt/format.h>

#include <type_traits>

#include "engine/core/Format.h"
#include "engine/core/Math.h"

namespace game {
namespace {

constexpr int kPriceDecimals = 2;

// Visitor that prints a CsvValue for a report; text is put in quotes, so the text "12" can be told
// from the number 12.
struct Describe {
  std::string operator()(int v) const { return fmt::format("{}", v); }
  std::string operator()(float v) const { return engine::format::Shortest(v); }
  std::string operator()(const std::string& v) const { return fmt::format("\"{}\"", v); }
};

template <class T>
constexpr const char* KindName() {
  if constexpr (std::is_same_v<T, int>) return "a whole number";
  if constexpr (std::is_same_v<T, float>) return "a decimal number";
  return "text";
}

// The row's value under `header` when it is of kind T; else null, with the reason in `reason`.
template <class T>
const T* Take(const CsvRow& row, std::string_view header, std::string& reason) {
  const CsvValue* value = row.Find(header);
  // Kinds are not converted: a value held as an int is refused where a float is wanted, and the
  // other way round.
  const T* typed = value ? std::get_if<T>(value) : nullptr;
  if (!value)
    reason = fmt::format("no \"{}\" column", header);
  else if (!typed)
    reason = fmt::format("\"{}\" is {}, not {}", header, std::visit(Describe{}, *value), KindName<T>());
  return typed;
}

// The row's values under the headers, for the report of a bad row.
std::string Shown(const CsvRow& row, std::initializer_list<std::string_view> headers) {
  std::string shown;
  for (std::string_view header : headers) {
    const CsvValue* value = row.Find(header);
    // A dash stands for a column the row does not have.
    shown += fmt::format("{}{} {}", shown.empty() ? "" : ", ", header, value ? std::visit(Describe{}, *value) : "-");
  }
  return shown;
}

// Runs `assign` on every row with the product of its index; collects the rows it refuses.
template <class Assign>
std::vector<std::string> EachRow(const TestScript& script, std::initializer_list<std::string_view> shown,
                                 Assign assign) {
  std::vector<std::string> problems;
  std::vector<CsvRow> rows = CSVReader::Read(script.file);
  for (size_t i = 0; i < rows.size(); ++i) {
    std::string reason;
    // Rows are matched by position and not by their ID. Rows past the last product are reported,
    // and products past the last row stay unchanged.
    if (i >= script.items.size())
      reason = fmt::format("row {} has no product; the catalogue has {}", i + 1, script.items.size());
    else
      assign(rows[i], *script.items[i], reason);
    // A bad price reads, after the file and line: ID 7, Unit Price "abc": "Unit Price" is "abc",
    // not a decimal number.
    if (!reason.empty())
      problems.push_back(Problem(script.file, rows[i].line, fmt::format("{}: {}", Shown(rows[i], shown), reason)));
  }
  return problems;
}

}  // namespace

std::vector<std::string> TestScript::AssignData() {
  // Each value is written as soon as it is read, and the first bad column ends the row: with a bad
  // "Rate" both prices are already set, while rate and delivery time keep their old values.
  return EachRow(*this, {"ID", "Unit Price"}, [](const CsvRow& row, engine::Json& product, std::string& reason) {
    const auto* unitPrice = Take<float>(row, "Unit Price", reason);
    if (!unitPrice) return;
    auto packageSize = static_cast<float>(product["packageSize"].AsNumber());
    // The sheet prices one unit and the catalogue a package: 1.25 with a package size of 12 gives
    // 15.
    product.Set("packagePrice", engine::mathf::RoundHalfEven(*unitPrice * packageSize, kPriceDecimals));
    const auto* marketPrice = Take<float>(row, "Market Price", reason);
    if (!marketPrice) return;
    product.Set("marketPrice", engine::mathf::RoundHalfEven(*marketPrice, kPriceDecimals));
    // The rate and the delivery time must be whole numbers in the sheet but are stored as floats.
    const int* rate = Take<int>(row, "Rate", reason);
    if (!rate) return;
    product.Set("rate", static_cast<float>(*rate));
    const int* deliveryTime = Take<int>(row, "Time Transport", reason);
    if (deliveryTime) product.Set("deliveryTime", static_cast<float>(*deliveryTime));
  });
}

std::vector<std::string> TestScript::AssignLicense() {
  return EachRow(*this, {"ID", "Licenses"}, [this](const CsvRow& row, engine::Json& product, std::string& reason) {
    const int* license = Take<int>(row, "Licenses", reason);
    if (!license) return;
    // Licences are numbered from 0, so with 10 of them 9 is the last valid number; the sign is
    // tested before the cast to an unsigned index.
    if (*license < 0 || static_cast<size_t>(*license) >= licenses.size()) {
      reason = fmt::format("no licence {}; the catalogue has {}", *license, licenses.size());
      return;
    }
    (*licenses[static_cast<size_t>(*license)])["items"].Push(product["name"]);
  });
}

}  // namespace game
