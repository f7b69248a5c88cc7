#pragma once
// Private to the HUD's builders: the parts of the heads-up display, each built
// under the layer it belongs to and wired into the HUD hub.

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
class Joystick;
class Switch;
}  // namespace engine

namespace game {
class InputManager;
class SettingManager;
class UIManager;
}  // namespace game

namespace content::hud {

// The left column of the HUD under the currency bar (the objective card, the counter's
// drawer and keypad) ends here; the notices show to its right.
inline constexpr float kLeftColumnRight = 680;
// The objective card ends this far below the top of the screen.
inline constexpr float kObjectiveCardBottom = 385;

// A label whose text follows an entry of a string table through the language's changes.
engine::Text& LocalLabel(engine::RectTransform& rect, const std::string& table, const std::string& key, float size,
                         const engine::Color& color, engine::TextAnchor align = engine::TextAnchor::MiddleCenter,
                         float inset = 0);

// The screen area behind everything that takes look drags, on a canvas of its own under all others.
engine::Node& BuildLookPanel(game::InputManager& input);

// Makes a label follow an entry of a string table.
void Localize(engine::Text& label, const std::string& table, const std::string& key);
// The label of a button made by the kit follows an entry of a string table.
void Localize(engine::Button& button, const std::string& table, const std::string& key);
// An on/off switch at the right end of a row.
engine::Switch& OnOff(engine::RectTransform& row);

// A rounded field across a keypad for the number typed, its top `top` below the pad's.
engine::Text& NumberField(engine::RectTransform& pad, float width, float top);
// The keys 7 8 9, 4 5 6, 1 2 3, "." 0 in a grid `top` below the pad's top, each calling `type` with its
// character (owned by `owner`); returns the delete key that ends the grid, for the caller to wire.
engine::Button& DigitKeys(engine::RectTransform& pad, const engine::Object& owner, float top,
                          const std::function<void(const std::string&)>& type);

engine::Joystick& BuildJoystick(engine::RectTransform& overlay);
// Cash, energy and level, top left.
void BuildCurrencyBar(engine::RectTransform& overlay, game::UIManager& ui);
// The crosshair, the hold indicator, the hint, the box indicator, the info popup and the interaction key.
void BuildPrompts(engine::RectTransform& overlay, game::UIManager& ui);
// The slots and free layout of the interaction buttons, and the button template.
void BuildInteractionBox(engine::RectTransform& consistent, game::UIManager& ui);
// The panel beside an interaction button's one-time tip, with a button that closes the tip.
void BuildInteractionTip(engine::RectTransform& consistent, game::UIManager& ui);
void BuildNotification(engine::RectTransform& canvas, game::UIManager& ui);
void BuildKeypad(engine::RectTransform& consistent, game::UIManager& ui);
// The settings panel over a dimmed backdrop, and the button that opens it.
game::SettingManager& BuildSettings(engine::RectTransform& overlay, engine::RectTransform& consistent,
                                    game::UIManager& ui);

}  // namespace content::hud
