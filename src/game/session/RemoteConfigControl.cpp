/*
 * Runs the settings through one chain at the start: check the service's dependencies, load the
 * cached values, hand them over as defaults, fetch, then take and cache what came back. The steps
 * after the two waits run as continuations of tasks kept in members. A missing service, a failed
 * check and a failed fetch leave the chain early with the values held so far, and these paths too
 * end in Finish, so a listener is not left waiting on them.
 */
#include "game/session/RemoteConfigControl.h"

#include <boost/describe/enum_to_string.hpp>
#include <cmath>
#include <limits>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "services/Registry.h"
#include "services/RemoteConfigPort.h"

namespace game {
namespace {
// Ties a key to a member, so that loading, saving, handing over defaults and taking fetched values
// all walk the same table. An integer setting added to the table takes part in all four.
struct IntSetting {
  const char* key;
  int RemoteConfigControl::* field;
};
// In the order in which the fetched values are taken.
constexpr IntSetting kIntSettings[] = {
    {"fullads_enable", &RemoteConfigControl::fullads_enable},
    {"banner_enable", &RemoteConfigControl::banner_enable},
    {"ads_interval", &RemoteConfigControl::ads_interval},
    {"startapp_enable", &RemoteConfigControl::startapp_enable},
    {"time_load_startapp", &RemoteConfigControl::time_load_startapp},
    {"rateDayInterval", &RemoteConfigControl::rateDayInterval},
    {"openCloseStoreInterInterval", &RemoteConfigControl::openCloseStoreInterInterval},
    {"startEnergy", &RemoteConfigControl::startEnergy},
    {"startCash", &RemoteConfigControl::startCash},
    {"minEnergyDelivery", &RemoteConfigControl::minEnergyDelivery},
    {"checkout_inter_interval", &RemoteConfigControl::checkout_inter_interval},
    {"rewardItemBoxInterval", &RemoteConfigControl::rewardItemBoxInterval},
    {"rewardItemBoxStayTime", &RemoteConfigControl::rewardItemBoxStayTime},
};
constexpr const char* kThresholdKey = "taichi_threshold";
constexpr const char* kIdsKey = "ID_Admob_Bidding";
// A fetch always asks the remote side, whatever it answered before.
constexpr double kCacheExpiration = 0;

// Tests the truncated value, because that is what gets stored: 2147483647.9 becomes 2147483647 and
// fits, while 2147483648 does not. The test must come before the cast, since converting a double
// outside the range of int is undefined behaviour.
bool FitsInt(double value) {
  return std::isfinite(value) && std::trunc(value) >= std::numeric_limits<int>::min() &&
         std::trunc(value) <= std::numeric_limits<int>::max();
}

// NaN and infinity fail the first test; a finite double beyond the float range, such as 1e39,
// fails the second.
bool FitsFloat(double value) { return std::isfinite(value) && std::abs(value) <= std::numeric_limits<float>::max(); }

// Null when no service is installed. FirstFrame tests for that; the later steps use the result
// unchecked, as they are reached only after a port was found.
services::RemoteConfigPort* Port() {
  return services::IsInstalled<services::RemoteConfigPort>() ? &services::Get<services::RemoteConfigPort>() : nullptr;
}
}  // namespace

// Drops the spaces, then cuts at the bars: "a | b" gives "a" and "b", and "a|" gives "a" and an
// empty entry. An empty text gives an empty list, not a list with one empty entry.
void RemoteConfigControl::ParseIdAdmobBidding() {
  IdsAdmobBidding.clear();
  if (ID_Admob_Bidding.empty()) return;
  std::string text;
  for (char c : ID_Admob_Bidding)
    if (c != ' ') text += c;
  size_t start = 0;
  for (size_t bar = text.find('|'); bar != std::string::npos; bar = text.find('|', start)) {
    IdsAdmobBidding.push_back(text.substr(start, bar - start));
    start = bar + 1;
  }
  // The piece after the last bar, or the whole text when it has no bar.
  IdsAdmobBidding.push_back(text.substr(start));
}

void RemoteConfigControl::LoadData() {
  // The member's present value is the fallback, so a key not yet stored keeps the default set in
  // the class.
  for (const IntSetting& setting : kIntSettings)
    this->*setting.field = engine::prefs::GetInt(setting.key, this->*setting.field);
  float threshold = engine::prefs::GetFloat(kThresholdKey, taichi_threshold);
  if (std::isfinite(threshold)) taichi_threshold = threshold;
  ID_Admob_Bidding = engine::prefs::GetString(kIdsKey, ID_Admob_Bidding);
  ParseIdAdmobBidding();
}

void RemoteConfigControl::SaveData() const {
  for (const IntSetting& setting : kIntSettings) engine::prefs::SetInt(setting.key, this->*setting.field);
  engine::prefs::SetFloat(kThresholdKey, taichi_threshold);
  engine::prefs::SetString(kIdsKey, ID_Admob_Bidding);
}

void RemoteConfigControl::FirstFrame() {
  services::RemoteConfigPort* port = Port();
  if (!port) {
    dependencyStatus = services::DependencyStatus::UnavailableMissing;
    Finish();
    return;
  }
  // Put in the member before the continuation is added, because the continuation reads the task
  // from there.
  dependencyCheck_ = port->CheckDependencies();
  engine::Ref<RemoteConfigControl> self(this);
  dependencyCheck_.ContinueWith([self] {
    RemoteConfigControl* control = self.TryGet();
    if (!control) return;
    const engine::Task<services::DependencyStatus>& check = control->dependencyCheck_;
    // The result is read only when the check did not fault; a fault counts as UnavailableOther.
    control->dependencyStatus = check.IsFaulted() ? services::DependencyStatus::UnavailableOther : check.Result();
    if (control->dependencyStatus == services::DependencyStatus::Available) return control->InitializeFirebase();
    const char* name = boost::describe::enum_to_string(control->dependencyStatus, "Unknown");
    engine::log::Error(std::string("Could not resolve all Firebase dependencies: ") + name);
    control->Finish();
  });
}

void RemoteConfigControl::InitializeFirebase() {
  // Loaded before the defaults are built, so that the service receives the cached values and not
  // the ones written in the class.
  LoadData();
  engine::Json defaults = engine::Json::MakeObject();
  for (const IntSetting& setting : kIntSettings) defaults.Set(setting.key, engine::Json(this->*setting.field));
  defaults.Set(kThresholdKey, engine::Json(taichi_threshold));
  defaults.Set(kIdsKey, engine::Json(ID_Admob_Bidding));
  Port()->SetDefaults(defaults);
  engine::log::Message("RemoteConfig configured and ready!");
  FetchDataAsync();
}

void RemoteConfigControl::FetchDataAsync() {
  engine::log::Message("Fetching data...");
  fetch_ = Port()->FetchAsync(kCacheExpiration);
  engine::Ref<RemoteConfigControl> self(this);
  fetch_.ContinueWith([self] {
    if (RemoteConfigControl* control = self.TryGet())
      control->FetchComplete(control->fetch_.IsCanceled(), control->fetch_.IsFaulted());
  });
}

void RemoteConfigControl::FetchComplete(bool canceled, bool faulted) {
  services::RemoteConfigPort& port = *Port();
  if (canceled)
    engine::log::Message("Fetch canceled.");
  else if (faulted)
    engine::log::Message("Fetch encountered an error.");
  else
    engine::log::Message("Fetch completed successfully!");
  // The reported status decides whether values are taken; the two flags above only choose a log
  // line.
  services::ConfigInfo info = port.Info();
  if (info.lastFetchStatus == services::LastFetchStatus::Pending) {
    engine::log::Message("Latest Fetch call still pending.");
  } else if (info.lastFetchStatus == services::LastFetchStatus::Failure) {
    if (info.lastFetchFailureReason == services::FetchFailureReason::Throttled)
      engine::log::Message("Fetch throttled until " + std::to_string(info.throttledEndTime));
    else
      engine::log::Message("Fetch failed for unknown reason");
  } else {
    (void)port.ActivateAsync();  // not awaited: the values are taken at once
    engine::log::Message("Remote data loaded and ready (last fetch time " + std::to_string(info.fetchTime) + ").");
    RefrectProperties();
  }
  Finish();
}

void RemoteConfigControl::RefrectProperties() {
  services::RemoteConfigPort& port = *Port();
  // A fraction is cut off towards zero, so 20.9 is taken as 20.
  for (const IntSetting& setting : kIntSettings)
    if (std::optional<double> value = port.GetValue(setting.key).AsDouble(); value && FitsInt(*value))
      this->*setting.field = static_cast<int>(std::trunc(*value));
  if (std::optional<double> value = port.GetValue(kThresholdKey).AsDouble(); value && FitsFloat(*value))
    taichi_threshold = static_cast<float>(*value);
  // The list of units is not rebuilt here: the new text is cached, and the next LoadData splits
  // it.
  ID_Admob_Bidding = port.GetValue(kIdsKey).AsString();
  SaveData();
}

void RemoteConfigControl::Finish() {
  // Set before the event, so that a listener which reads the flag already finds it true.
  fetchDone = true;
  OnFetchDone.Invoke();
}

}  // namespace game
