#pragma once
// The consent step before any ad service starts: the consent status, the form
// when one is required, and then the mobile-ads service, unless ads may not be requested.

#include "engine/async/Routine.h"
#include "engine/scene/World.h"

namespace game {

class GoogleMobileAdsConsentController : public engine::Component {
 protected:
  void FirstFrame() override;

 private:
  engine::Routine IE_Consent();
  static void InitAdmob();

  ENGINE_CLASS_NOFIELDS(GoogleMobileAdsConsentController, engine::Component)
};

}  // namespace game
