/*
 * Collects the typed characters in valueString and refreshes the label after each edit, starting
 * empty whenever the board is enabled. OK parses that text, compares it with the counter's total
 * in cents and passes a match on to ProcessPayment, which makes the final decision. The cheat
 * switch skips both the parsing and the comparison.
 */
#include "game/checkout/CreditCardBoard.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/core/Format.h"
#include "game/checkout/CashierTable.h"
#include "game/hud/KeypadTyping.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/Notification.h"
#include "game/save/DataManager.h"

namespace game {
namespace {
// Equal to within a millionth of the larger, as the card check compares.
bool Approximately(float a, float b) {
  // The tiny floor lets two zeros compare equal, where a purely relative limit would test 0 < 0.
  float scale = std::max(std::abs(a), std::abs(b));
  return std::abs(a - b) < std::max(1e-6f * scale, 8 * std::numeric_limits<float>::min());
}
}  // namespace

void CreditCardBoard::Enabled() {
  PanelSlide::Enabled();
  valueString.clear();
  UpdateValue();
}

void CreditCardBoard::Frame() { TakeTypedKeys(*this); }

void CreditCardBoard::AddValue(const std::string& digit) {
  valueString += digit;
  UpdateValue();
}

void CreditCardBoard::UpdateValue() {
  if (engine::Text* label = price.TryGet()) label->SetText(valueString);
}

void CreditCardBoard::DeleteDigit() {
  if (!valueString.empty()) valueString.pop_back();
  UpdateValue();
}

// Commas group the digits before the point and are dropped; anything else must read as a number.
bool CreditCardBoard::ParseAmount(const std::string& text, float& value) {
  std::string plain;
  bool point = false;
  for (char c : text) {
    point = point || c == '.';
    if (c != ',') {
      plain += c;
    } else if (point || plain.empty() || !std::isdigit(static_cast<unsigned char>(plain.back()))) {
      return false;
    }
  }
  return engine::format::ParseFloat(plain, value);
}

void CreditCardBoard::OK() {
  CashierTable& counter = *cashierTable;
  if (DataManager::CheatPay()) return counter.ProcessPayment();
  LocalizationStringManager& messages = LocalizationStringManager::Get();
  float value = 0;
  if (!ParseAmount(valueString, value)) return Notification::Show(messages.syntaxError, Notification::kRefusal);
  // An amount of zero is dropped without a message.
  if (value == 0) return;
  float typed = engine::mathf::RoundHalfEven(value, 2);
  float total = engine::mathf::RoundHalfEven(counter.totalPrice, 2);
  if (Approximately(typed, total)) return counter.ProcessPayment();
  Notification::Show(messages.paymentIncorrect, Notification::kRefusal);
}

}  // namespace game
