#pragma once
// The user record, which survives scene changes: the language, the chosen floor
// and wall finishes and which of them are unlocked, and the developer's payment flag.

#include <vector>

#include "game/finishes/DataCustomize.h"
#include "game/store/Singleton.h"

namespace game {

// One flag per wall and per floor finish, in catalogue order: true when unlocked.
struct Unlock {
  std::vector<bool> unlockWalls;
  std::vector<bool> unlockfloors;
};
BOOST_DESCRIBE_STRUCT(Unlock, (), (unlockWalls, unlockfloors))

struct DataUser {
  int indexLanguage = 0;
  int idfloor = 0;
  int idwall = 0;
  // The checkout accepts any payment (a developer's switch).
  bool cheatpay = false;
  Unlock dataUnlock;
};
BOOST_DESCRIBE_STRUCT(DataUser, (), (indexLanguage, idfloor, idwall, cheatpay, dataUnlock))

class DataManager : public Singleton<DataManager> {
 public:
  static constexpr const char* kKey = "DataUser";

  // The finishes in display order.
  std::vector<engine::Ref<DataCustomize>> dataFloor;
  std::vector<engine::Ref<DataCustomize>> dataWalls;
  // The live record: the scene's new-user record until a stored one replaces it.
  DataUser data;

  // Writes the record (no flush: it is committed with the frame or on pause and quit).
  void SaveData() const;

  // The developer flag of the scene's record; off without one.
  static bool CheatPay() {
    DataManager* manager = TryInstance();
    return manager && manager->data.cheatpay;
  }

 protected:
  void Created() override;
  void Paused(bool paused) override;
  void Quitting() override;

 private:
  // A stored choice or unlock list that does not fit the finishes falls back to the
  // first finish, or is padded with the new-user record's flags.
  void FitFinishes(const DataUser& newUser);

  ENGINE_CLASS(DataManager, Singleton<DataManager>, (dataFloor, dataWalls, data, SaveData), (), ())
};

}  // namespace game
