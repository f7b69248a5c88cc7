#pragma once
// The info popup of a pointed box: the product's name and icon, how many it
// holds and the box's size. It hides itself once its object is gone.

#include <string>

#include "engine/ui/Image.h"

namespace game {

class BoxSO;
class LocalizedText;

class InfoBox : public engine::Component {
 public:
  // Three labels, each with one argument.
  engine::Ref<LocalizedText> itemName, count, boxSize;
  engine::Ref<engine::Image> icon;
  // The object the popup describes.
  engine::Ref<engine::Node> inspectingObject;

  void ShowInfo(const std::string& name, int amount, const BoxSO* boxData, engine::Sprite* itemImg,
                engine::Node* inspecting);

  // The side of the square an icon is fitted into.
  static constexpr float kIconSide = 115;

 protected:
  void Frame() override;

 private:
  void FitIcon(engine::Sprite* sprite);

  ENGINE_CLASS(InfoBox, engine::Component, (itemName, count, boxSize, icon, inspectingObject), (), ())
};

}  // namespace game
