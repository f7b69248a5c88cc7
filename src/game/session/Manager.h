#pragma once
// The application component: it quiets the console down to errors and shows
// short messages to the player as toasts.

#include <string>

#include "engine/scene/World.h"

namespace game {

class Manager : public engine::Component {
 public:
  // The first one created.
  inline static engine::Ref<Manager> instance;

  // Shows the message in a short toast and logs it as an error.
  static void ShowMessage(const std::string& msg);

 protected:
  void Created() override;

  ENGINE_CLASS_NOFIELDS(Manager, engine::Component)
};

}  // namespace game
