#pragma once
// The full-screen ad card drawn over the game: the advertiser on a card that can
// be tapped, what is left to watch, and a close button that works at any time.

#include <memory>

#include "engine/scene/Component.h"
#include "services/local/AdCard.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

namespace services::local {

class AdCardScreen final : public engine::Component {
 public:
  // Builds the screen, hidden, on the overlay canvas.
  static AdCardScreen& Build(engine::Canvas& overlay);
  void Show(std::shared_ptr<AdCard> card);
  bool IsShowing() const { return card_ != nullptr; }

 protected:
  // Shows the countdown, and hides the screen once its card is closed.
  void Frame() override;

 private:
  void Hide();

  engine::Ref<engine::Node> panel_;
  engine::Ref<engine::Text> advertiser_;
  engine::Ref<engine::Text> caption_;
  std::shared_ptr<AdCard> card_;
  ENGINE_CLASS_NOFIELDS(AdCardScreen, Component)
};

// The mediation stand-in's view over the screen; a card it cannot show is closed at once.
class AdCardScreenView final : public AdCardView {
 public:
  explicit AdCardScreenView(AdCardScreen& screen) : screen_(screen) {}
  void Open(std::shared_ptr<AdCard> card) override;

 private:
  engine::Ref<AdCardScreen> screen_;
};

}  // namespace services::local
