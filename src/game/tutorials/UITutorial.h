#pragma once
// One-time tutorials of the interface, remembered in the preference store by a
// key: once completed they never show again.

#include <string>

#include "engine/scene/World.h"

namespace game {

class SetPrice;

class UITutorial : public engine::Component {
 public:
  // The preference key that marks the tutorial as done.
  std::string key;

  // Shows the tutorial; called on its first frame unless it was done before.
  virtual void Init() {}
  // Marks the tutorial done for good and removes it.
  virtual void Complete();

 protected:
  void Created() override;
  void FirstFrame() override;

 private:
  bool done_ = false;
  ENGINE_CLASS(UITutorial, engine::Component, (key, Init, Complete), (), ())
};

// Over the price editor: everything but the price slider lies under the tutorial's
// overlay until the player moves the slider once.
class SetPriceTutorial : public UITutorial {
 public:
  // The slider's place among the tutorial's children: above its overlay.
  static constexpr int kSliderPlace = 1;
  engine::Ref<engine::Transform> slider;
  engine::Ref<SetPrice> setPrice;

  void Init() override;
  void Complete() override;

 private:
  engine::Ref<engine::Transform> sliderHome_;
  int sliderPlace_ = 0;
  ENGINE_CLASS(SetPriceTutorial, UITutorial, (slider, setPrice), (), ())
};

}  // namespace game
