#pragma once
// A player's hands on the screen: the joystick to walk, drags on the look panel
// to turn, for any game fixture.

#include <cmath>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "game/GameFixture.h"
#include "game/player/InputManager.h"
#include "game/player/Player.h"
#include "game/store/SceneReferences.h"

namespace game::testing {

template <class Fixture>
class TouchPlayer : public Fixture {
 protected:
  using Fixture::Centre;
  using Fixture::Frames;
  using Fixture::input;
  using Fixture::ScreenPointOf;
  using Fixture::Seconds;

  Player& walker() const { return *SceneReferences::Get().player; }
  engine::Transform& eyes() const { return SceneReferences::Get().mainCam->GetTransform(); }
  engine::Vec2 JoystickCentre() const { return ScreenPointOf(InputManager::instance->joystickMove->GetNode()); }

  // Pushes the joystick towards `direction` (screen axes) for `seconds`.
  void Walk(engine::Vec2 direction, float seconds) {
    engine::Vec2 at = JoystickCentre();
    input().PointerDown(kStickFinger, at);
    Frames(1);
    input().PointerMove(kStickFinger, at + direction * kStickReach);
    Seconds(seconds);
    input().PointerUp(kStickFinger, at + direction * kStickReach);
    Frames(1);
  }
  // Drags one finger from `from` to `to` in `steps` moves, a frame each, and lets it rest after it lifts.
  void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 10) {
    input().PointerDown(0, from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      input().PointerMove(0, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
      Frames(1);
    }
    input().PointerUp(0, to);
    Frames(2);
  }
  // Drags across the look panel until the crosshair points at `target`, one small step a frame.
  // A finger that lifts where it went down is a tap, which would use what the crosshair points at,
  // so there is no drag at all when the crosshair is already there, and a short drag rests before it lifts.
  void TurnTowards(engine::Vec3 target) {
    auto aimError = [&] {
      engine::Vec3 local = glm::inverse(eyes().Rotation()) * (target - eyes().Position());
      return engine::Vec2(std::atan2(local.x, local.z), std::atan2(local.y, std::hypot(local.x, local.z)));
    };
    if (glm::length(aimError()) < kAimed) return;
    engine::Vec2 at = Centre() + engine::Vec2(300, 0);
    input().PointerDown(kLookFinger, at);
    Frames(1);
    int frames = 1;
    for (; frames < 600; ++frames) {
      engine::Vec2 error = aimError();
      if (glm::length(error) < kAimed) break;
      at += engine::Vec2(engine::mathf::Clamp(error.x * 60, -6.0f, 6.0f),
                         engine::mathf::Clamp(error.y * 60, -6.0f, 6.0f));
      input().PointerMove(kLookFinger, at);
      Frames(1);
    }
    if (frames < kLongerThanATap) Frames(kLongerThanATap - frames);
    input().PointerUp(kLookFinger, at);
    Seconds(0.3f);
  }
  // Turns towards a spot and walks there with the joystick until it is `metres` away.
  void Approach(engine::Vec3 target, float metres) {
    for (int i = 0; i < 80; ++i) {
      engine::Vec3 feet = walker().GetTransform().Position();
      if (glm::length(engine::Vec2(target.x - feet.x, target.z - feet.z)) < metres) return;
      TurnTowards({target.x, eyes().Position().y, target.z});
      Walk({0, 1}, 0.1f);
    }
  }
  // Walks up to a point and aims the crosshair at it.
  void GoAndAim(engine::Vec3 target, float metres) {
    Approach(target, metres);
    TurnTowards(target);
  }

  // Frames of a touch that no object takes for a tap.
  static constexpr int kLongerThanATap = 15;
  static constexpr int kStickFinger = 5;
  static constexpr int kLookFinger = 6;
  static constexpr float kStickReach = 140;
  static constexpr float kAimed = 0.01f;
};

}  // namespace game::testing
