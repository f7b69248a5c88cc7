#pragma once
// A short message on a dark pill near the foot of the screen, for a few real
// seconds; taps pass through it to the game. A new toast takes the old one's place.

#include <string_view>

#include "engine/scene/Component.h"
#include "services/local/LocalToast.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace services::local {

class ToastScreen final : public engine::Component {
 public:
  // Builds the screen, hidden, on the overlay canvas.
  static ToastScreen& Build(engine::Canvas& overlay);
  void Show(std::string_view message, float seconds);
  bool IsShowing() const { return secondsLeft_ > 0; }
  const std::string& Message() const;

 protected:
  // Counts real time, so that a toast also goes while the game is paused.
  void Frame() override;

 private:
  engine::Ref<engine::Node> shown_;
  engine::Ref<engine::Text> text_;
  float secondsLeft_ = 0;
  ENGINE_CLASS_NOFIELDS(ToastScreen, Component)
};

// The toast stand-in's view over the screen; without it the toast is logged.
class ToastScreenView final : public ToastView {
 public:
  explicit ToastScreenView(ToastScreen& screen) : screen_(screen) {}
  void Show(std::string_view message, float seconds) override;

 private:
  engine::Ref<ToastScreen> screen_;
};

}  // namespace services::local
