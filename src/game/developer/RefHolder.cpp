/*
 * Call ReadIcons first to fill `icons`, then AssignIcons to write them into the products; the
 * index alone ties a name to its product.
 */
#include "game/developer/RefHolder.h"

#include <fmt/format.h>

namespace game {

std::vector<std::string> RefHolder::ReadIcons() {
  std::vector<std::string_view> lines = CSVReader::SplitLines(list.text);
  // The text "a\nb\n" splits into "a", "b" and an empty piece, which is no name.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();
  std::vector<std::string> problems;
  icons.clear();
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) problems.push_back(Problem(list, static_cast<int>(i) + 1, "no icon name"));
    // An empty name is kept as well, so the names after it stay at their products' indices.
    icons.emplace_back(lines[i]);
  }
  return problems;
}

std::vector<std::string> RefHolder::AssignIcons() {
  std::vector<std::string> unmatched;
  for (size_t i = 0; i < icons.size(); ++i) {
    if (i < items.size())
      items[i]->Set("itemIcon", icons[i]);
    else
      unmatched.push_back(Problem(list, static_cast<int>(i) + 1,
                                  fmt::format("{} has no product; the catalogue has {}", icons[i], items.size())));
  }
  return unmatched;
}

}  // namespace game
