/*
 * Assembles the player as a chain of nodes: the root at the feet, then the camera target at eye
 * height, the view bob, the camera and the hand, so a link that moves carries those after it
 * along. Components receive references to one another while they are added, which sets the order:
 * the walker comes before the view script, and the Player, which needs the hand, comes last.
 */
#include "content/PlayerRig.h"

#include "content/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "game/player/CameraController.h"
#include "game/player/FootstepSFX.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovement.h"
#include "game/player/SwayNBobScript.h"

namespace content {
namespace {
constexpr float kEyeHeight = 1.62f;
constexpr float kFieldOfView = 64;
constexpr float kStepPace = 0.48f;
// The hand, in the camera's space: low and a little to the right.
constexpr engine::Vec3 kHand{0.22f, -0.3f, 0.5f};

// A short dip of the view on landing.
void LandingCurves(game::SwayNBobScript& view) {
  view.landPosY = engine::AnimationCurve::Smooth({{0, 0}, {0.06f, -0.05f}, {0.3f, 0}});
  view.landRotX = engine::AnimationCurve::Smooth({{0, 0}, {0.06f, 2.5f}, {0.3f, 0}});
  // The jump runs the other way: the view rises by 0.03 and tilts by -2 until 0.1, and is back at
  // 0 by 0.3.
  view.jumpPosY = engine::AnimationCurve::Smooth({{0, 0}, {0.1f, 0.03f}, {0.3f, 0}});
  view.jumpRotX = engine::AnimationCurve::Smooth({{0, 0}, {0.1f, -2}, {0.3f, 0}});
}
}  // namespace

game::Player& BuildPlayer(engine::Vec3 feet, float yaw) {
  engine::Node& root = engine::Node::Create("Player");
  root.SetTag("Player");
  root.SetLayer(engine::layers::NameToLayer("Player"));
  root.GetTransform().SetPosition(feet);
  auto& walker = root.AddComponent<game::PlayerMovement>();

  engine::Node& target = engine::Node::Create("camera target", &root.GetTransform());
  target.GetTransform().SetLocalPosition({0, kEyeHeight, 0});
  engine::Node& bob = engine::Node::Create("view bob", &target.GetTransform());
  auto& view = bob.AddComponent<game::SwayNBobScript>([&](game::SwayNBobScript& s) { s.character = walker; });
  LandingCurves(view);
  engine::Node& eye = engine::Node::Create("camera", &bob.GetTransform());
  eye.SetTag("MainCamera");
  eye.AddComponent<engine::Camera>([](engine::Camera& c) {
    c.SetFieldOfView(kFieldOfView);
    c.SetOverlayMask(engine::layers::Mask({"FirstPerson"}));
  });
  eye.AddComponent<engine::AudioListener>();
  engine::Node& hand = engine::Node::Create("hand", &eye.GetTransform());
  hand.GetTransform().SetLocalPosition(kHand);
  // The walker was added before the camera existed, so it is given the camera afterwards.
  walker.SetCamera(&eye.GetTransform());

  root.AddComponent<game::CameraController>([&](game::CameraController& c) {
    c.CameraTarget = target.GetTransform();
    // The root itself is given no turn here, so the starting yaw is passed on only through this
    // field.
    c._targetYaw = yaw;
  });
  root.AddComponent<game::FootstepSFX>([](game::FootstepSFX& f) {
    f.footsteps = Footsteps();
    f.pace = kStepPace;
  });
  return root.AddComponent<game::Player>([&](game::Player& p) {
    p.holdTransform = hand.GetTransform();
    p.interactableLayers = engine::layers::Mask({"Default", "Wall", "Ground", "Interactable", "Pickable"});
    // Differs from the mask above by PlacingArea alone.
    p.collideMask = engine::layers::Mask({"Default", "Wall", "Ground", "Interactable", "Pickable", "PlacingArea"});
  });
}

}  // namespace content
