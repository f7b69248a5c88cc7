/*
 * Keeps a per-world list of enabled animations and advances them once a frame. Enabling a
 * component appends its pointer and stores the position in the component's slot, so leaving needs
 * no search. Leaving writes null there and keeps the list's length, since it can happen while the
 * list is being run; the end of a run closes the gaps.
 */
#include "engine/animation/Animated.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"

namespace engine {

void Animated::Enabled() {
  auto* system = GetWorld().FindModule<AnimationSystem>();
  if (!system) throw InvalidOperationError("animation is not installed in this world (animation::Install)");
  system->Add(*this);
}

void Animated::Disabled() {
  if (auto* system = GetWorld().FindModule<AnimationSystem>()) system->Remove(*this);
}

void AnimationSystem::Add(Animated& animated) {
  if (animated.slot_ != Animated::kUnlisted) return;
  animated.slot_ = static_cast<uint32_t>(items_.size());
  items_.push_back(&animated);
}

void AnimationSystem::Remove(Animated& animated) {
  if (animated.slot_ == Animated::kUnlisted) return;
  // Erasing here would shift later entries under a running loop and make their stored slots wrong.
  items_[animated.slot_] = nullptr;
  animated.slot_ = Animated::kUnlisted;
  holes_ = true;
}

void AnimationSystem::Run(const Time& time) {
  // Animations enabled during the run wait for the next frame.
  size_t count = items_.size();
  for (size_t i = 0; i < count; ++i) {
    Animated* a = items_[i];
    if (!a) continue;
    float seconds = a->updateMode == AnimationUpdateMode::UnscaledTime ? time.unscaledDeltaTime : time.deltaTime;
    World::Guard(*a, "Advance", [&] { a->Advance(seconds); });
  }
  if (!holes_) return;
  size_t kept = 0;
  // Order is kept and slots follow: [A, null, C] becomes [A, C], and C's slot goes from 2 to 1.
  for (Animated* a : items_)
    if (a) {
      a->slot_ = static_cast<uint32_t>(kept);
      items_[kept++] = a;
    }
  items_.resize(kept);
  holes_ = false;
}

namespace animation {
AnimationSystem& Install(World& world) {
  types::Register<AnimationClip>();
  types::Register<AnimatorController>();
  types::Register<Animator>();
  types::Register<Animation>();
  if (auto* system = world.FindModule<AnimationSystem>()) return *system;
  auto& system = world.AddModule(std::make_unique<AnimationSystem>());
  world.SetSystem<loop::RunAnimation>([&system, &world] { system.Run(world.GetTime()); });
  return system;
}
}  // namespace animation

}  // namespace engine
