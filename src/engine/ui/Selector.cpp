/*
 * Button clicks reach Previous and Next, which go through Step to SetIndex, where the index is
 * clamped, shown on the label and reported. SetOptions and SetStartIndex change the index
 * silently. Frame keeps the arrow buttons in step with the index.
 */
#include "engine/ui/Selector.h"

namespace engine {

void Selector::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  // With index 4, a new list of two options gives index 1; an empty list gives 0. Listeners are
  // not told.
  index_ = std::clamp(index_, 0, std::max(0, static_cast<int>(options_.size()) - 1));
  Show();
}

void Selector::SetIndex(int index) {
  if (options_.empty()) return;
  index = std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
  if (index == index_) return;
  index_ = index;
  Show();
  onValueChanged.Invoke(index_);
}

void Selector::SetStartIndex(int index) {
  index_ = options_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
  Show();
}

void Selector::Previous() { Step(-1); }

void Selector::Next() { Step(1); }

void Selector::Step(int by) {
  int count = static_cast<int>(options_.size());
  if (count == 0 || !IsInteractable()) return;
  int to = index_ + by;
  // Adding count handles the negative remainder: from 0 of 3, a step of -1 gives (-1 + 3) % 3 = 2.
  // Without looping, SetIndex clamps the step, finds no change and tells nobody.
  SetIndex(loop_ ? (to % count + count) % count : to);
}

void Selector::SetLoops(bool loop) {
  loop_ = loop;
  Show();
}

void Selector::SetLabel(Ref<Text> label) {
  label_ = label;
  Show();
}

void Selector::SetButtons(Ref<Button> previous, Ref<Button> next) {
  // The old buttons must be unhooked before the references are replaced, or they would go on
  // stepping this selector.
  Listen(false);
  previous_ = previous;
  next_ = next;
  Listen(true);
  Show();
}

void Selector::Listen(bool listen) {
  auto hook = [&](Button* button, const Callback<>& callback) {
    if (!button) return;
    // Removed first even when listening, so hooking the same button again does not make one click
    // step twice.
    button->onClick.RemoveListener(callback);
    if (listen) button->onClick.AddListener(callback);
  };
  hook(previous_.TryGet(), Callback<>::Bind<&Selector::Previous>(this));
  hook(next_.TryGet(), Callback<>::Bind<&Selector::Next>(this));
}

void Selector::Created() {
  Selectable::Created();
  Listen(true);
  Show();
}

void Selector::Frame() {
  // An empty list gives last = -1, which turns both arrows off unless the selector loops.
  Selectable::Frame();
  // The arrows follow the selector: off at the ends of a list that does not come round.
  int last = static_cast<int>(options_.size()) - 1;
  if (Button* previous = previous_.TryGet()) previous->SetInteractable(IsInteractable() && (loop_ || index_ > 0));
  if (Button* next = next_.TryGet()) next->SetInteractable(IsInteractable() && (loop_ || index_ < last));
}

void Selector::Show() {
  if (Text* label = label_.TryGet())
    label->SetText(options_.empty() ? std::string() : options_[static_cast<size_t>(index_)]);
}

}  // namespace engine
