#pragma once
// The base of everything in the store that the player can point at and use: the
// crosshair shows its hint, outline and the on-screen interaction key, and it is
// used by a tap, the key, F, or a hold of more than a second when it asks for one.

#include <vector>

#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Outline.h"

namespace game {

class Interactable : public engine::Component {
 public:
  // Raised on every use.
  engine::Event<> tapped;
  // Reach of the touch rays; 0 or less means the default reach.
  float overrideRaycastDistance = 0;
  // Seconds until the next use is accepted.
  float tappedCooldown = 0;
  // Real seconds since a touch began on the object.
  float touchDeltaTime = 0;
  // Seconds a touch has been held on the object.
  float holdDeltaTimeTouch = 0;
  // Seconds F or the interaction key has been held.
  float holdDeltaTime = 0;
  // The finger whose touch began on the object; -1 for none.
  int fingerID = -1;
  // A use needs a hold of more than a second instead of a tap.
  bool holdRequired = false;
  engine::Ref<engine::Outline> outline;
  std::vector<engine::Ref<engine::Outline>> outlines;
  // Seconds the held touch has been moving.
  float stationaryThreshold = 0;

  // Reach of the pointing and touch rays.
  static constexpr float kReach = 4;

  // Every frame while the crosshair is on it.
  virtual void OnPointed();
  virtual void OnStopPointing();
  // One use.
  virtual void OnTapped();
  virtual void ShowHint();

  // The interactable that a ray hit: on the collider's node, else on its body's.
  static Interactable* Of(const engine::RaycastHit& hit);

 protected:
  virtual void OnStart() {}
  virtual void OnOnDestroy() {}
  virtual void OnUpdate();

  void FirstFrame() final { OnStart(); }
  void Frame() final { OnUpdate(); }
  void Destroyed() final { OnOnDestroy(); }
  // Shows or hides every outline of the object.
  void SetOutlines(bool on);

 private:
  // Returns whether a touch hold is still in progress.
  bool HandleTouches();
  bool HandleHoldTouch(const engine::Touch& touch, float dt);
  void ResetTouchHold();
  // Whether a ray from the main camera through the touch hits this object.
  bool TouchHits(const engine::Touch& touch) const;
  bool KeyOrButtonDown() const;
  bool KeyOrButtonHeld() const;

  ENGINE_CLASS(Interactable, engine::Component,
               (overrideRaycastDistance, tappedCooldown, touchDeltaTime, holdDeltaTimeTouch, holdDeltaTime, fingerID,
                holdRequired, outline, outlines, stationaryThreshold, OnTapped),
               (), ())
};

}  // namespace game
