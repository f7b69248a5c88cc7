#include "game/session/Manager.h"

#include "engine/core/Log.h"
#include "services/Registry.h"
#include "services/ToastPort.h"

namespace game {

void Manager::ShowMessage(const std::string& msg) {
  if (services::IsInstalled<services::ToastPort>()) services::Get<services::ToastPort>().Show(msg);
  engine::log::Error(msg);
}

}  // namespace game
