#pragma once
// Saving and loading of the game's progress: whether this start is the first, the
// whole load in a fixed order on the first frame, the world every few seconds of
// real time and on pause and focus loss, and one save for each kind of progress.

#include <vector>

#include "engine/async/Routine.h"
#include "engine/scene/World.h"
#include "game/save/WorldSaveData.h"
#include "game/settings/SettingSaveData.h"
#include "game/store/LicenseSO.h"
#include "game/store/SectionSO.h"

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

  static constexpr const char* kFirstSessionKey = "FirstSession";
  static constexpr const char* kMoneyKey = "Money";
  static constexpr const char* kEnergyKey = "Energy";
  static constexpr const char* kLevelKey = "StoreLevel";
  static constexpr const char* kExpKey = "Exp";
  static constexpr const char* kStoreNameKey = "StoreName";
  static constexpr const char* kDayKey = "Day";
  static constexpr const char* kObjectiveIndexKey = "ObjectiveIndex";
  static constexpr const char* kObjectiveProgressKey = "ObjectiveProgress";
  // A later session resumes the objective chain this long after the load.
  static constexpr float kObjectiveLoadDelay = 0.1f;
  // What the clock label reads when the day is loaded.
  static constexpr const char* kFirstClockText = "07:00";
  static constexpr const char* kSetPricedSuffix = "_SetPriced";
  static constexpr const char* kWorldKey = "WorldSaveData";
  // The store's name until the player gives it one.
  static constexpr const char* kDefaultStoreName = "商店";

  // The live tutorial flags, changed in place before SaveTutorialData.
  TutorialSaveData tutorialSaveData;
  // This start is the first after installation.
  bool isFirstSession = false;
  // Seconds of real time between two saves of the world, and since the last one.
  float worldSaveInterval = 5;
  float worldSaveTimer = 0;
  // The load has finished: from now on the world is saved.
  bool worldDataLoaded = false;

  // Writes cash and energy, once they have been loaded in this session.
  void SaveCurrency(float money, int energy) const;
  void LoadCurrency();
  void SaveStoreLevel(int level, int exp) const;
  void LoadStoreLevel() const;
  void SaveStoreName(const std::string& name) const;
  void LoadStoreName() const;
  // A product's price, stored as it is, and that the player has set it.
  void SaveItemPrice(const ItemSO& item) const;
  // The saved price, 0.8 of the package price until the player has set one, rounded to cents.
  void LoadItem(ItemSO& item) const;
  void SaveLicense(const LicenseSO& license) const;
  void LoadLicense() const;
  void SaveSection(const SectionSO& section) const;
  void LoadSection() const;
  void SaveDay() const;
  void LoadDay() const;
  void SaveObjective(int index, int progress) const;
  // Hands the saved place in the objective chain to the objective manager.
  void LoadObjective() const;

  // Writes the world record, with cash and energy; nothing before the load has finished.
  void SaveWorld();
  void LoadWorld();
  std::vector<ContainerSaveData> SaveContainers() const;
  std::vector<ItemBoxSaveData> SaveItemBoxes() const;
  // Each returns how many saved entries did not fit the catalogue and were skipped.
  int LoadContainer(std::vector<ContainerSaveData>& list) const;
  int LoadItemBoxes(const std::vector<ItemBoxSaveData>& list) const;

  void SaveSetting(const SettingSaveData& data) const;
  // Hands the saved settings, or none, to the settings panel, which applies them or its defaults.
  void LoadSetting() const;
  void SaveTutorialData() const;
  void LoadTutorialInfo();

 protected:
  void Created() override;
  void FirstFrame() override;
  void Frame() override;
  void Paused(bool paused) override;
  void FocusChanged(bool focused) override;

 private:
  engine::Routine IE_LoadObjective();

  bool currencyLoaded_ = false;

  ENGINE_CLASS(SaveManager, engine::Component,
               (isFirstSession, worldSaveInterval, worldSaveTimer, worldDataLoaded, SaveTutorialData, SaveWorld,
                LoadCurrency),
               (), ())
};

}  // namespace game
