/*
 * Moves a unit of goods with tweens, outlines its model and lets a tap at the counter scan it. The
 * jumps act on the item's own transform and the lift on graphic, each with its own tween handle.
 * While checkingOut is set, Frame turns each touch into a ray and asks the counter to check the
 * item out when that ray meets its collider first.
 */
#include "game/inventory/Item.h"

#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "game/checkout/CashierTable.h"
#include "game/inventory/Container.h"
#include "game/sound/AudioManager.h"

namespace game {
namespace {
constexpr float kJumpSeconds = 0.5f;
constexpr float kPlaceJumpPower = 0.3f;
constexpr float kTableJumpPower = 3;
constexpr float kLiftHeight = 0.3f;
constexpr float kLiftSeconds = 0.25f;
// The outline colours a highlight may ask for, by index.
constexpr engine::Color kOutlineColors[] = {engine::Color::Hex(0xFFFFFF), engine::Color::Hex(0xEE7B5B),
                                            engine::Color::Hex(0x3FD2C7)};
}  // namespace

// ItemArea calls this after parenting the item to its slot, because the jump target is local to
// that slot.
void Item::OnDisplace(ItemArea& itemArea, Container* itemContainer, engine::Vec3 targetPosOffset) {
  area = itemArea;
  container = itemContainer;
  OnMove(targetPosOffset);
}

void Item::OnMove(engine::Vec3 targetPos) {
  if (AudioManager* audio = AudioManager::Find()) audio->PlayOneShot(audio->itemPlaceSound, GetTransform().Position());
  moveX = engine::tween::LocalJump(GetTransform(), targetPos, kPlaceJumpPower, 1, kJumpSeconds);
}

void Item::MoveTable(engine::Vec3 targetPos) {
  moveZ = engine::tween::LocalJump(GetTransform(), targetPos, kTableJumpPower, 1, kJumpSeconds);
}

void Item::MoveVisual() {
  engine::Transform& model = *graphic;
  // Rise, pause and descent take 0.25 seconds each, 0.75 in all, and the model ends at local
  // height 0.
  moveY = engine::tween::Sequence(this)
              .Append(engine::tween::LocalMoveY(model, kLiftHeight, kLiftSeconds))
              .AppendInterval(kLiftSeconds)
              .Append(engine::tween::LocalMoveY(model, 0, kLiftSeconds));
}

void Item::StopMove() {
  for (engine::Tween* tween : {&moveX, &moveZ, &moveY})
    if (tween->IsActive()) tween->Kill();
}

// Every part of the model goes, so that a carried box draws its goods over the world.
void Item::SetLayer(int layer) {
  if (engine::Transform* model = graphic.TryGet())
    model->GetNode().Walk([layer](engine::Node& n) { n.SetLayer(layer); });
}

void Item::SetActiveObj(iTemState state) {
  engine::Animator* animator = shift.TryGet();
  // A state of none keeps the pose as it is, as does an item without an animator.
  if (!animator || state == iTemState::none) return;
  animator->Play(state == iTemState::notfolded ? "Open" : "Fold");
}

void Item::OnRemove() {
  if (ItemArea* itemArea = area.TryGet()) itemArea->RemoveItem(*this);
}

void Item::SetOutline(bool on, int colorIndex) {
  engine::Transform* model = graphic.TryGet();
  if (!model) return;
  auto apply = [&](engine::Node& node) {
    if (auto* outline = node.GetComponent<engine::Outline>()) {
      outline->SetEnabled(on);
      // The index is clamped to the three colours: -1 gives the first and 7 the last.
      outline->SetColor(kOutlineColors[std::clamp(colorIndex, 0, 2)]);
    }
  };
  // The outline may sit on the model itself or on its first child, so both are tried; deeper parts
  // are not searched.
  apply(model->GetNode());
  if (model->ChildCount() > 0) apply(model->Child(0)->GetNode());
}

// Scanning at the counter: a touch on the item asks the counter to scan it.
void Item::Frame() {
  if (!checkingOut) return;
  CashierTable* table = cashierTable.TryGet();
  engine::Camera* camera = engine::Camera::Main();
  if (!table || table->haveCashierNPC || !camera) return;
  for (const engine::Touch& touch : engine::input::Get().Touches()) {
    if (!TouchScans(camera->ScreenPointToRay(touch.position))) continue;
    // A refusal leaves checkingOut set, so the other touches and later frames can try again.
    if (table->CheckOutItem(*this)) {
      checkingOut = false;
      return;
    }
  }
}

bool Item::TouchScans(const engine::Ray& ray) const {
  // Trigger volumes (the placing areas over the floor) would catch the tap before the item.
  auto solid = engine::QueryFilter::Layers(CounterTapLayers(), engine::QueryTriggers::Ignore);
  auto hit = engine::physics::Get().Raycast(ray, kTapReach, solid);
  // Another solid collider in front of the item takes the tap, since only the first hit of the ray
  // counts.
  return hit && itemCollider && hit->collider == itemCollider;
}

}  // namespace game
