#pragma once
// A cell's text that starts with a localised message: the cell keeps its own copy
// of the message and writes the text again whenever the language changes.

#include "engine/locale/LocalizedString.h"

namespace game {

// Makes `prefix` a copy of `message` followed by `Method` of the cell, the first time only.
template <auto Method, class Cell>
void FollowPrefix(engine::LocalizedString& prefix, const engine::LocalizedString& message, Cell* cell) {
  if (!prefix.IsEmpty()) return;
  prefix = message;
  prefix.changed.Add(engine::Bind<Method>(cell));
}

}  // namespace game
