#pragma once
// The pieces the game's interface is built from, in the theme's look: placed
// and stretched rectangles, rounded cards with soft shadows, labels, icons,
// pill buttons and round icon buttons.

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace content::kit {

// Placed and stretched rectangles and flat colours, as the interface makes them.
using engine::ui::Fill;
using engine::ui::Place;
using engine::ui::Stretch;
// A rounded plate of `radius` over the rectangle.
engine::Image& Rounded(engine::RectTransform& rect, const engine::Color& color, float radius);
// The theme's soft shadow under a rounded shape of `radius` that fills the rectangle.
engine::Image& SoftShadow(engine::RectTransform& rect, float radius);
// A card: its soft shadow, then its rounded plate; what goes on it is added under the returned rectangle.
engine::RectTransform& Card(const std::string& name, engine::Transform& parent, engine::Vec2 anchor, engine::Vec2 size,
                            const engine::Color& color, engine::Vec2 offset = {}, float radius = -1);
// The plate of a card made by Card.
engine::Image& PlateOf(engine::RectTransform& card);
// A label over the rectangle, `inset` in from its edges.
engine::Text& Label(engine::RectTransform& rect, const std::string& text, float size, const engine::Color& color,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter, float inset = 0);
// A glyph of the icon font, centred in the rectangle.
engine::Text& Icon(engine::RectTransform& rect, const char* glyph, float size, const engine::Color& color);
// A button whose target is the plate; it squashes and clicks when tapped.
engine::Button& MakeButton(engine::RectTransform& rect, engine::Graphic& target);
// A pill-shaped button with a label.
engine::Button& PillButton(const std::string& name, engine::Transform& parent, engine::Vec2 anchor, engine::Vec2 size,
                           const std::string& text, const engine::Color& plate, const engine::Color& ink,
                           engine::Vec2 offset = {});
// A pill-shaped button with an icon (none when null) before its label, which is left
// empty for the caller's words.
struct LabelledButton {
  engine::Button& button;
  engine::Text& label;
};
LabelledButton IconPill(const std::string& name, engine::Transform& parent, engine::Vec2 anchor, engine::Vec2 size,
                        const char* glyph, const engine::Color& plate, const engine::Color& ink,
                        engine::Vec2 offset = {});
// A round button with an icon.
engine::Button& IconButton(const std::string& name, engine::Transform& parent, engine::Vec2 anchor, float diameter,
                           const char* glyph, const engine::Color& plate, const engine::Color& ink,
                           engine::Vec2 offset = {});

// A canvas in the world, at `at` under `parent`, that keeps facing the main camera (and, with
// `bob`, floats up and down as a marker); its rectangle is laid out at `unitsPerMetre`.
engine::RectTransform& WorldCanvas(const std::string& name, engine::Transform& parent, engine::Vec3 at,
                                   float unitsPerMetre, bool bob = false);

}  // namespace content::kit
