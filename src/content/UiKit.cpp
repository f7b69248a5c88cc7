/*
 * Assembles the interface's widgets in layers. A card is a parent rectangle with a shadow child
 * and then a plate child; the button builders lay words or a glyph over it and make the plate the
 * button's target. The plate is found again by its node name, which ties Card to PlateOf. World
 * canvases use two nodes instead, one that follows the camera and one that holds the layout.
 */
#include "content/UiKit.h"

#include "content/Theme.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "game/hud/UIMotion.h"
#include "game/props/MarkerMotion.h"

namespace content::kit {
namespace {
constexpr float kIconShare = 0.5f;  // of a round button's diameter
// A pill's icon: its room and its glyph, as shares of the pill's height.
constexpr float kPillIconShare = 0.6f;
// Smaller than the icon's room, so a gap is left between the glyph and the words.
constexpr float kPillGlyphShare = 0.44f;
constexpr float kHalfTurn = 180;
}  // namespace

engine::Image& Rounded(engine::RectTransform& rect, const engine::Color& color, float radius) {
  engine::Image& image = Fill(rect, color);
  // The sprite depends on the radius alone, not on the rectangle's size: sliced drawing keeps the
  // corners' shape and stretches the middle.
  image.SetSprite(&engine::CanvasSystem::Get().RoundedRect(radius));
  image.SetType(engine::ImageType::Sliced);
  return image;
}

engine::RectTransform& Card(const std::string& name, engine::Transform& parent, engine::Vec2 anchor, engine::Vec2 size,
                            const engine::Color& color, engine::Vec2 offset, float radius) {
  // Any negative radius, the default -1 included, means the theme's 28; 0 is kept as given.
  if (radius < 0) radius = theme::kRadius;
  engine::RectTransform& card = Place(name, parent, anchor, size, offset);
  // The shadow goes in first so that the plate, a later sibling, covers it.
  SoftShadow(card, radius);
  Rounded(Stretch("plate", card), color, radius);
  return card;
}

engine::Image& SoftShadow(engine::RectTransform& rect, float radius) {
  // A negative inset grows the rectangle, here by 10 units beyond the card on each side, before
  // the offset of (0, -8) shifts it.
  engine::RectTransform& shadow = Stretch("shadow", rect, -theme::kShadowGrowth);
  shadow.SetAnchoredPosition(theme::kShadowOffset);
  engine::Image& blur = Fill(shadow, theme::kShadow);
  blur.SetSprite(&engine::CanvasSystem::Get().Shadow(radius, theme::kShadowBlur));
  blur.SetType(engine::ImageType::Sliced);
  // The shadow reaches past the card, so it must not catch taps meant for what lies beside it.
  blur.SetRaycastTarget(false);
  return blur;
}

engine::Image& PlateOf(engine::RectTransform& card) {
  // Needs a rectangle made by Card: the child is found by name and used without a null check, so
  // the name has to match the one given there.
  return *card.GetNode().FindChild("plate")->GetComponent<engine::Image>();
}

engine::Text& Label(engine::RectTransform& rect, const std::string& text, float size, const engine::Color& color,
                    engine::TextAnchor align, float inset) {
  auto& label = Stretch("label", rect, inset).GetNode().AddComponent<engine::Text>();
  label.SetText(text);
  label.SetFontSize(size);
  label.SetColor(color);
  label.SetAlignment(align);
  // Text lies over the plate and would otherwise take the taps meant for the button.
  label.SetRaycastTarget(false);
  return label;
}

engine::Text& Icon(engine::RectTransform& rect, const char* glyph, float size, const engine::Color& color) {
  engine::Text& icon = Label(rect, glyph, size, color);
  icon.GetNode().SetName("icon");
  icon.SetRichText(false);
  return icon;
}

engine::Button& MakeButton(engine::RectTransform& rect, engine::Graphic& target) {
  auto& button = rect.GetNode().AddComponent<engine::Button>();
  button.SetTargetGraphic(&target);
  rect.GetNode().AddComponent<game::ButtonEffect>();
  rect.GetNode().AddComponent<game::ButtonClickSound>();
  return button;
}

engine::Button& PillButton(const std::string& name, engine::Transform& parent, engine::Vec2 anchor, engine::Vec2 size,
                           const std::string& text, const engine::Color& plate, const engine::Color& ink,
                           engine::Vec2 offset) {
  // A radius of half the height makes the ends full half circles: a pill 96 high gets 48.
  engine::RectTransform& card = Card(name, parent, anchor, size, plate, offset, size.y / 2);
  Label(card, text, theme::kText, ink, engine::TextAnchor::MiddleCenter, theme::kSpace2)
      .SetFontStyle(engine::FontStyle::Bold);
  return MakeButton(card, PlateOf(card));
}

LabelledButton IconPill(const std::string& name, engine::Transform& parent, engine::Vec2 anchor, engine::Vec2 size,
                        const char* glyph, const engine::Color& plate, const engine::Color& ink, engine::Vec2 offset) {
  engine::RectTransform& card = Card(name, parent, anchor, size, plate, offset, size.y / 2);
  // For a pill 100 high with a glyph, the room is 60, the glyph 44, and the words start at 24 + 60
  // = 84 from the left. Without a glyph the room is 0 and they start at 24.
  float iconRoom = glyph ? size.y * kPillIconShare : 0;
  if (glyph) {
    engine::RectTransform& icon = Place("icon", card, {0, 0.5f}, {iconRoom, size.y}, {theme::kSpace3, 0}, {0, 0.5f});
    Icon(icon, glyph, size.y * kPillGlyphShare, ink);
  }
  engine::RectTransform& words = Stretch("words", card);
  words.SetOffsetMin({theme::kSpace3 + iconRoom, theme::kSpace1});
  // The far corner's offsets are negative because they run inwards from the right and top edges.
  words.SetOffsetMax({-theme::kSpace3, -theme::kSpace1});
  engine::Text& label = Label(words, "", theme::kText, ink);
  label.SetFontStyle(engine::FontStyle::Bold);
  // The caller's words can be of any length, so the text may shrink from 34 to 28 to fit.
  label.SetBestFit(true, theme::kTextSmall, theme::kText);
  return {MakeButton(card, PlateOf(card)), label};
}

engine::Button& IconButton(const std::string& name, engine::Transform& parent, engine::Vec2 anchor, float diameter,
                           const char* glyph, const engine::Color& plate, const engine::Color& ink,
                           engine::Vec2 offset) {
  engine::RectTransform& card = Card(name, parent, anchor, {diameter, diameter}, plate, offset, diameter / 2);
  Icon(card, glyph, diameter * kIconShare, ink);
  return MakeButton(card, PlateOf(card));
}

// The holder turns its forward axis to the camera; a canvas reads from behind its own, so it is
// turned about once within the holder.
engine::RectTransform& WorldCanvas(const std::string& name, engine::Transform& parent, engine::Vec3 at,
                                   float unitsPerMetre, bool bob) {
  engine::Node& holder = engine::Node::Create(name, &parent);
  // Position and camera-facing belong to the holder, which leaves the canvas's own transform free
  // for the half turn and the scale below.
  holder.GetTransform().SetLocalPosition(at);
  if (bob)
    holder.AddComponent<game::FacingCameraAndUpDown>();
  else
    holder.AddComponent<game::LookAtCamera>();
  engine::Node& node = engine::Node::Create<engine::RectTransform>("canvas", &holder.GetTransform());
  auto& rect = static_cast<engine::RectTransform&>(node.GetTransform());
  node.AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
  rect.SetLocalEulerAngles({0, kHalfTurn, 0});
  // At 1000 units per metre the scale is 0.001, so 300 units measure 0.3 m under an unscaled
  // parent. unitsPerMetre must not be zero.
  rect.SetLocalScale(engine::Vec3(1 / unitsPerMetre));
  return rect;
}

}  // namespace content::kit
