#pragma once
// The inventory's interaction buttons: each kept in a field while it is registered.

#include <string>

#include "game/hud/InteractionButton.h"
#include "game/hud/UIManager.h"

namespace game::buttons {

// Registers a button (with its one-time tip when `tip` is not empty) at a slot (-1: the free layout).
inline engine::Ref<InteractionButton> Register(const engine::LocalizedString& text, engine::Callback<> callback,
                                               const std::string& tip = {}, int slot = -1) {
  return UIManager::Instance().RegisterInteraction(text, std::move(callback), tip, slot);
}
// Registers one into the field unless one is there.
inline void Ensure(engine::Ref<InteractionButton>& button, const engine::LocalizedString& text,
                   engine::Callback<> callback, const std::string& tip = {}, int slot = -1) {
  if (!button) button = Register(text, std::move(callback), tip, slot);
}
// Removes the field's button, if any, and clears the field.
inline void Remove(engine::Ref<InteractionButton>& button) {
  if (!button) return;
  if (UIManager* hud = UIManager::TryInstance()) hud->UnregisterInteraction(button);
  button = nullptr;
}
// The tip key while its flag in the tutorial record is not set yet.
inline std::string TipUnlessSeen(bool seen, const char* key) { return seen ? std::string() : std::string(key); }

}  // namespace game::buttons
