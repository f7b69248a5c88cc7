/*
 * Assembles cards, labels and buttons from the interface's placed rectangles and filled images.
 * Card adds two sibling nodes, while Label adds a child to the rectangle it is given. LabelButton
 * turns an existing rectangle into a button and uses Label for its text. The rounded shapes share
 * sprites from the canvas system, sized by kRadius.
 */
#include "services/local/screens/ScreenKit.h"

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace services::local::kit {
namespace {

constexpr float kShadowBlur = 24;
constexpr engine::Vec2 kShadowOffset{0, -10};
// Added to the card's size, so a 1200 by 680 card gets a shadow of 1212 by 692, centred 10 units
// lower.
constexpr float kShadowGrowth = 12;
constexpr engine::Color kShadow{0, 0, 0, 0.28f};

}  // namespace

engine::RectTransform& Card(const std::string& name, engine::Transform& parent, engine::Vec2 anchor, engine::Vec2 size,
                            const engine::Color& color, engine::Vec2 offset) {
  engine::CanvasSystem& canvases = engine::CanvasSystem::Get();
  // Placed before the card so that it is drawn beneath. It is a sibling, not a child, so hiding
  // the returned card alone would leave the shadow visible; hide a common parent instead.
  engine::RectTransform& shadow = Place(name + " shadow", parent, anchor, size + kShadowGrowth, offset + kShadowOffset);
  engine::Image& blur = Fill(shadow, kShadow);
  blur.SetSprite(&canvases.Shadow(kRadius, kShadowBlur));
  // Slicing stretches the middle of the sprite and keeps its corners at their own size, whatever
  // the card's.
  blur.SetType(engine::ImageType::Sliced);
  // The shadow reaches past the card's edge and must not catch taps there.
  blur.SetRaycastTarget(false);
  engine::RectTransform& card = Place(name, parent, anchor, size, offset);
  engine::Image& plate = Fill(card, color);
  plate.SetSprite(&canvases.RoundedRect(kRadius));
  plate.SetType(engine::ImageType::Sliced);
  return card;
}

engine::Text& Label(engine::RectTransform& rect, const std::string& text, float size, const engine::Color& color,
                    float inset) {
  auto& label = Stretch(rect.GetNode().Name() + " label", rect, inset).GetNode().AddComponent<engine::Text>();
  label.SetRichText(false);
  label.SetText(text);
  label.SetFontSize(size);
  label.SetColor(color);
  label.SetAlignment(engine::TextAnchor::MiddleCenter);
  // Lets a tap on the words reach the button or card under them.
  label.SetRaycastTarget(false);
  return label;
}

engine::Button& LabelButton(engine::RectTransform& rect, const std::string& label, const engine::Color& plate,
                            const engine::Color& text, const engine::Component& owner, std::function<void()> clicked) {
  engine::Image& image = Fill(rect, plate);
  image.SetSprite(&engine::CanvasSystem::Get().RoundedRect(kRadius));
  image.SetType(engine::ImageType::Sliced);
  // The padding applies on both sides: a button 320 wide leaves 272 for its text.
  Label(rect, label, kTextSize, text, kButtonPadding).SetFontStyle(engine::FontStyle::Bold);
  auto& button = rect.GetNode().AddComponent<engine::Button>();
  button.SetTargetGraphic(&image);
  // The listener is bound to the owner rather than to the button, because the callback usually
  // captures the owner by reference.
  button.onClick.AddListener(engine::Callback<>::Function(&owner, std::move(clicked)));
  return button;
}

engine::Canvas& MakeOverlay(const std::string& name) {
  engine::Node& node = engine::Node::Create<engine::RectTransform>(name);
  node.AddComponent<engine::CanvasScaler>();
  auto& canvas = node.AddComponent<engine::Canvas>();
  canvas.SetSortingOrder(kOverlaySortingOrder);
  node.GetWorld().DontDestroyOnLoad(node);
  return canvas;
}

}  // namespace services::local::kit
