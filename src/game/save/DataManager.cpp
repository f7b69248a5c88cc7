/*
 * Loads the user record when the object is created, fits it to the finishes and languages at hand,
 * and writes it back as JSON on pause and quit.
 */
#include "game/save/DataManager.h"

#include "engine/device/Device.h"
#include "engine/locale/Localization.h"
#include "game/save/SaveRecords.h"

namespace game {
namespace {
// Only grows the list: two stored flags and four finishes take flags 2 and 3 from the new user, or
// false past the end of that list.
void FitList(std::vector<bool>& list, const std::vector<bool>& newUser, size_t count) {
  for (size_t i = list.size(); i < count; ++i) list.push_back(i < newUser.size() && newUser[i]);
}

void FitChoice(int& id, size_t count) {
  if (id < 0 || static_cast<size_t>(id) >= count) id = 0;
}
}  // namespace

void DataManager::Created() {
  Singleton<DataManager>::Created();
  // An instance that is not the registered one stops here, before it reads or rewrites the stored
  // record.
  if (!IsRegisteredInstance()) return;
  engine::device::Get().SetKeepAwake(true);
  if (!GetNode().Parent()) GetWorld().DontDestroyOnLoad(GetNode());
  // Copied before the stored record replaces data, because the fallbacks below need the scene's
  // own values.
  DataUser newUser = data;
  if (std::optional<DataUser> stored = records::Read<DataUser>(kKey)) {
    data = *stored;
    engine::JsonContext context;
    engine::prefs::SetString(kKey, engine::field::WriteMembers(data, context).Dump());
  }
  FitFinishes(newUser);
  // A language this build does not have falls back to the new user's.
  if (!engine::localization::Select(data.indexLanguage)) {
    data.indexLanguage = newUser.indexLanguage;
    engine::localization::Select(data.indexLanguage);
  }
}

void DataManager::FitFinishes(const DataUser& newUser) {
  FitList(data.dataUnlock.unlockfloors, newUser.dataUnlock.unlockfloors, dataFloor.size());
  FitList(data.dataUnlock.unlockWalls, newUser.dataUnlock.unlockWalls, dataWalls.size());
  FitChoice(data.idfloor, dataFloor.size());
  FitChoice(data.idwall, dataWalls.size());
}

void DataManager::SaveData() const {
  engine::JsonContext context;
  engine::prefs::SetString(kKey, engine::field::WriteMembers(data, context).Dump());
}

void DataManager::Paused(bool paused) {
  if (paused) SaveData();
}

void DataManager::Quitting() { SaveData(); }

}  // namespace game
