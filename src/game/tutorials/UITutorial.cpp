/*
 * Runs one-time tutorials off a stored key: a key already present removes the node on creation,
 * and completing saves the key before removing the node. SetPriceTutorial moves the price slider
 * under itself while it runs. The slider's first change event puts it back and completes the
 * tutorial.
 */
#include "game/tutorials/UITutorial.h"

#include "engine/storage/Preferences.h"
#include "engine/ui/Slider.h"
#include "game/pricing/SetPrice.h"

namespace game {

// A tutorial done before goes at once, and its first frame must not show it.
void UITutorial::Created() {
  if (!engine::prefs::HasKey(key)) return;
  done_ = true;
  GetNode().SetActive(false);
  engine::Destroy(GetNode());
}

void UITutorial::FirstFrame() {
  if (!done_) Init();
}

void UITutorial::Complete() {
  if (done_) return;
  done_ = true;
  engine::prefs::SetInt(key, 1);
  engine::prefs::Save();
  GetNode().SetActive(false);
  engine::Destroy(GetNode());
}

void SetPriceTutorial::Init() {
  UITutorial::Init();
  engine::Transform& moved = *slider;
  // Parent and index are read before SetParent changes them, so Complete can restore both.
  sliderHome_ = moved.Parent();
  sliderPlace_ = moved.SiblingIndex();
  moved.SetParent(&GetTransform(), false);
  moved.SetSiblingIndex(kSliderPlace);
  setPrice->sliderChange.Add(engine::Bind<&SetPriceTutorial::Complete>(this));
}

void SetPriceTutorial::Complete() {
  // TryGet skips whichever of the editor, slider or old parent is gone by now.
  if (SetPrice* editor = setPrice.TryGet())
    editor->sliderChange.Remove(engine::Bind<&SetPriceTutorial::Complete>(this));
  if (engine::Transform* moved = slider.TryGet()) {
    if (engine::Transform* home = sliderHome_.TryGet()) {
      moved->SetParent(home, false);
      moved->SetSiblingIndex(sliderPlace_);
    }
    if (auto* control = moved->GetNode().GetComponent<engine::Slider>()) control->SetInteractable(true);
  }
  UITutorial::Complete();
}

}  // namespace game
