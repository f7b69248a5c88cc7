#pragma once
// The few pieces that the stand-ins' screens are built from, in the shop's
// palette: placed rectangles, rounded cards with their shadows, labels, buttons,
// and the overlay canvas they all draw on.

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Ui.h"

namespace engine {
class Button;
class Canvas;
class Component;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace services::local::kit {

constexpr engine::Color kPaper = engine::Color::Hex(0xF4EEE4);
constexpr engine::Color kTeal = engine::Color::Hex(0x1F6F6B);
constexpr engine::Color kCoral = engine::Color::Hex(0xEE7B5B);
constexpr engine::Color kCharcoal = engine::Color::Hex(0x33383D);
constexpr float kRadius = 28;
constexpr float kGap = 32;
constexpr float kButtonHeight = 104;  // above the smallest touch target
constexpr float kTextSize = 40;
constexpr float kTitleSize = 60;
constexpr float kButtonPadding = 24;  // between a button's edge and its label
// Over the game's own canvases.
constexpr int kOverlaySortingOrder = 1000;

// Placed and stretched rectangles and flat colours, as the interface makes them.
using engine::ui::Fill;
using engine::ui::Place;
using engine::ui::Stretch;
// A rounded card placed as Place does, with its soft shadow drawn under it.
engine::RectTransform& Card(const std::string& name, engine::Transform& parent, engine::Vec2 anchor, engine::Vec2 size,
                            const engine::Color& color, engine::Vec2 offset = {});
// A label over the rectangle, `inset` in from its edges; the text is shown exactly as written.
engine::Text& Label(engine::RectTransform& rect, const std::string& text, float size, const engine::Color& color,
                    float inset = 0);
// A rounded button with a label on a new card; a click calls `clicked` while `owner` lives.
engine::Button& LabelButton(engine::RectTransform& rect, const std::string& label, const engine::Color& plate,
                            const engine::Color& text, const engine::Component& owner, std::function<void()> clicked);
// A new screen canvas over everything, kept across scene changes.
engine::Canvas& MakeOverlay(const std::string& name);

}  // namespace services::local::kit
