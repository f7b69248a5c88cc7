#include "orvane/screens/TransitionRoutine.h"

#include "orvane/core/App.h"

namespace Orvane::UI::TransitionExtension {
namespace {

// The per-frame action that moves the player, for the life of the routine. An
// error of the animation (its target gone, say) stops it and waits for the routine.
class Advance {
 public:
  explicit Advance(std::shared_ptr<AnimationPlayer> player)
      : state_(std::make_shared<State>(State{std::move(player), nullptr})) {
    action_ = engine::Callback<>::Function(nullptr, [state = state_] { Step(*state); }, "TransitionAdvance");
    App::AddListener(UpdateMode::Update, action_);
  }
  Advance(const Advance&) = delete;
  Advance& operator=(const Advance&) = delete;
  ~Advance() { App::RemoveListener(UpdateMode::Update, action_); }

  void ThrowIfFailed() const {
    if (state_->error) std::rethrow_exception(state_->error);
  }

 private:
  struct State {
    std::shared_ptr<AnimationPlayer> player;
    std::exception_ptr error;
  };
  static void Step(State& state) {
    if (state.error || !state.player->IsPlaying()) return;
    try {
      state.player->Update(App::DeltaTime(TimeMode::Unscaled));
    } catch (...) {
      state.error = std::current_exception();
    }
  }

  std::shared_ptr<State> state_;
  engine::Callback<> action_;
};

}  // namespace

engine::Routine CreateRoutine(TransitionPtr transition, std::function<void(float)> progress) {
  auto player = std::make_shared<AnimationPlayer>(transition);
  Advance advance(player);
  if (progress) progress(0);
  player->Play();
  while (!player->IsFinished()) {
    co_await engine::NextFrame{};
    advance.ThrowIfFailed();
    if (progress) progress(player->Time() / transition->Duration());
  }
}

}  // namespace Orvane::UI::TransitionExtension
