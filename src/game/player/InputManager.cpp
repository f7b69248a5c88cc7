/*
 * Reads the joystick, touches and Left Control once a frame and leaves the results in move, look
 * and focus. A look drag starts in LookPressed, which ties it to one finger; LookTarget turns that
 * finger's motion into a speed, and Frame eases look towards it. LookReleased, or a frame without
 * touches, ends the drag. While disableInput is set, Frame hides the controls and zeroes move and
 * look.
 */
#include "game/player/InputManager.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/hud/UIManager.h"
#include "game/store/SceneReferences.h"
#include "game/store/TimeManager.h"

namespace game {
namespace {
// Look speed: pixels per second over this many, times the sensitivity.
constexpr float kLookPixelsPerUnit = 140;
constexpr float kMaxLookSpeed = 7;
constexpr float kLookDeadZone = 0.1f;
constexpr float kLookSmoothing = 15;
constexpr float kLookRest = 0.01f;
constexpr float kMinLookDelta = 0.001f, kMaxLookDelta = 10000;
// How near a touch must lie to the pressed point to be the look finger.
constexpr float kSameTouch = 0.00001f;

const engine::Touch* FindTouch(int fingerId) {
  for (const engine::Touch& touch : engine::input::Get().Touches())
    if (touch.fingerId == fingerId) return &touch;
  return nullptr;
}

float DeadZone(float v) { return std::abs(v) <= kLookDeadZone ? 0.0f : v; }
float Rest(float v) { return std::abs(v) < kLookRest ? 0.0f : v; }
}  // namespace

void InputManager::Created() {
  // An instance already in place stays: a later one destroys its whole node, not just this
  // component.
  if (instance && instance.TryGet() != this) {
    engine::Destroy(GetNode());
    return;
  }
  instance = this;
}

void InputManager::FocusPressed() {
  if (!disableInput) focus = true;
}

void InputManager::Frame() {
  const engine::Input& input = engine::input::Get();
  // TimeManager gets the value from before this frame's key read, so a FocusPressed call made
  // between frames reaches it once before the key state overwrites focus.
  if (TimeManager* time = TimeManager::instance.TryGet()) time->focus = focus;
  focus = input.GetKey(engine::Key::LeftControl);
  engine::Joystick* joystick = joystickMove.TryGet();
  if (disableInput) {
    if (joystick && joystick->IsShown()) ShowControls(false);
    move = look = engine::Vec2(0);
    return;
  }
  if (joystick && !joystick->IsShown()) ShowControls(true);
  move = joystick ? engine::Vec2(joystick->Vertical(), joystick->Horizontal()) : engine::Vec2(0);
  targetLook = LookTarget();
  // A share of the gap is closed each frame: at 0.02 s it is 0.02 * 15 = 0.3. Clamp01 keeps a
  // frame longer than 1/15 s from overshooting the target.
  look += (targetLook - look) * engine::mathf::Clamp01(GetWorld().GetTime().deltaTime * kLookSmoothing);
  look = {Rest(look.x), Rest(look.y)};
  if (TimeManager* time = TimeManager::instance.TryGet(); time && time->pause) look = targetLook = engine::Vec2(0);
}

engine::Vec2 InputManager::LookTarget() {
  if (engine::input::Get().TouchCount() == 0) {
    isLooking = false;
    lookFingerID = -1;
    return engine::Vec2(0);
  }
  if (!isLooking || lookFingerID == -1) return engine::Vec2(0);
  const engine::Touch* touch = FindTouch(lookFingerID);
  if (!touch) return engine::Vec2(0);
  engine::Vec2 delta = touch->position - cachedTouchPos;
  cachedTouchPos = touch->position;
  // The lower bound keeps a zero frame time out of the division below.
  float dt = engine::mathf::Clamp(GetWorld().GetTime().deltaTime, kMinLookDelta, kMaxLookDelta);
  // At sensitivity 1, 14 pixels in 0.02 s are 700 pixels per second, and 700 / 140 gives 5; a
  // longer vector is then cut to length 7.
  engine::Vec2 target = engine::Vec2(delta.y / dt, delta.x / dt) / (kLookPixelsPerUnit / camsensitivity);
  target = engine::ClampLength(target, kMaxLookSpeed);
  return {DeadZone(target.x), DeadZone(target.y)};
}

void InputManager::ShowControls(bool shown) {
  engine::Joystick& joystick = *joystickMove;
  if (!shown) joystick.Release();
  joystick.SetShown(shown);
  if (engine::Node* panel = lookPanel.TryGet()) panel->SetActive(shown);
}

void InputManager::LookPressed(engine::PointerEventData& data) {
  if (disableInput || isLooking) return;
  isLooking = true;
  cachedTouchPos = data.position;
  // If no touch lies at the pressed point the finger stays -1, and LookTarget gives zero until
  // every touch is lifted and a new press comes.
  lookFingerID = -1;
  for (const engine::Touch& touch : engine::input::Get().Touches())
    if (glm::length(touch.position - data.position) <= kSameTouch) {
      lookFingerID = touch.fingerId;
      break;
    }
  WriteLog("Look touch pressed " + std::to_string(lookFingerID));
}

void InputManager::LookReleased() {
  if (disableInput) return;
  const engine::Touch* touch = FindTouch(lookFingerID);
  // Lifting another finger must not end the drag, so only the look finger's own end counts.
  if (!touch || (touch->phase != engine::TouchPhase::Ended && touch->phase != engine::TouchPhase::Canceled)) return;
  WriteLog("Look touch release " + std::to_string(lookFingerID));
  isLooking = false;
  lookFingerID = -1;
  targetLook = engine::Vec2(0);
}

void InputManager::Reload() {
  if (!disableInput) GetWorld().LoadScene(0);
}

bool InputManager::IsTouchOnWorld(const engine::Touch& touch) const {
  engine::EventSystem* events = engine::EventSystem::Find();
  if (!events || !events->IsPointerOverInterface(touch.fingerId)) return true;
  // The finger is over some part of the interface; only the look panel itself lets it through to
  // the world.
  engine::Node* hit = events->Raycast(touch.position);
  engine::Node* panel = lookPanel.TryGet();
  return hit && panel && hit == panel;
}

void InputManager::WriteLog(const std::string& line) const {
  SceneReferences* refs = SceneReferences::TryGet();
  UIManager* hud = refs ? refs->uiManager.TryGet() : nullptr;
  if (engine::Text* log = hud ? hud->log.TryGet() : nullptr) log->SetText(line);
}

}  // namespace game
