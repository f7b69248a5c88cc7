/*
 * Asks for consent in a routine and starts the ads according to the outcome. The update, the form
 * and the permission check run in that order, and Settled follows the routine's handle.
 */
#include "game/ads/GoogleMobileAdsConsentController.h"

#include "game/ads/AdsManagerAdmob.h"
#include "services/ConsentPort.h"
#include "services/MobileAdsPort.h"
#include "services/Registry.h"

namespace game {

void GoogleMobileAdsConsentController::FirstFrame() {
  // Without a consent service no routine starts, so this flag alone makes the controller settled.
  started_ = true;
  if (services::IsInstalled<services::ConsentPort>()) consent_ = engine::StartRoutine(*this, IE_Consent());
}

bool GoogleMobileAdsConsentController::NoneAsking() {
  auto* controller = engine::World::Current().FindFirst<GoogleMobileAdsConsentController>();
  // A missing or inactive controller counts as done, so a caller does not wait for a routine that
  // cannot finish.
  return !controller || !controller->GetNode().ActiveInHierarchy() || controller->Settled();
}

void GoogleMobileAdsConsentController::InitAdmob() {
  if (AdsManagerAdmob* admob = AdsManagerAdmob::instance.TryGet()) admob->InitAdmob();
}

// An error of the update or of the form starts the ads without the form.
engine::Routine GoogleMobileAdsConsentController::IE_Consent() {
  auto& consent = services::Get<services::ConsentPort>();
  engine::Task<std::optional<services::FormError>> update = consent.RequestConsentInfoUpdate();
  co_await engine::WaitUntil{[update] { return update.IsCompleted(); }};
  // A result that holds a value is an error.
  if (update.Result()) co_return InitAdmob();
  engine::Task<std::optional<services::FormError>> form = consent.LoadAndShowConsentFormIfRequired();
  co_await engine::WaitUntil{[form] { return form.IsCompleted(); }};
  if (form.Result()) co_return InitAdmob();
  // Consent is settled here too, but no ads start.
  if (!consent.CanRequestAds()) co_return;
  services::Get<services::MobileAdsPort>().Initialize([](const services::InitializationStatus&) {
    // The completion may run on another thread, so the component is reached from the main thread.
    services::Get<services::MobileAdsPort>().RaiseOnMainThread(&GoogleMobileAdsConsentController::InitAdmob);
  });
}

}  // namespace game
