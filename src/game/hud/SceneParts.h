#pragma once
// Writes to the parts of a screen that a scene may leave out: a label's text and
// colour, an object's activity. Each does nothing for a part that is not there.

#include <string>

#include "engine/ui/Text.h"

namespace game {

inline void SetText(const engine::Ref<engine::Text>& label, std::string text) {
  if (engine::Text* t = label.TryGet()) t->SetText(std::move(text));
}
inline void SetColor(const engine::Ref<engine::Text>& label, engine::Color color) {
  if (engine::Text* t = label.TryGet()) t->SetColor(color);
}
inline void SetShown(const engine::Ref<engine::Node>& node, bool shown) {
  if (engine::Node* n = node.TryGet()) n->SetActive(shown);
}

}  // namespace game
