#pragma once
// The toast stand-in: a short message drawn over the game, or logged when there is no interface.

#include <memory>
#include <string_view>

#include "services/ToastPort.h"

namespace services::local {

// Draws a toast for a while; a new one takes the place of the one shown.
class ToastView {
 public:
  virtual ~ToastView() = default;
  virtual void Show(std::string_view message, float seconds) = 0;
};

class LocalToast final : public ToastPort {
 public:
  static constexpr float kShortSeconds = 2;

  explicit LocalToast(std::shared_ptr<ToastView> view) : view_(std::move(view)) {}
  void Show(std::string_view message) override;

 private:
  std::shared_ptr<ToastView> view_;
};

}  // namespace services::local
