/*
 * Shows the localized coming-soon message as an info notice and keeps no state of its own.
 */
#include "game/hud/ComingSoonNotification.h"

#include "game/hud/LocalizationStringManager.h"
#include "game/hud/Notification.h"

namespace game {

void ComingSoonNotification::Trigger() {
  Notification::Show(LocalizationStringManager::Get().featureComingSoon, Notification::kInfo);
}

}  // namespace game
