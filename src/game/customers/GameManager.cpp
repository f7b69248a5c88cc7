/*
 * Keeps the store filled with customers and times the cashier's shift. Each frame counts down to
 * the next spawn, and SpawnNpc adds to the shared customers list until the cap is reached;
 * customers are taken off it through RemoveCustomer. The cashier runs on two routines whose
 * handles are kept, one counting down the shift and one waiting for a checkout to finish before
 * hiding the cashier. A further routine, started on the first frame, opens the session.
 */
#include "game/customers/GameManager.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "game/analytics/TrackerManager.h"
#include "game/checkout/CashierNPC.h"
#include "game/checkout/CashierTable.h"
#include "game/customers/CustomerFSM.h"
#include "game/day/DaySumaryPanel.h"
#include "game/day/DaynightManager.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/Notification.h"
#include "game/hud/RateBox.h"
#include "game/hud/UIManager.h"
#include "game/session/DaysAndSessionsCounter.h"
#include "game/session/LoadingPanel.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game {
namespace {
constexpr float kSessionTrackingDelay = 0.5f;
constexpr const char* kHireHint = "Open Computer > Manage > Services to hire a Cashier!";

StoreDatabase& Store() { return *SceneReferences::Get().storeDatabase; }
}  // namespace

void GameManager::FirstFrame() { engine::StartRoutine(*this, IE_Session()); }

void GameManager::Frame() {
  const engine::Input& input = engine::input::Get();
  // The key skips the wait, the opening hours and autoSpawn, but SpawnNpc still applies its own
  // limits.
  if (input.HasKeyboard() && input.GetKeyDown(engine::Key::R)) SpawnNpc();
  interval -= GetWorld().GetTime().deltaTime;
  DaynightManager* clock = SceneReferences::Get().daynightManager.TryGet();
  // A refused attempt leaves the interval at or below zero, so it is repeated every frame until a
  // spawn succeeds and draws a new wait.
  if (interval <= 0 && autoSpawn && clock && DaynightManager::IsOpeningHour(clock->hours)) SpawnNpc();
}

int GameManager::CustomerCap() const {
  int sections = static_cast<int>(Store().sectionsUnlocked.size());
  // The division drops the remainder: 5 sections give 2 extra customers and a cap of 7. From 8
  // sections on the cap stays at 9.
  return std::min(sections / 2, kMaxExtraCustomers) + kBaseCustomerCap;
}

void GameManager::SpawnNpc() {
  if (Store().displayedItems.empty() || static_cast<int>(customers.size()) >= CustomerCap()) return;
  if (npcSpawnPoses.empty() || npcPrefab.empty()) return;
  engine::Random& random = engine::Random::Shared();
  // The list's size is passed as the upper bound, so this relies on Range leaving that bound out.
  const engine::Transform& at =
      *npcSpawnPoses[static_cast<size_t>(random.Range(0, static_cast<int>(npcSpawnPoses.size())))];
  const CustomerFSM& model = *npcPrefab[static_cast<size_t>(random.Range(0, static_cast<int>(npcPrefab.size())))];
  customers.emplace_back(GetWorld().Instantiate(model, at.Position(), at.Rotation()));
  interval = random.Range(kMinSpawnWait, kMaxSpawnWait);
}

// Does nothing when the customer is not on the list.
void GameManager::RemoveCustomer(CustomerFSM& customer) { std::erase(customers, engine::Ref<CustomerFSM>(customer)); }

// The start of a session: its analytics, then, once the game is open, the day's report starts counting;
// from the second session on the rate-us dialog is offered.
engine::Routine GameManager::IE_Session() {
  if (TrackerManager* tracker = TrackerManager::instance.TryGet()) tracker->TrackSessionStart();
  co_await engine::WaitUntil{[] {
    LoadingPanel* loading = SceneReferences::Get().loadingPanel.TryGet();
    // A scene without a loading panel counts as loaded, so the session still starts.
    return !loading || loading->loaded;
  }};
  co_await engine::WaitSeconds{kSessionTrackingDelay};
  if (DaySumaryPanel* report = SceneReferences::Get().daySumaryPanel.TryGet()) report->StartTracking();
  DaysAndSessionsCounter* counter = DaysAndSessionsCounter::instance.TryGet();
  UIManager* hud = SceneReferences::Get().uiManager.TryGet();
  RateBox* rating = hud ? hud->rateBox.TryGet() : nullptr;
  if (!counter || counter->sessions < 2 || !rating) co_return;
  rating->OpenRateBox();
  engine::Ref<RateBox> shown(rating);
  // The reference is tested each time, so the wait also ends if the dialog is destroyed.
  co_await engine::WaitWhile{[shown] { return shown && shown->panel && shown->panel->GetNode().ActiveInHierarchy(); }};
}

void GameManager::EnableCashierNPC() {
  cashierNpc->GetNode().SetActive(true);
  // Both routines are stopped before a new one starts: a second hire gets the full 300 seconds
  // again, and a dismissal still pending cannot hide the cashier just hired.
  timeoutCashierNpcCor.Stop();
  disableCashierNpcCor.Stop();
  timeoutCashierNpcCor = engine::StartRoutine(*this, IE_CashierWorkingTime());
}

engine::Routine GameManager::IE_CashierWorkingTime() {
  float remaining = kCashierWorkingSeconds;
  while (remaining > 0) {
    co_await engine::NextFrame{};
    remaining -= GetWorld().GetTime().deltaTime;
    // The last frame can overshoot the end of the shift, so the text is held at 0.
    if (engine::Text* head = cashierNpc->headText.TryGet())
      head->SetText("Working (" + engine::format::Fixed(std::max(remaining, 0.0f), 0) + "s left)");
  }
  DisableCashierNPC();
}

void GameManager::DisableCashierNPC() {
  // The countdown ends here, so its label does not change while a checkout is being finished.
  timeoutCashierNpcCor.Stop();
  // A dismissal already waiting is left to do its work, so the notification is not shown twice.
  if (!disableCashierNpcCor) disableCashierNpcCor = engine::StartRoutine(*this, IE_DisableCashier());
}

// A checkout in progress is finished first.
engine::Routine GameManager::IE_DisableCashier() {
  co_await engine::WaitWhile{[] {
    CashierTable* counter = SceneReferences::Get().cashierTable.TryGet();
    return counter && counter->exchangeMoneyPhase;
  }};
  cashierNpc->GetNode().SetActive(false);
  // Cleared so that the test in DisableCashierNPC lets the next dismissal through.
  disableCashierNpcCor = {};
  UIManager* hud = SceneReferences::Get().uiManager.TryGet();
  if (engine::Text* timer = hud ? hud->hireCashierTimer.TryGet() : nullptr) timer->SetText(kHireHint);
  Notification::Show(LocalizationStringManager::Get().cashierWorkingTimeout, Notification::kSuccess);
}

}  // namespace game
