#pragma once
// A selector: one value among named options, stepped with a previous and a next
// button (the graphics level of the settings panel).

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {

class Selector final : public Selectable {
 public:
  AuthoredEvent<int> onValueChanged;

  const std::vector<std::string>& Options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  int Index() const { return index_; }
  // Selects an option and tells the listeners when it changed.
  void SetIndex(int index);
  // Selects the option to start from, telling nobody (showing a loaded setting).
  void SetStartIndex(int index);
  void Previous();
  void Next();
  // Whether stepping past one end comes round to the other.
  bool Loops() const { return loop_; }
  void SetLoops(bool loop);
  void SetLabel(Ref<Text> label);
  void SetButtons(Ref<Button> previous, Ref<Button> next);

 protected:
  void Created() override;
  void Frame() override;

 private:
  void Step(int by);
  void Show();
  void Listen(bool listen);

  std::vector<std::string> options_;
  int index_ = 0;
  bool loop_ = false;
  Ref<Text> label_;
  Ref<Button> previous_;
  Ref<Button> next_;

  ENGINE_CLASS(Selector, Selectable, (onValueChanged, Previous, Next), (),
               (options_, index_, loop_, label_, previous_, next_))
};

}  // namespace engine
