/*
 * Fills three labels and an icon from the values passed to ShowInfo, then checks in each frame
 * that the described object still exists. Label values go in as format arguments with a colour tag
 * in front, so the wording around them stays with the localised string.
 */
#include "game/hud/InfoBox.h"

#include "game/hud/LocalizationStringManager.h"
#include "game/hud/LocalizedText.h"
#include "game/store/DisplayNames.h"
#include "game/store/ItemSO.h"

namespace game {
namespace {
// Values of the popup are tinted cyan.
constexpr const char* kValueTag = " <#00FFFF>";

// Cuts out each "Box " and searches on from the same place, so "Box Box A" becomes "A".
std::string WithoutBoxWord(std::string name) {
  constexpr std::string_view kBox = "Box ";
  for (size_t at = name.find(kBox); at != std::string::npos; at = name.find(kBox, at)) name.erase(at, kBox.size());
  return name;
}

void SetValue(const engine::Ref<LocalizedText>& label, const std::string& value) {
  if (LocalizedText* text = label.TryGet()) LocalizationStringManager::UpdateArgument(*text, kValueTag + value);
}
}  // namespace

void InfoBox::ShowInfo(const std::string& name, int amount, const BoxSO* boxData, engine::Sprite* itemImg,
                       engine::Node* inspecting) {
  inspectingObject = inspecting;
  FitIcon(itemImg);
  SetValue(itemName, name);
  SetValue(count, std::to_string(amount));
  // Without box data the argument is just the tag, which replaces the size left by the previous
  // box.
  SetValue(boxSize, boxData ? WithoutBoxWord(DisplayName(*boxData)) : std::string());
}

// The longer side of the sprite fills the square.
void InfoBox::FitIcon(engine::Sprite* sprite) {
  engine::Image* image = icon.TryGet();
  if (!image) return;
  image->GetNode().SetActive(sprite != nullptr);
  if (!sprite) return;
  image->SetSprite(sprite);
  engine::Vec2 size = sprite->Size();
  // The shorter side keeps the proportion: a sprite of 200 by 100 becomes 115 by 57.5.
  engine::Vec2 fitted = size.y >= size.x ? engine::Vec2(size.x / size.y * kIconSide, kIconSide)
                                         : engine::Vec2(kIconSide, size.y / size.x * kIconSide);
  image->Rect().SetSizeDelta(fitted);
}

void InfoBox::Frame() {
  if (!inspectingObject) GetNode().SetActive(false);
}

}  // namespace game
