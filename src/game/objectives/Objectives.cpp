/*
 * Decides when each regular objective is done. Counted kinds take their count from the manager,
 * raise it on an event and write it back; the others wait for a store level or a single event.
 * Completion unsubscribes before it raises objectiveComplete, because that raise makes the manager
 * start the next objective straight away.
 */
#include "game/objectives/Objectives.h"

#include "game/checkout/CashierTable.h"
#include "game/delivery/Deliverer.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/objectives/ObjectiveManager.h"
#include "game/session/GlobalEvent.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game {
namespace {
StoreDatabase& Store() { return *SceneReferences::Get().storeDatabase; }
}  // namespace

// A saved count at or above the target (a target lowered between versions) completes at once.
void CountedObjective::OnStartObjective() {
  Objective::OnStartObjective();
  Count() = Manager().currentProgress;
  ShowCount();
  Listen(true);
  if (Count() >= Target()) OnCompleteObjective();
}

void CountedObjective::OnCompleteObjective() {
  Listen(false);
  Objective::OnCompleteObjective();
}

void CountedObjective::ShowCount() {
  LocalizationStringManager::UpdateArgument(objectiveDescriptionString, Count(), Target());
}

void CountedObjective::Step() {
  ++Count();
  ShowCount();
  // Saved before completing, as completion resets the manager's progress and loads the next
  // objective. In the reverse order the finished count would be stored as the next objective's
  // progress.
  Manager().UpdateProgress(Count());
  if (Count() >= Target()) OnCompleteObjective();
}

void CheckoutProcess::Listen(bool on) {
  CashierTable* counter = SceneReferences::Get().cashierTable.TryGet();
  if (!counter) return;
  auto handler = engine::Bind<&CheckoutProcess::Step>(this);
  // Removed before it is added, so a repeated start cannot count one payment twice.
  counter->paymentSuccess.Remove(handler);
  if (on) counter->paymentSuccess.Add(handler);
}

void OrderObjective::Listen(bool on) {
  Deliverer* deliverer = SceneReferences::Get().deliverer.TryGet();
  if (!deliverer) return;
  auto handler = engine::Bind<&OrderObjective::Delivered>(this);
  deliverer->delivered.Remove(handler);
  if (on) deliverer->delivered.Add(handler);
}

void OrderObjective::Delivered(ItemType type) {
  if (type == Counted()) Step();
}

void ReachStoreLevelObjective::OnStartObjective() {
  Objective::OnStartObjective();
  LocalizationStringManager::UpdateArgument(objectiveDescriptionString, requiredStoreLevel);
  Store().onLevelUpdate.Add(engine::Bind<&ReachStoreLevelObjective::LevelUpdated>(this));
  // A level already reached completes after a second, not at once. The handler is active
  // meanwhile, so a level update may finish the objective first.
  if (Store().storeLevel >= requiredStoreLevel) wait_ = engine::StartRoutine(*this, IE_CompleteSoon());
}

engine::Routine ReachStoreLevelObjective::IE_CompleteSoon() {
  co_await engine::WaitSeconds{kReachedDelay};
  // The handle is cleared first because OnCompleteObjective stops wait_, which would otherwise be
  // the routine now running.
  wait_ = {};
  OnCompleteObjective();
}

void ReachStoreLevelObjective::LevelUpdated(int level, int) {
  // Compares with at least, so a jump from level 2 to 4 also satisfies a required 3.
  if (level >= requiredStoreLevel) OnCompleteObjective();
}

void ReachStoreLevelObjective::OnCompleteObjective() {
  wait_.Stop();
  Store().onLevelUpdate.Remove(engine::Bind<&ReachStoreLevelObjective::LevelUpdated>(this));
  Objective::OnCompleteObjective();
}

void EventObjective::OnStartObjective() {
  Objective::OnStartObjective();
  // Goes straight to the base version, since there is no subscription to remove yet.
  if (AlreadyDone()) return Objective::OnCompleteObjective();
  Trigger().Add(engine::Bind<&EventObjective::Happened>(this));
}

void EventObjective::OnCompleteObjective() {
  Trigger().Remove(engine::Bind<&EventObjective::Happened>(this));
  Objective::OnCompleteObjective();
}

engine::Event<>& BuyLicense::Trigger() { return Store().onLicenseUnlock; }
// With 5 of 5 licences owned, no further unlock could complete the objective, so it counts as
// done.
bool BuyLicense::AlreadyDone() const { return Store().licenses.size() >= Store().allLicensesData.size(); }
engine::Event<>& BuySection::Trigger() { return Store().onSectionUnlock; }
bool BuySection::AlreadyDone() const { return Store().sectionsUnlocked.size() >= Store().allSections.size(); }
engine::Event<>& UseGarbageCollection::Trigger() {
  return SceneReferences::Get().globalEvent->onUsingGarbageCollection;
}
engine::Event<>& UseHireCashier::Trigger() { return SceneReferences::Get().globalEvent->onUsingHireCashier; }

}  // namespace game
