#pragma once
// Imports product prices, timings and licence memberships from a spreadsheet export
// into the catalogue documents, one data row for each product in catalogue order.

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "game/developer/CSVReader.h"

namespace game {

class TestScript {
 public:
  TextAsset file;
  std::vector<engine::Json*> items;  // product entries, in the order of the file's data rows
  std::vector<engine::Json*> licenses;

  // Sets each product's package price, market price, rate and delivery time from its row.
  // Returns a "file:line: reason" for every bad row; a bad row keeps the steps before its fault.
  std::vector<std::string> AssignData();
  // Appends each row's product to the licence its "Licenses" column numbers; returns the bad rows.
  std::vector<std::string> AssignLicense();
};

}  // namespace game
