#pragma once
// The port to the system's toast: a short message shown over the game for a moment.

#include <string_view>

namespace services {

class ToastPort {
 public:
  static constexpr const char* kName = "toast";
  virtual ~ToastPort() = default;

  // Shows the message for the short toast duration.
  virtual void Show(std::string_view message) = 0;
};

}  // namespace services
