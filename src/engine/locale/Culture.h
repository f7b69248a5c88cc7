#pragma once
// The device's current culture: how numbers and dates are written for the player.
// Invariant texts (money, colours, keys) never go through here.

#include <string>

namespace engine {

struct Culture {
  std::string name = "en-US";
  char decimalSeparator = '.';
  // The default date-and-time pattern's form of a local date at midnight, e.g. "12/29/2026 12:00:00 AM".
  std::string FormatDateTime(int year, int month, int day, int hour, int minute, int second) const;
};

namespace culture {
const Culture& Current();
void SetCurrent(Culture culture);
// Today at midnight in the current culture, as the keys of one calendar day are written.
std::string TodayText();
}  // namespace culture

}  // namespace engine
