#pragma once
// The attribution channel and its settings. Its delivery is empty, so nothing
// reaches the attribution service.

#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "orvane/core/ScriptableSettings.h"
#include "orvane/scriptable/Variables.h"

namespace Orvane::Tracking {

// The attribution service's settings, one asset found by its type name.
class AdjustConfig final : public ScriptableSettings<AdjustConfig> {
 public:
  // Fails while the settings asset does not exist.
  static const std::string& AppToken() { return Instance().appTokenAndroid; }

  std::string appTokenAndroid;
  ENGINE_CLASS(AdjustConfig, ScriptableSettings<AdjustConfig>, (appTokenAndroid), (), ())
};

class AdjustTracking : public engine::Component {
 public:
  static void TrackEvent(std::string_view eventToken) {}
  static void TrackRevenue(double value, std::string_view network, std::string_view unitId, std::string_view placement,
                           std::string_view clientType) {}

  // Switches the channel's debug log; unset counts as on.
  engine::Ref<Scriptable::BoolVariable> isEnableDebug;

 protected:
  // Survives scene changes as a root and asks for the device token.
  void FirstFrame() override;

 private:
  void InitAdjust() {}
  static engine::Task<void> InitTrackDeviceToken() { return engine::CompletedTask(); }
  void DebugLog(std::string_view message) const;

  ENGINE_CLASS(AdjustTracking, engine::Component, (isEnableDebug), (), ())
};

}  // namespace Orvane::Tracking
