/*
 * Creates the local services and registers each under its port, giving the ones that must
 * cooperate the same object. Analytics and attribution share a journal, while consent and review
 * ask through one dialog.
 */
#include "services/local/StandIns.h"

#include "engine/device/Device.h"
#include "services/Registry.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalAttribution.h"
#include "services/local/LocalConsent.h"
#include "services/local/LocalMediation.h"
#include "services/local/LocalMobileAds.h"
#include "services/local/LocalRemoteConfig.h"
#include "services/local/LocalReview.h"

namespace services::local {

void InstallStandIns(const ServiceSettings& settings, const StandInViews& views) {
  auto journal = std::make_shared<AnalyticsJournal>(engine::device::Get().PersistentDataPath());
  // The fallback is made once, here, so both users of the dialog hold the same one even when no
  // view was given.
  auto dialog = views.dialog ? views.dialog : std::make_shared<ScriptedChoiceDialog>();
  Install<AnalyticsPort>(std::make_unique<LocalAnalytics>(journal));
  Install<AttributionPort>(std::make_unique<LocalAttribution>(journal));
  Install<MediationPort>(std::make_unique<LocalMediation>(LocalMediation::Options{}, views.adCard));
  Install<MobileAdsPort>(std::make_unique<LocalMobileAds>());
  Install<ConsentPort>(std::make_unique<LocalConsent>(dialog));
  // Settings supply just the address; the 10 second time-out and the 64 KiB limit stay at their
  // defaults.
  Install<RemoteConfigPort>(
      std::make_unique<LocalRemoteConfig>(LocalRemoteConfig::Options{.url = settings.remoteConfigUrl}));
  Install<ReviewPort>(std::make_unique<LocalReview>(dialog));
  Install<ToastPort>(std::make_unique<LocalToast>(views.toast));
}

}  // namespace services::local
