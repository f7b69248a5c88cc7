/*
 * Handles pointing at and using one object. Player calls OnPointed each frame the crosshair rests
 * on it; that call shows the hint and outlines, then looks for a use by key, button or touch, and
 * each route ends in OnTapped, which starts the cooldown and raises tapped. OnUpdate runs the
 * cooldown and tap clocks even when the object is not pointed at. Touches are followed by
 * fingerID, set when a touch begins on the object and put back to -1 when its hold ends or
 * pointing stops.
 */
#include "game/player/Interactable.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/hud/DynamicButton.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/UIManager.h"
#include "game/player/InputManager.h"
#include "game/props/StoreBoard.h"

namespace game {
namespace {
constexpr float kCooldown = 0.5f;
constexpr float kHoldToUse = 1;
constexpr float kTapSeconds = 0.2f;
// A held touch that moves for longer than this starts its hold again.
constexpr float kMovingHold = 0.13f;
// The joystick counts as at rest below this deflection.
constexpr float kJoystickRest = 0.1f;

DynamicButton* InteractionKey() {
  UIManager* hud = UIManager::TryInstance();
  return hud ? hud->interactionBtn.TryGet() : nullptr;
}

void ShowInteractionKey(bool shown) {
  if (DynamicButton* key = InteractionKey()) key->GetNode().SetActive(shown);
}

void ShowHold(float fill) {
  if (UIManager* hud = UIManager::TryInstance()) hud->SetHoldIndicator(fill);
}
}  // namespace

Interactable* Interactable::Of(const engine::RaycastHit& hit) {
  // The collider's own node wins, so one body can carry parts that are interactables of their own.
  if (engine::Collider* collider = hit.collider.TryGet())
    if (auto* interactable = collider->GetComponent<Interactable>()) return interactable;
  engine::Rigidbody* body = hit.rigidbody.TryGet();
  return body ? body->GetComponent<Interactable>() : nullptr;
}

void Interactable::OnPointed() {
  ShowHint();
  SetOutlines(true);
  ShowInteractionKey(true);
  // During the cooldown the hint and outlines still show, but no input is read and no hold
  // advances.
  if (tappedCooldown > 0) return;
  if (KeyOrButtonDown() && !holdRequired) return OnTapped();
  if (!KeyOrButtonHeld()) {
    ShowHold(holdDeltaTime);
    holdDeltaTime = 0;
  } else if (holdRequired) {
    holdDeltaTime += GetWorld().GetTime().deltaTime;
    ShowHold(holdDeltaTime);
    if (holdDeltaTime > kHoldToUse) OnTapped();
    return;
  }
  // Unless a touch hold is running the indicator is emptied, which also wipes what a released key
  // left there.
  if (!HandleTouches()) {
    holdDeltaTimeTouch = 0;
    ShowHold(0);
  }
}

bool Interactable::HandleTouches() {
  const InputManager* input = InputManager::instance.TryGet();
  float dt = GetWorld().GetTime().deltaTime;
  bool holding = false;
  for (const engine::Touch& touch : engine::input::Get().Touches()) {
    // Only a touch that begins on the object is taken on; a finger that slides onto it later is
    // not.
    if (touch.phase == engine::TouchPhase::Began && (!input || input->IsTouchOnWorld(touch)) && TouchHits(touch)) {
      fingerID = touch.fingerId;
      touchDeltaTime = 0;
      holdDeltaTimeTouch = 0;
    }
    if (touch.fingerId != fingerID) continue;
    if (holdRequired)
      holding = HandleHoldTouch(touch, dt) || holding;
    else if (touch.phase == engine::TouchPhase::Ended && touchDeltaTime < kTapSeconds && TouchHits(touch))
      OnTapped();
  }
  return holding;
}

bool Interactable::HandleHoldTouch(const engine::Touch& touch, float dt) {
  const InputManager* input = InputManager::instance.TryGet();
  bool joystickAtRest = !input || glm::length(input->move) < kJoystickRest;
  // Walking or sliding off drops the finger, so the hold resumes only with a new touch.
  if (!joystickAtRest || !TouchHits(touch)) {
    ResetTouchHold();
    return false;
  }
  holdDeltaTimeTouch += dt;
  // One frame without movement sets the count back to 0. At 0.05 s a frame, the third moving frame
  // in a row gives 0.15, over 0.13, and the hold breaks off.
  stationaryThreshold = touch.phase == engine::TouchPhase::Moved ? stationaryThreshold + dt : 0;
  if (stationaryThreshold > kMovingHold) {
    ResetTouchHold();
    return false;
  }
  ShowHold(holdDeltaTimeTouch);
  if (holdDeltaTimeTouch <= kHoldToUse) return true;
  OnTapped();
  holdDeltaTimeTouch = 0;
  fingerID = -1;
  ShowHold(0);
  return false;
}

void Interactable::ResetTouchHold() {
  holdDeltaTimeTouch = 0;
  stationaryThreshold = 0;
  fingerID = -1;
}

bool Interactable::TouchHits(const engine::Touch& touch) const {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return false;
  float reach = overrideRaycastDistance > 0 ? overrideRaycastDistance : kReach;
  // The ray sees only this object's own layer (layer 8 gives the mask 256), so things on other
  // layers do not block a touch.
  auto filter = engine::QueryFilter::Layers(static_cast<int32_t>(1u << GetNode().Layer()));
  auto hit = engine::physics::Get().Raycast(camera->ScreenPointToRay(touch.position), reach, filter);
  return hit && Of(*hit) == this;
}

bool Interactable::KeyOrButtonDown() const {
  const DynamicButton* key = InteractionKey();
  // isPressing serves as both press and hold, so while it stays set the cooldown is what spaces
  // out the uses.
  return engine::input::Get().GetKeyDown(engine::Key::F) || (key && key->isPressing);
}

bool Interactable::KeyOrButtonHeld() const {
  const DynamicButton* key = InteractionKey();
  return engine::input::Get().GetKey(engine::Key::F) || (key && key->isPressing);
}

void Interactable::OnStopPointing() {
  fingerID = -1;
  holdDeltaTimeTouch = 0;
  SetOutlines(false);
  ShowHold(0);
  ShowInteractionKey(false);
}

void Interactable::OnTapped() {
  SetOutlines(false);
  // Set before tapped is raised, so listeners already find the cooldown running.
  tappedCooldown = kCooldown;
  if (UIManager* hud = UIManager::TryInstance()) hud->HideInteractHint();
  ShowInteractionKey(false);
  tapped.Invoke();
}

// A tap is timed on the real clock: a finger is no quicker when the game runs at double speed.
void Interactable::OnUpdate() {
  // The cooldown runs on past zero, hence the > 0 test in OnPointed. An override of OnUpdate has
  // to call this one, or both clocks stop.
  const engine::Time& time = GetWorld().GetTime();
  tappedCooldown -= time.deltaTime;
  touchDeltaTime += time.unscaledDeltaTime;
}

void Interactable::ShowHint() {
  UIManager& hud = UIManager::Instance();
  StoreBoard* sign = StoreBoard::Instance.TryGet();
  hud.LoadSP(sign && sign->isStoreOpen ? kIconClose : kIconOpen);
  hud.ShowInteractHint(LocalizationStringManager::Get().interactableString);
}

void Interactable::SetOutlines(bool on) {
  if (engine::Outline* own = outline.TryGet()) own->SetEnabled(on);
  for (const engine::Ref<engine::Outline>& ref : outlines)
    if (engine::Outline* other = ref.TryGet()) other->SetEnabled(on);
}

}  // namespace game
