/*
 * Turns a tap on the offered cash or card into a payment at the counter. Frame looks for the tap,
 * and SendMethod tells the customer first, then passes the payment to the counter and moves the
 * object there. Taps count only while checkingOut is set, and a successful one clears it, so the
 * same offer is not sent twice.
 */
#include "game/checkout/MoneyReceiveMethod.h"

#include "engine/async/Tween.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/checkout/CashierTable.h"
#include "game/customers/CustomerFSM.h"
#include "game/player/InputManager.h"
#include "game/store/SceneReferences.h"

namespace game {
namespace {
CashierTable& Counter() { return *SceneReferences::Get().cashierTable; }

bool TouchHits(const engine::Node& object, const engine::Touch& touch) {
  InputManager* input = InputManager::instance.TryGet();
  engine::Camera* camera = engine::Camera::Main();
  if (!camera || (input && !input->IsTouchOnWorld(touch))) return false;
  auto solid = engine::QueryFilter::Layers(CounterTapLayers(), engine::QueryTriggers::Ignore);
  auto hit =
      engine::physics::Get().Raycast(camera->ScreenPointToRay(touch.position), MoneyReceiveMethod::kTapReach, solid);
  // Only the first thing the ray meets counts, so a solid object in front of the money blocks the
  // tap.
  return hit && hit->collider && &hit->collider->GetNode() == &object;
}
}  // namespace

void MoneyReceiveMethod::Frame() {
  // The time does not run either while a cashier is hired.
  if (Counter().haveCashierNPC) return;
  elapsedTime += GetWorld().GetTime().deltaTime;
  if (elapsedTime <= kReadySeconds || !checkingOut) return;
  for (const engine::Touch& touch : engine::input::Get().Touches()) {
    if (!TouchHits(GetNode(), touch)) continue;
    SendMethod();
    checkingOut = false;
    return;
  }
}

void MoneyReceiveMethod::SendMethod() {
  if (CustomerFSM* customer = npc.TryGet()) customer->OnGetMoney();
}

void MoneyReceiveMethod::Outline(bool on) const {
  for (const engine::Ref<engine::Outline>& ref : outlines)
    if (engine::Outline* o = ref.TryGet()) o->SetEnabled(on);
}

void CashReceiveMethod::SendMethod() {
  MoneyReceiveMethod::SendMethod();
  // If the object is inactive once the customer has been told, no payment reaches the counter.
  if (!GetNode().ActiveInHierarchy()) return;
  CashierTable& counter = Counter();
  counter.ReceiveCash(money);
  // Detached before the flight, so a moving parent no longer carries it along.
  GetTransform().SetParent(nullptr, true);
  engine::tween::Move(GetTransform(), counter.cashSpawnPos->Position(), kToCounterSeconds).OnComplete([this] {
    GetNode().SetActive(false);
  });
  Outline(false);
}

void CardReceiveMethod::SendMethod() {
  MoneyReceiveMethod::SendMethod();
  if (!GetNode().ActiveInHierarchy()) return;
  CashierTable& counter = Counter();
  counter.ReceiveCard();
  GetTransform().SetParent(nullptr, true);
  // Unlike the cash, the card stays active after its flight and also takes on the spot's rotation.
  engine::Transform& spot = *counter.cardPos;
  engine::tween::Move(GetTransform(), spot.Position(), kToCounterSeconds);
  engine::tween::RotateQuaternion(GetTransform(), spot.Rotation(), kToCounterSeconds);
  Outline(false);
}

}  // namespace game
