/*
 * Moves the player's progress between the preference store and the live scene objects. Plain
 * values have a key each, while settings and tutorial flags are stored as JSON records. Created
 * settles whether this is the first session, then FirstFrame runs the loads in a fixed order,
 * pushing values into the store database, the HUD and the managers. Two flags, currencyLoaded_ and
 * worldDataLoaded, hold back saves until the matching load is done, so that starting values do not
 * overwrite stored ones.
 */
#include "game/save/SaveManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "game/day/DaynightManager.h"
#include "game/hud/UIManager.h"
#include "game/objectives/ObjectiveManager.h"
#include "game/save/SaveRecords.h"
#include "game/sections/Section.h"
#include "game/session/RemoteConfigControl.h"
#include "game/settings/SettingManager.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game {
namespace {
// A product without a saved price sells at this share of its package price.
constexpr float kDefaultPriceShare = 0.8f;
StoreDatabase& Store() { return *SceneReferences::Get().storeDatabase; }
void Flag(std::string_view key) {
  engine::prefs::SetInt(key, 1);
  engine::prefs::Save();
}
}  // namespace

void SaveManager::Created() {
  // Must be read before the flag is set, or no start would ever count as the first.
  isFirstSession = engine::prefs::GetInt(kFirstSessionKey) == 0;
  Flag(kFirstSessionKey);
}

void SaveManager::SaveSetting(const SettingSaveData& data) const { records::Write(kSettingsKey, data); }

void SaveManager::LoadSetting() const {
  if (SettingManager* settings = SceneReferences::Get().settingManager.TryGet())
    settings->LoadSetting(records::Read<SettingSaveData>(kSettingsKey));
}

void SaveManager::SaveTutorialData() const { records::Write(kTutorialsKey, tutorialSaveData); }

void SaveManager::LoadTutorialInfo() {
  tutorialSaveData = records::Read<TutorialSaveData>(kTutorialsKey).value_or(TutorialSaveData{});
}

void SaveManager::SaveCurrency(float money, int energy) const {
  // On a first session the currency may still be waiting for the remote settings after the rest
  // has loaded, and the periodic world save would otherwise store cash and energy that were never
  // loaded.
  if (!currencyLoaded_) return;
  engine::prefs::SetFloat(kMoneyKey, money);
  engine::prefs::SetInt(kEnergyKey, energy);
  engine::prefs::Save();
}

// Cash that is not a finite number, or energy below 0, was never saved by the game: the start's values stand.
void SaveManager::LoadCurrency() {
  // Dropping the subscription keeps a later fetch from running this load again and putting stored
  // cash over the current amount.
  if (RemoteConfigControl* config = RemoteConfigControl::instance.TryGet())
    config->OnFetchDone.Remove(engine::Bind<&SaveManager::LoadCurrency>(this));
  StoreDatabase& store = Store();
  auto startCash = static_cast<float>(RemoteConfigControl::StartCash());
  store.cash = engine::prefs::GetFloat(kMoneyKey, startCash);
  if (!std::isfinite(store.cash)) store.cash = startCash;
  store.energy = engine::prefs::GetInt(kEnergyKey, RemoteConfigControl::StartEnergy());
  if (store.energy < 0) store.energy = RemoteConfigControl::StartEnergy();
  // Opens SaveCurrency, now that both values in the store are the loaded ones.
  currencyLoaded_ = true;
  store.UpdateCurrency();
}

void SaveManager::SaveStoreLevel(int level, int exp) const {
  engine::prefs::SetInt(kLevelKey, level);
  engine::prefs::SetInt(kExpKey, exp);
  engine::prefs::Save();
}

void SaveManager::LoadStoreLevel() const {
  StoreDatabase& store = Store();
  // A stored level below 1 loads as 1 and negative experience as 0.
  store.storeLevel = std::max(engine::prefs::GetInt(kLevelKey, 1), 1);
  store.exp = std::max(engine::prefs::GetInt(kExpKey, 0), 0);
  if (UIManager* hud = SceneReferences::Get().uiManager.TryGet())
    hud->UpdateStoreLevel(store.storeLevel, static_cast<float>(store.exp), 0);
}

void SaveManager::SaveStoreName(const std::string& name) const {
  engine::prefs::SetString(kStoreNameKey, name);
  engine::prefs::Save();
}

void SaveManager::LoadStoreName() const {
  Store().UpdateStoreName(engine::prefs::GetString(kStoreNameKey, kDefaultStoreName), false);
}

// The price lies under the bare product name and the flag under the name plus suffix. Licences and
// sections also use their bare names as keys, so names must differ across all three kinds, and
// renaming an asset loses its saved state.
void SaveManager::SaveItemPrice(const ItemSO& item) const {
  engine::prefs::SetFloat(item.Name(), item.price);
  engine::prefs::SetInt(item.Name() + kSetPricedSuffix, 1);
  engine::prefs::Save();
}

void SaveManager::LoadItem(ItemSO& item) const {
  item.userSetPriced = engine::prefs::GetInt(item.Name() + kSetPricedSuffix) == 1;
  float stored = engine::prefs::GetFloat(item.Name(), 0);
  if (!std::isfinite(stored)) stored = 0;
  // A missing or non-finite price has become 0 by now, and 0 selects the default: a package price
  // of 4.99 gives 3.992, which is rounded to 3.99.
  if (stored == 0) stored = item.packagePrice * kDefaultPriceShare;
  item.price = engine::mathf::RoundHalfEven(stored, 2);
}

void SaveManager::SaveLicense(const LicenseSO& license) const { Flag(license.Name()); }

void SaveManager::LoadLicense() const {
  StoreDatabase& store = Store();
  // Appends in catalogue order without clearing the list first, so this belongs to the load and
  // should run once per session.
  for (const auto& license : store.allLicensesData)
    if (license && engine::prefs::GetInt(license->Name()) == 1) store.licenses.push_back(license);
}

void SaveManager::SaveSection(const SectionSO& section) const { Flag(section.sectionName); }

void SaveManager::LoadSection() const {
  StoreDatabase& store = Store();
  // A section that is gone from the scene or has no data is passed over; the others are both
  // opened and entered in the store's list.
  for (const auto& ref : store.allSections)
    if (Section* section = ref.TryGet(); section && section->sectionData)
      if (engine::prefs::GetInt(section->sectionData->sectionName) == 1) {
        section->OpenSection();
        store.sectionsUnlocked.push_back(section->sectionData);
      }
}

void SaveManager::SaveDay() const {
  // Without a clock nothing is written, and the day stored earlier stands.
  if (DaynightManager* clock = SceneReferences::Get().daynightManager.TryGet()) {
    engine::prefs::SetInt(kDayKey, clock->Days());
    engine::prefs::Save();
  }
}

// The session opens its first morning showing the saved day and 7:00.
void SaveManager::LoadDay() const {
  SceneReferences& refs = SceneReferences::Get();
  if (DaynightManager* clock = refs.daynightManager.TryGet()) clock->SetDays(engine::prefs::GetInt(kDayKey, 0));
  UIManager* hud = refs.uiManager.TryGet();
  if (!hud) return;
  // The label reads the stored day itself, so it is right even without a clock; day 3 shows as 03.
  if (engine::Text* day = hud->day.TryGet()) day->SetText(fmt::format("{:02}", engine::prefs::GetInt(kDayKey, 0)));
  if (engine::Text* time = hud->time.TryGet()) time->SetText(kFirstClockText);
}

void SaveManager::SaveObjective(int index, int progress) const {
  engine::prefs::SetInt(kObjectiveIndexKey, index);
  engine::prefs::SetInt(kObjectiveProgressKey, progress);
  engine::prefs::Save();
}

void SaveManager::LoadObjective() const {
  if (ObjectiveManager* objectives = SceneReferences::Get().objectiveManager.TryGet())
    objectives->LoadObjectiveSave(std::max(engine::prefs::GetInt(kObjectiveIndexKey), 0),
                                  std::max(engine::prefs::GetInt(kObjectiveProgressKey), 0));
}

engine::Routine SaveManager::IE_LoadObjective() {
  // The wait suspends the routine before it touches the objectives, so they load only after
  // FirstFrame has returned.
  co_await engine::WaitSeconds{kObjectiveLoadDelay};
  LoadObjective();
}

// A new game starts with the remote settings' cash and energy, once they are final.
void SaveManager::FirstFrame() {
  RemoteConfigControl* config = RemoteConfigControl::instance.TryGet();
  // Only a first session has no stored cash to rely on, so only it waits for the fetch; if the
  // fetch is already done, or there is no remote configuration, the load runs at once.
  if (isFirstSession && config && !config->fetchDone)
    config->OnFetchDone.Add(engine::Bind<&SaveManager::LoadCurrency>(this));
  else
    LoadCurrency();
  // Products are initialised before LoadWorld, which refills shelves and boxes from them.
  for (const auto& product : Store().allProductsData)
    if (product) product->Init();
  LoadSetting();
  LoadWorld();
  LoadLicense();
  LoadSection();
  LoadStoreLevel();
  LoadDay();
  LoadTutorialInfo();
  if (!isFirstSession) engine::StartRoutine(*this, IE_LoadObjective());
  LoadStoreName();
  // Set last, so that SaveWorld cannot write a half-restored scene over the stored world.
  worldDataLoaded = true;
}

}  // namespace game
