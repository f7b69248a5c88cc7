/*
 * Subscribes to its string while enabled and passes each new wording to the label, if one is
 * found.
 */
#include "game/hud/LocalizedText.h"

namespace game {

engine::Text* LocalizedText::Label() const {
  if (engine::Text* text = label.TryGet()) return text;
  return GetComponent<engine::Text>();
}

void LocalizedText::RefreshString() { UpdateText(stringReference.Text()); }

void LocalizedText::UpdateText(const std::string& text) {
  if (engine::Text* shown = Label()) shown->SetText(text);
}

void LocalizedText::Enabled() {
  stringReference.changed.Add(engine::Bind<&LocalizedText::UpdateText>(this));
  // Changes made while the label was disabled reached no handler, so the wording is fetched anew.
  RefreshString();
}

void LocalizedText::Disabled() { stringReference.changed.Remove(engine::Bind<&LocalizedText::UpdateText>(this)); }

}  // namespace game
