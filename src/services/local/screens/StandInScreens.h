#pragma once
// The screens that the stand-ins draw with, on one overlay canvas over the game
// that lasts across scene changes.

#include "services/local/StandIns.h"

namespace services::local {

// Builds the overlay with the ad card, the dialog and the toast, and the views over them.
StandInViews BuildStandInScreens();

}  // namespace services::local
