#pragma once
// The heads-up display: currency bar, prompts, interaction buttons, notices,
// keypad, settings panel, joystick and look panel, around the HUD hub.

namespace game {
class InputManager;
class UIManager;
class SettingManager;
}  // namespace game

namespace content {

struct HudParts {
  game::UIManager& ui;
  game::SettingManager& settings;
};

// Builds the HUD into the scene being loaded; the input manager gets its joystick and look panel.
HudParts BuildHud(game::InputManager& input);

}  // namespace content
