#pragma once
// The developer panel's log console: the last lines of the game's log over the game,
// warnings and errors in their colours.

#include <deque>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace game {

class LogConsole : public engine::Component {
 public:
  static constexpr size_t kLines = 12;
  static constexpr size_t kLineLength = 160;

  engine::Ref<engine::Text> label;

 protected:
  void Enabled() override;
  void Disabled() override;

 private:
  void Add(engine::LogLevel level, std::string_view text);
  void Show();

  std::deque<std::string> lines_;
  int sink_ = -1;

  ENGINE_CLASS(LogConsole, engine::Component, (label), (), ())
};

}  // namespace game
