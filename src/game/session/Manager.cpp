#include "game/session/Manager.h"

#include "engine/core/Log.h"
#include "engine/locale/Localization.h"
#include "services/Registry.h"
#include "services/ToastPort.h"

namespace game {

// Messages and warnings stay off the console from here on; the log's sinks still see every line.
void Manager::Created() {
  if (!instance) {
    instance = *this;
    if (!GetNode().Parent()) GetWorld().DontDestroyOnLoad(GetNode());
  }
  engine::log::SetFilter(engine::LogLevel::Error);
}

// The toast speaks the player's language; the log keeps the message as the game wrote it.
void Manager::ShowMessage(const std::string& msg) {
  if (services::IsInstalled<services::ToastPort>())
    services::Get<services::ToastPort>().Show(engine::localization::Lookup("Literals", msg));
  engine::log::Error(msg);
}

}  // namespace game
