/*
 * Puts the game's scene together in one pass: the shop, the services, the player, the HUD, the
 * props and then the systems that run on them. SceneReferences is the shared state: BuildServices
 * creates it, BuildGameScene adds the player, the camera and the HUD's managers, and the later
 * builders receive it. The order of the calls therefore matters, since a builder can use only what
 * has been filled in before it.
 */
#include "content/GameScene.h"

#include "content/Growth.h"
#include "content/Hud.h"
#include "content/Introduction.h"
#include "content/Layers.h"
#include "content/PlayerRig.h"
#include "content/Props.h"
#include "content/ShopLayout.h"
#include "content/ShopScene.h"
#include "content/Sounds.h"
#include "content/StoreOperations.h"
#include "content/StoreSetup.h"
#include "engine/render/Camera.h"
#include "game/customers/GameManager.h"
#include "game/delivery/Deliverer.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/UIManager.h"
#include "game/player/InputManager.h"
#include "game/player/Player.h"
#include "game/save/SaveManager.h"
#include "game/session/DaysAndSessionsCounter.h"
#include "game/session/Manager.h"
#include "game/session/RemoteConfigControl.h"
#include "game/settings/SettingManager.h"
#include "game/sound/AudioManager.h"
#include "game/store/SceneReferences.h"
#include "game/store/TimeManager.h"

namespace content {
namespace {
// A spot of the shop's plan as the props and the player want it: a place and a heading.
Spot At(const shop::Spot& spot) { return {spot.position, spot.rotation.y}; }

// Holds references only; the components belong to the nodes they were added to.
struct Services {
  game::SceneReferences& refs;
  game::InputManager& input;
};

Services BuildServices() {
  engine::Node::Create("application").AddComponent<game::Manager>();
  engine::Node& node = engine::Node::Create("scene services");
  auto& refs = node.AddComponent<game::SceneReferences>();
  node.AddComponent<game::TimeManager>();
  auto& input = node.AddComponent<game::InputManager>();
  // The music source is added before the AudioManager, whose set-up callback takes a reference to
  // it.
  auto& music = node.AddComponent<engine::AudioSource>([](engine::AudioSource& s) { s.SetLoop(true); });
  refs.audioManager = node.AddComponent<game::AudioManager>([&](game::AudioManager& audio) {
    audio.bgMusicAS = music;
    AssignSounds(audio);
  });
  node.AddComponent<game::RemoteConfigControl>();
  engine::Node::Create("session counter").AddComponent<game::DaysAndSessionsCounter>();
  refs.saveManager = node.AddComponent<game::SaveManager>();
  refs.gameManager = node.AddComponent<game::GameManager>();
  refs.localizedStringManager = node.AddComponent<game::LocalizationStringManager>();
  // The spot needs a node of its own because the Deliverer is given a transform, not a position.
  engine::Node& delivery = engine::Node::Create("delivery spot");
  delivery.GetTransform().SetPosition(shop::kDelivery.position);
  refs.deliverer =
      node.AddComponent<game::Deliverer>([&](game::Deliverer& d) { d.spawnPoint = delivery.GetTransform(); });
  return {refs, input};
}
}  // namespace

void BuildGameScene() {
  SetLayerCollisions();
  ShopHandles shop = BuildShop();
  Services services = BuildServices();
  game::SceneReferences& refs = services.refs;
  BuildStore(refs, shop);
  game::Player& player = BuildPlayer(shop::kPlayerStart.position, shop::kPlayerStart.rotation.y);
  refs.player = player;
  // The camera is part of the player's rig, so this has to follow BuildPlayer; passing true
  // includes inactive children in the search.
  refs.mainCam = player.GetComponentInChildren<engine::Camera>(true);
  HudParts hud = BuildHud(services.input);
  refs.uiManager = hud.ui;
  refs.settingManager = hud.settings;
  BuildDoorSign(shop::kDoorSign.position);
  BuildTrashBin(At(shop::kTrashBin));
  BuildNameSign(At(shop::kNameSign));
  BuildCatchVolume(shop::kCatchVolumeCentre, shop::kCatchVolumeSize);
  BuildDeliveryMarker(shop::kDelivery.position);
  // From here on the builders take refs, so they come after the player and the HUD have been
  // entered in it.
  BuildGrowth(refs, shop);
  BuildStoreOperations(shop, refs);
  BuildObjectiveChain(refs);
  BuildIntroduction(refs, services.input);
}

}  // namespace content
