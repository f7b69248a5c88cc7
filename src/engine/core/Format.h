#pragma once
// Number formats that do not depend on the device's language.

#include <string>

namespace engine::format {

// Fixed decimals, halves to even: Fixed(2.5f, 0) is "2", Fixed(1.005f, 2) is "1.00". Never "-0".
std::string Fixed(double value, int decimals);
// Money as "0.00".
inline std::string Money(double value) { return Fixed(value, 2); }
// The shortest decimal text that reads back as the same float ("1.5", "0.1", "3").
std::string Shortest(float value);
// Parses a decimal number in the invariant form; false when the whole text is not one.
bool ParseFloat(const std::string& text, float& out);
bool ParseInt(const std::string& text, int& out);

}  // namespace engine::format
