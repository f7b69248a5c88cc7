#pragma once
// Editing the engine's frame loop: making systems and putting them among the
// sub-systems of a phase, by index or beside a system of a given type.

#include <optional>
#include <typeindex>

#include "engine/scene/FrameLoop.h"

namespace Orvane::PlayerLoop {

class PlayerLoopHelper {
 public:
  enum class InsertPosition { Before = 0, After = 1 };

  PlayerLoopHelper() = delete;

  // A system identified by the marker type T (with a kName), without sub-systems.
  template <class T>
  static engine::LoopSystem CreateLoopSystem(std::function<void()> update) {
    return engine::LoopSystem::Make<T>(std::move(update));
  }
  // The index of the last system of that type, or -1.
  static int FindLoopSystemIndex(std::type_index type, const std::vector<engine::LoopSystem>& systems) {
    return engine::FindLoopSystem(systems, type);
  }
  // Fails with ArgumentError when index lies outside 0 to the number of sub-systems.
  static void InsertSubSystem(engine::LoopSystem& system, int index, engine::LoopSystem newSystem);
  // Before or after the last sub-system of the target type (at index 0 without a
  // type); fails with ArgumentError when there is none of that type.
  static void InsertSubSystem(engine::LoopSystem& system, std::optional<std::type_index> targetType,
                              InsertPosition position, engine::LoopSystem newSystem);
  static void AppendSubSystem(engine::LoopSystem& system, engine::LoopSystem newSystem) {
    system.subSystems.push_back(std::move(newSystem));
  }
};

}  // namespace Orvane::PlayerLoop
