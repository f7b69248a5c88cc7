#pragma once
// A label that shows a localised string: it follows the string's changes (a new
// language, new arguments) and writes each new wording into its text.

#include "engine/locale/LocalizedString.h"
#include "engine/ui/Text.h"

namespace game {

class LocalizedText : public engine::Component {
 public:
  engine::LocalizedString stringReference;
  // The label written; the text on the same node when none is set.
  engine::Ref<engine::Text> label;

  // Shows the string's current wording.
  void RefreshString();

 protected:
  void Enabled() override;
  void Disabled() override;

 private:
  void UpdateText(const std::string& text);
  engine::Text* Label() const;

  ENGINE_CLASS(LocalizedText, engine::Component, (stringReference, label, RefreshString), (), ())
};

}  // namespace game
