#pragma once
// Saving and loading of the game's progress. Here so far: the settings and the
// tutorial record; the other records come with the save and load of the game.

#include "engine/scene/World.h"
#include "game/settings/SettingSaveData.h"

namespace game {

// The one-time tips of the interaction buttons "Place" and "Set Price" have been shown.
struct TutorialSaveData {
  bool place = false;
  bool setPrice = false;
};
BOOST_DESCRIBE_STRUCT(TutorialSaveData, (), (place, setPrice))

class SaveManager : public engine::Component {
 public:
  static constexpr const char* kSettingsKey = "Settings";
  static constexpr const char* kTutorialsKey = "Tutorials";

  // The live tutorial flags, changed in place before SaveTutorialData.
  TutorialSaveData tutorialSaveData;

  void SaveSetting(const SettingSaveData& data) const;
  // Hands the saved settings, or none, to the settings panel, which applies them or its defaults.
  void LoadSetting() const;
  void SaveTutorialData() const;
  void LoadTutorialInfo();

 protected:
  void FirstFrame() override;

  ENGINE_CLASS(SaveManager, engine::Component, (SaveTutorialData), (), ())
};

}  // namespace game
