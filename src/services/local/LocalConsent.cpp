/*
 * Asks for ad consent and keeps the choice in the preferences. An update has to succeed on this
 * object before the form will open, and the form asks only while no choice is stored.
 * CanRequestAds reads the stored choice alone, so an answer from an earlier run counts before the
 * update.
 */
#include "services/local/LocalConsent.h"

#include "engine/storage/Preferences.h"
#include "services/local/MainThread.h"

namespace services::local {
namespace {

// Not the dialog's indexes: answer 0 is stored as 1 and answer 1 as 2, which leaves 0 for no
// choice yet.
enum Choice { kUndecided = 0, kAllowed = 1, kRefused = 2 };

Question ConsentQuestion() {
  // The order has to match LocalConsent::Answer, with accept at index 0.
  return LocalizedQuestion("consentTitle", "consentText", {"consentAccept", "consentDecline"});
}

// The consent kit answers in a later frame.
engine::Task<std::optional<FormError>> Reply(std::optional<FormError> outcome) {
  return ResultNextFrame(std::move(outcome));
}

}  // namespace

engine::Task<std::optional<FormError>> LocalConsent::RequestConsentInfoUpdate() {
  if (script_.failUpdate) return Reply(FormError{kInternalError, "Consent information could not be updated"});
  updated_ = true;
  return Reply(std::nullopt);
}

engine::Task<std::optional<FormError>> LocalConsent::LoadAndShowConsentFormIfRequired() {
  if (!updated_) return Reply(FormError{kNotUpdated, "Consent information was not updated first"});
  if (script_.failForm) return Reply(FormError{kInternalError, "The consent form could not be loaded"});
  if (engine::prefs::GetInt(kChoiceKey) != kUndecided) return Reply(std::nullopt);
  engine::TaskCompletionSource<std::optional<FormError>> source;
  dialog_->Ask(ConsentQuestion(), [source](int answer) mutable {
    engine::prefs::SetInt(kChoiceKey, answer == kAllow ? kAllowed : kRefused);
    // Saved before the task completes, so whoever waits on it finds the choice stored.
    engine::prefs::Save();
    source.TrySetResult(std::nullopt);
  });
  return source.GetTask();
}

bool LocalConsent::CanRequestAds() const { return engine::prefs::GetInt(kChoiceKey) == kAllowed; }

}  // namespace services::local
