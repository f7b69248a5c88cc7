#pragma once
// The port to the remote settings service: its dependency check, defaults, a
// fetch with its last outcome, activation, and each value as a number or a text.

#include <boost/describe/enum.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/Json.h"
#include "services/DependencyStatus.h"

namespace services {

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
BOOST_DESCRIBE_ENUM(LastFetchStatus, Success, Failure, Pending)
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };
BOOST_DESCRIBE_ENUM(FetchFailureReason, Invalid, Throttled, Error)

// How the last fetch went; times are seconds since 1970 (UTC), 0 before any.
struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Failure;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  double throttledEndTime = 0;
  double fetchTime = 0;
};

// Where a value came from: nowhere (an unknown key), the defaults, or the activated fetch.
enum class ValueSource { Static, Default, Remote };

// One value as the service holds it.
class RemoteValue {
 public:
  RemoteValue() = default;
  RemoteValue(std::string text, std::optional<double> number, ValueSource source)
      : text_(std::move(text)), number_(number), source_(source) {}
  const std::string& AsString() const { return text_; }
  // None when the value is no number at all; infinities and NaN are passed on as they are.
  std::optional<double> AsDouble() const { return number_; }
  ValueSource Source() const { return source_; }

 private:
  std::string text_;
  std::optional<double> number_;
  ValueSource source_ = ValueSource::Static;
};

class RemoteConfigPort {
 public:
  static constexpr const char* kName = "remote config";
  virtual ~RemoteConfigPort() = default;

  // Completes on the main thread.
  virtual engine::Task<DependencyStatus> CheckDependencies() = 0;
  // An object of key to number or text: the values that stand until a fetch is activated.
  virtual void SetDefaults(const engine::Json& defaults) = 0;
  // Fetches unless the last good fetch is younger than the expiration. Completes
  // on the main thread: done, cancelled or faulted (a failed fetch); Info() tells more.
  virtual engine::Task<void> FetchAsync(double cacheExpirationSeconds) = 0;
  virtual ConfigInfo Info() const = 0;
  // Makes the last fetched values the current ones; true when there were new ones.
  virtual engine::Task<bool> ActivateAsync() = 0;
  virtual RemoteValue GetValue(std::string_view key) const = 0;
};

}  // namespace services
