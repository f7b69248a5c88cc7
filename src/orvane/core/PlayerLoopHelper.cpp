/*
 * Inserts a system among the sub-systems of another, by index or beside a given type; the typed
 * form works out an index and leaves the check and the insertion to the indexed one.
 */
#include "orvane/core/PlayerLoopHelper.h"

#include <fmt/format.h>

#include <boost/core/demangle.hpp>

#include "engine/core/Error.h"

namespace Orvane::PlayerLoop {

void PlayerLoopHelper::InsertSubSystem(engine::LoopSystem& system, int index, engine::LoopSystem newSystem) {
  auto& list = system.subSystems;
  const int count = static_cast<int>(list.size());
  // An index equal to count appends: with 3 sub-systems, 0 to 3 pass and 4 throws, before the list
  // is touched.
  if (index < 0 || index > count)
    throw engine::ArgumentError(
        fmt::format("The insertIndex must be in the range 0 to {} for {}.", count, system.name));
  list.insert(list.begin() + index, std::move(newSystem));
}

void PlayerLoopHelper::InsertSubSystem(engine::LoopSystem& system, std::optional<std::type_index> targetType,
                                       InsertPosition position, engine::LoopSystem newSystem) {
  if (!targetType) return InsertSubSystem(system, 0, std::move(newSystem));
  const int found = FindLoopSystemIndex(*targetType, system.subSystems);
  if (found < 0)
    throw engine::ArgumentError(boost::core::demangle(targetType->name()) + " has not found in current system.");
  // A match at 2 gives 2 for Before and 3 for After, at most the count, so the range check passes.
  InsertSubSystem(system, position == InsertPosition::Before ? found : found + 1, std::move(newSystem));
}

}  // namespace Orvane::PlayerLoop
