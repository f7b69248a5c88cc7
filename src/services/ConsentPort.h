#pragma once
// The port to the consent service: the update of the user's consent status, the
// consent form when one is required, and whether ads may be requested.

#include <optional>
#include <string>

#include "engine/async/Task.h"

namespace services {

struct FormError {
  int code = 0;
  std::string message;
};

class ConsentPort {
 public:
  static constexpr const char* kName = "consent";
  virtual ~ConsentPort() = default;

  // Brings the consent status up to date, with default request parameters.
  // Completes on the main thread with an error, or none.
  virtual engine::Task<std::optional<FormError>> RequestConsentInfoUpdate() = 0;
  // Shows the consent form when the status asks for one, and completes once it is
  // closed (at once when none is needed), on the main thread, with an error or none.
  virtual engine::Task<std::optional<FormError>> LoadAndShowConsentFormIfRequired() = 0;
  virtual bool CanRequestAds() const = 0;
};

}  // namespace services
