/*
 * Looks up a figure's two hand bones by name, searching from the animator's node, or from the
 * skin's own node when there is no animator.
 */
#include "game/customers/CustomerSkin.h"

#include "engine/animation/Animator.h"

namespace game {
namespace {
engine::Transform* FindBone(engine::Node& root, std::string_view name) {
  engine::Transform* found = nullptr;
  root.Walk([&](engine::Node& node) {
    // The first match wins; without one the result stays null.
    if (!found && node.Name() == name) found = &node.GetTransform();
  });
  return found;
}
}  // namespace

void CustomerSkin::Setup() {
  auto* animator = GetComponentInChildren<engine::Animator>(true);
  engine::Node& root = animator ? animator->GetNode() : GetNode();
  bag = FindBone(root, kLeftHand);
  handSocket = FindBone(root, kRightHand);
}

}  // namespace game
