#pragma once
// A framework component that runs its per-frame, physics-step and after-frame
// work through the framework's frame-loop systems while it is enabled.

#include <cstdint>

#include "orvane/core/EditorMarkers.h"
#include "orvane/core/GameComponent.h"
#include "orvane/core/PlayerLoopInterfaces.h"

namespace Orvane {

enum class GameLoopType : int32_t { None = 0, Update = 1, FixedUpdate = 2, LateUpdate = 4 };

constexpr GameLoopType operator|(GameLoopType a, GameLoopType b) {
  return static_cast<GameLoopType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

class GameUnit : public GameComponent,
                 public PlayerLoop::IUpdate,
                 public PlayerLoop::IFixedUpdate,
                 public PlayerLoop::ILateUpdate {
 public:
  // Which of the three the unit runs; set by the author.
  GameLoopType gameLoop = GameLoopType::None;

  // Before the components' frames, physics steps and after-frame calls.
  void OnUpdate() override {}
  void OnFixedUpdate() override {}
  void OnLateUpdate() override {}

  friend std::vector<engine::TypeMarker> EngineMarkers(std::type_identity<GameUnit>) {
    return {{"gameLoop", EnumFlagsAttribute{}}};
  }

 protected:
  GameUnit() = default;

  virtual void Register();
  virtual void UnRegister();
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}

  void Enabled() final {
    Register();
    OnEnabled();
  }
  void Disabled() final {
    UnRegister();
    OnDisabled();
  }

  ENGINE_CLASS(GameUnit, GameComponent, (gameLoop), (), ())
};

}  // namespace Orvane
