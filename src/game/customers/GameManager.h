#pragma once
// The customers' manager: it spawns customers while the store is open and goods
// are on display, keeps the list of those in the store, hires and dismisses the
// cashier, and runs the session's start (analytics, the day report's tracking).

#include <vector>

#include "engine/async/Routine.h"
#include "engine/scene/World.h"

namespace game {

class CashierNPC;
class CustomerFSM;

class GameManager : public engine::Component {
 public:
  // Seconds of game time between two spawns, drawn anew after each.
  static constexpr float kMinSpawnWait = 5, kMaxSpawnWait = 15;
  static constexpr int kBaseCustomerCap = 5, kMaxExtraCustomers = 4;
  // Seconds the hired cashier works.
  static constexpr float kCashierWorkingSeconds = 300;

  std::vector<engine::Ref<engine::Transform>> npcSpawnPoses;
  std::vector<engine::Ref<CustomerFSM>> npcPrefab;
  engine::Ref<CashierNPC> cashierNpc;
  // In the store now, in spawn order.
  std::vector<engine::Ref<CustomerFSM>> customers;
  // Seconds until the next spawn attempt.
  float interval = 0;
  // The store is open: customers spawn and the clock runs.
  bool autoSpawn = false;
  engine::RoutineHandle disableCashierNpcCor, timeoutCashierNpcCor;

  // One spawn attempt: refused when nothing is on display or the store is full.
  void SpawnNpc();
  void RemoveCustomer(CustomerFSM& customer);
  void ToggleAutoSpawn() { autoSpawn = !autoSpawn; }
  // At most min(sections / 2, 4) + 5 customers are in the store at once.
  int CustomerCap() const;
  // Hires the cashier for its working time, or gives it a fresh one.
  void EnableCashierNPC();
  // Dismisses the cashier once the checkout in progress is done.
  void DisableCashierNPC();

 protected:
  void FirstFrame() override;
  void Frame() override;

 private:
  engine::Routine IE_Session();
  engine::Routine IE_CashierWorkingTime();
  engine::Routine IE_DisableCashier();

  ENGINE_CLASS(GameManager, engine::Component,
               (npcSpawnPoses, npcPrefab, cashierNpc, customers, interval, autoSpawn, SpawnNpc, ToggleAutoSpawn,
                EnableCashierNPC, DisableCashierNPC),
               (), ())
};

}  // namespace game
