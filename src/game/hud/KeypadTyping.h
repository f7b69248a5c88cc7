#pragma once
// A keyboard reaches an on-screen keypad too: digits and the point, Backspace and Return.

#include <string>

#include "engine/input/Input.h"

namespace game {

// Passes this frame's keys to a keypad that has AddValue, DeleteDigit and OK.
template <class Keypad>
void TakeTypedKeys(Keypad& keypad) {
  const engine::Input& input = engine::input::Get();
  for (char c : input.TypedText())
    if ((c >= '0' && c <= '9') || c == '.') keypad.AddValue(std::string(1, c));
  if (input.GetKeyDown(engine::Key::Backspace)) keypad.DeleteDigit();
  if (input.GetKeyDown(engine::Key::Return)) keypad.OK();
}

}  // namespace game
