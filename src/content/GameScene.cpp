#include "content/GameScene.h"

#include "content/Hud.h"
#include "content/Layers.h"
#include "content/PlayerRig.h"
#include "content/Props.h"
#include "content/ShopScene.h"
#include "content/Sounds.h"
#include "engine/render/Camera.h"
#include "game/customers/GameManager.h"
#include "game/delivery/Deliverer.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/UIManager.h"
#include "game/player/InputManager.h"
#include "game/player/Player.h"
#include "game/save/SaveManager.h"
#include "game/settings/SettingManager.h"
#include "game/sound/AudioManager.h"
#include "game/store/SceneReferences.h"
#include "game/store/TimeManager.h"

namespace content {
namespace {
// Where the player and the props stand in the shop.
struct Spots {
  Spot player{{0, 0, 2.5f}, 0};
  Spot doorSign{{1.6f, 1.75f, 0.06f}, 270};
  Spot trashBin{{-4.9f, 0, 1.1f}, 20};
  Spot nameSign{{0, 2.55f, 0.1f}, 180};
  engine::Vec3 deliverySpot{3.8f, 0.4f, 1.6f};
  engine::Vec3 catchCentre{0, -4, 6};
  engine::Vec3 catchSize{400, 2, 400};
};
constexpr Spots kSpots;

struct Services {
  game::SceneReferences& refs;
  game::InputManager& input;
};

Services BuildServices() {
  engine::Node& node = engine::Node::Create("scene services");
  auto& refs = node.AddComponent<game::SceneReferences>();
  node.AddComponent<game::TimeManager>();
  auto& input = node.AddComponent<game::InputManager>();
  auto& music = node.AddComponent<engine::AudioSource>([](engine::AudioSource& s) { s.SetLoop(true); });
  refs.audioManager = node.AddComponent<game::AudioManager>([&](game::AudioManager& audio) {
    audio.bgMusicAS = music;
    AssignSounds(audio);
  });
  refs.saveManager = node.AddComponent<game::SaveManager>();
  refs.gameManager = node.AddComponent<game::GameManager>();
  refs.localizedStringManager = node.AddComponent<game::LocalizationStringManager>();
  engine::Node& delivery = engine::Node::Create("delivery spot");
  delivery.GetTransform().SetPosition(kSpots.deliverySpot);
  refs.deliverer =
      node.AddComponent<game::Deliverer>([&](game::Deliverer& d) { d.spawnPoint = delivery.GetTransform(); });
  return {refs, input};
}
}  // namespace

void BuildGameScene() {
  SetLayerCollisions();
  BuildShop();
  Services services = BuildServices();
  game::SceneReferences& refs = services.refs;
  game::Player& player = BuildPlayer(kSpots.player.position, kSpots.player.yaw);
  refs.player = player;
  refs.mainCam = player.GetComponentInChildren<engine::Camera>(true);
  HudParts hud = BuildHud(services.input);
  refs.uiManager = hud.ui;
  refs.settingManager = hud.settings;
  BuildDoorSign(kSpots.doorSign);
  BuildTrashBin(kSpots.trashBin);
  BuildNameSign(kSpots.nameSign);
  BuildCatchVolume(kSpots.catchCentre, kSpots.catchSize);
}

}  // namespace content
