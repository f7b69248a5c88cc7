#pragma once
// Whether the internet answers: a HEAD request to the probe address, which must
// come back with HTTP 200 within the time-out. It never blocks a frame.

#include <string>

#include "engine/async/Task.h"

namespace services {

class ConnectivityProbe {
 public:
  static constexpr float kTimeoutSeconds = 5;

  // The address is the `connectivityProbeUrl` setting in play.
  explicit ConnectivityProbe(std::string url, float timeoutSeconds = kTimeoutSeconds)
      : url_(std::move(url)), timeoutSeconds_(timeoutSeconds) {}

  // Completes on the main thread in a later frame: true when the answer was a 200.
  engine::Task<bool> Check() const;

 private:
  std::string url_;
  float timeoutSeconds_;
};

}  // namespace services
