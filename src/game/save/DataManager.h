#pragma once
// The holder of the user record, which survives scene changes. Here so far: the
// record and the developer's accept-any-payment switch that the checkout reads;
// the record's load and save come with the game's save.

#include "game/store/Singleton.h"

namespace game {

// The user record: language, floor and wall finishes and the developer flag.
struct DataUser {
  int indexLanguage = 0;
  int idfloor = 0;
  int idwall = 0;
  // The checkout accepts any payment.
  bool cheatpay = false;
};
BOOST_DESCRIBE_STRUCT(DataUser, (), (indexLanguage, idfloor, idwall, cheatpay))

class DataManager : public Singleton<DataManager> {
 public:
  DataUser data;

  // The developer flag of the scene's record; off without one.
  static bool CheatPay() {
    DataManager* manager = TryInstance();
    return manager && manager->data.cheatpay;
  }

  ENGINE_CLASS(DataManager, Singleton<DataManager>, (data), (), ())
};

}  // namespace game
