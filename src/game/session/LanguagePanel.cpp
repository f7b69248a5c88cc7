/*
 * Changes the language in a routine that first waits for the localisation; the loading flag turns
 * further picks away until the routine has finished.
 */
#include "game/session/LanguagePanel.h"

#include "engine/locale/Localization.h"
#include "game/save/DataManager.h"
#include "game/tutorials/ControlsTutorial.h"

namespace game {

void LanguagePanel::SetLanguage(int index) {
  if (loading) return;
  loading = true;
  engine::StartRoutine(*this, IE_SetLanguage(index));
}

// An index that names no language leaves the choice as it was.
engine::Routine LanguagePanel::IE_SetLanguage(int index) {
  co_await engine::WaitUntil{[] { return engine::localization::IsReady(); }};
  if (engine::localization::Select(index))
    if (DataManager* user = DataManager::TryInstance()) user->data.indexLanguage = index;
  // Cleared after a refused index too, or the panel would ignore the picks that follow.
  loading = false;
}

void LanguagePanel::Close() {
  GetNode().SetActive(false);
  if (ControlsTutorial* intro = ControlsTutorial::TryInstance()) intro->Welcome();
}

}  // namespace game
