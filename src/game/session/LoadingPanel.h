#pragma once
// The loading screen of the session's start: it holds touch input back for a
// while, shows the version, then opens the game.

#include "engine/async/Routine.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace game {

class LoadingPanel : public engine::Component {
 public:
  static constexpr const char* kVersion = "1.0.0";
  // Seconds of game time for which the screen stays.
  float loadTime = 3;
  engine::Ref<engine::Text> version;
  // The loading time is over and the game is open.
  bool loaded = false;

  // "Version: 1.0.0(Debug)" or "(Release)".
  static std::string VersionText();

 protected:
  void FirstFrame() override;

 private:
  engine::Routine IE_Load();

  ENGINE_CLASS(LoadingPanel, engine::Component, (loadTime, version, loaded), (), ())
};

}  // namespace game
