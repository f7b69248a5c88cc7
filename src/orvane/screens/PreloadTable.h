#pragma once
// Templates that a page or popup container loads ahead of use, by key, until the
// caller releases them. A push still asks the loader itself.

#include <map>
#include <string>

#include "engine/async/Routine.h"
#include "orvane/screens/ScreenContainer.h"

namespace Orvane::UI {

class PreloadTable {
 public:
  // Records the load at once; fails when the key is recorded already, and with
  // the load's error when it fails, which stays recorded until released.
  engine::Routine PreloadRoutine(const ScreenContainer& container, std::string resourceKey, bool loadAsync);
  bool IsPreloadRequested(std::string_view resourceKey) const { return handles_.contains(resourceKey); }
  bool IsPreloaded(std::string_view resourceKey) const;
  // Fails with InvalidOperationError when the key is not recorded.
  void ReleasePreloaded(const ScreenContainer& container, std::string_view resourceKey);

 private:
  std::map<std::string, TemplateHandle, std::less<>> handles_;
};

}  // namespace Orvane::UI
