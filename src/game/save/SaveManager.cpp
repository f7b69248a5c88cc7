#include "game/save/SaveManager.h"

#include "game/save/SaveRecords.h"
#include "game/settings/SettingManager.h"
#include "game/store/SceneReferences.h"

namespace game {

void SaveManager::SaveSetting(const SettingSaveData& data) const { records::Write(kSettingsKey, data); }

void SaveManager::LoadSetting() const {
  if (SettingManager* settings = SceneReferences::Get().settingManager.TryGet())
    settings->LoadSetting(records::Read<SettingSaveData>(kSettingsKey));
}

void SaveManager::SaveTutorialData() const { records::Write(kTutorialsKey, tutorialSaveData); }

void SaveManager::LoadTutorialInfo() {
  tutorialSaveData = records::Read<TutorialSaveData>(kTutorialsKey).value_or(TutorialSaveData{});
}

// The loads whose records exist so far, in the order of the game's load.
void SaveManager::FirstFrame() {
  LoadSetting();
  LoadTutorialInfo();
}

}  // namespace game
