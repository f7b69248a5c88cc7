#pragma once
// Puts a working local stand-in behind every outside-service port.

#include <memory>

#include "services/ServiceSettings.h"
#include "services/local/AdCard.h"
#include "services/local/ChoiceDialog.h"
#include "services/local/LocalToast.h"

namespace services::local {

// What the stand-ins draw with. Each may be null: ad cards then close themselves
// once watched, dialogs take their first answer, and toasts are logged.
struct StandInViews {
  std::shared_ptr<AdCardView> adCard;
  std::shared_ptr<ChoiceDialog> dialog;
  std::shared_ptr<ToastView> toast;
};

// Installs them all; analytics and attribution write to the device's data folder.
void InstallStandIns(const ServiceSettings& settings, const StandInViews& views = {});

}  // namespace services::local
