#pragma once
// The consent step before any ad service starts: the consent status, the form
// when one is required, and then the mobile-ads service, unless ads may not be requested.

#include "engine/async/Routine.h"
#include "engine/scene/World.h"

namespace game {

class GoogleMobileAdsConsentController : public engine::Component {
 public:
  // The consent question is over: answered, not needed, or failed. The loading
  // screen stays until then, so the form never shows over the bare shop.
  bool Settled() const { return started_ && !consent_.IsRunning(); }
  // No controller still waiting for the player's answer in the current world.
  static bool NoneAsking();

 protected:
  void FirstFrame() override;

 private:
  engine::Routine IE_Consent();
  static void InitAdmob();
  bool started_ = false;
  engine::RoutineHandle consent_;

  ENGINE_CLASS_NOFIELDS(GoogleMobileAdsConsentController, engine::Component)
};

}  // namespace game
