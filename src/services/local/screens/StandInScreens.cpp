#include "services/local/screens/StandInScreens.h"

#include "services/local/screens/AdCardScreen.h"
#include "services/local/screens/DialogScreen.h"
#include "services/local/screens/ScreenKit.h"
#include "services/local/screens/ToastScreen.h"

namespace services::local {

// The toast is built last, so that it shows over an open dialog or ad.
StandInViews BuildStandInScreens() {
  engine::Canvas& overlay = kit::MakeOverlay("Outside services");
  AdCardScreen& card = AdCardScreen::Build(overlay);
  DialogScreen& dialog = DialogScreen::Build(overlay);
  ToastScreen& toast = ToastScreen::Build(overlay);
  return {std::make_shared<AdCardScreenView>(card), std::make_shared<DialogScreenView>(dialog),
          std::make_shared<ToastScreenView>(toast)};
}

}  // namespace services::local
