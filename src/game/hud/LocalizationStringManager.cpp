/*
 * Puts format arguments into localised strings through one shared helper, SetArguments, which the
 * four overloads call with one or two values. The overloads for a LocalizedText work on its string
 * and then have the label rewrite itself.
 */
#include "game/hud/LocalizationStringManager.h"

#include <initializer_list>

#include "game/hud/LocalizedText.h"
#include "game/store/SceneReferences.h"

namespace game {
namespace {
// Makes a list only when the string has none, and never shortens one it has.
void SetArguments(engine::LocalizedString& text, std::initializer_list<engine::TextArgument> arguments) {
  // Asked before Arguments() is called, so that it tells the state on entry.
  bool made = !text.HasArguments();
  std::vector<engine::TextArgument>& list = text.Arguments();
  // Given one argument, a list of three keeps its slots 1 and 2; given two, a list of one grows,
  // and the empty text is overwritten below.
  if (made || list.size() < arguments.size()) list.resize(arguments.size(), engine::TextArgument(""));
  size_t slot = 0;
  for (const engine::TextArgument& argument : arguments) list[slot++] = argument;
  // Refreshed once after all slots are set, so no wording mixes a new first argument with an old
  // second one.
  text.Refresh();
}
}  // namespace

LocalizationStringManager& LocalizationStringManager::Get() { return *SceneReferences::Get().localizedStringManager; }

void LocalizationStringManager::UpdateArgument(engine::LocalizedString& text, engine::TextArgument argument) {
  SetArguments(text, {std::move(argument)});
}

void LocalizationStringManager::UpdateArgument(engine::LocalizedString& text, engine::TextArgument first,
                                               engine::TextArgument second) {
  SetArguments(text, {std::move(first), std::move(second)});
}

void LocalizationStringManager::UpdateArgument(LocalizedText& text, engine::TextArgument argument) {
  SetArguments(text.stringReference, {std::move(argument)});
  // A label listens to its string only while enabled, so it is told directly and a disabled one is
  // rewritten too.
  text.RefreshString();
}

void LocalizationStringManager::UpdateArgument(LocalizedText& text, engine::TextArgument first,
                                               engine::TextArgument second) {
  SetArguments(text.stringReference, {std::move(first), std::move(second)});
  text.RefreshString();
}

}  // namespace game
