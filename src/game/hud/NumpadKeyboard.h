#pragma once
// The on-screen numeric keypad: it slides in, takes digits and the point (also
// typed on a keyboard), and hands the typed number to a callback.

#include <string>

#include "engine/async/Tween.h"
#include "engine/core/Event.h"
#include "engine/ui/Text.h"

namespace game {

class NumpadKeyboard : public engine::Component {
 public:
  // Called with the typed number.
  engine::Callback<float> action;
  engine::Ref<engine::Text> value;
  engine::Ref<engine::Text> title;
  // The characters typed so far.
  std::string valueString;
  // Shown before the typed characters.
  std::string currency;

  // Opens the keypad for a caller; the title is a key of the "Literals" table (shown as it stands when absent).
  void Init(engine::Callback<float> callback, std::string prefix, const std::string& titleText);
  // The digit and point keys pass their text.
  void AddValue(const std::string& digit);
  void DeleteDigit();
  // Parses the text and returns the number, or refuses it with a notice.
  void OK();

 protected:
  void Enabled() override;
  void Frame() override;

 private:
  void ShowValue();
  engine::Tween slide_;

  ENGINE_CLASS(NumpadKeyboard, engine::Component, (value, title, valueString, currency, AddValue, DeleteDigit, OK), (),
               ())
};

}  // namespace game
