/*
 * Gives game code one place to find the scene's managers without searching for them. The first
 * locator created registers itself in the static instance, and a later one destroys its own node.
 * Callers go through Get when the scene must have a locator, or TryGet when they can do without,
 * and then test the single reference they need, which may be empty too.
 */
#pragma once
// The scene's service locator: one static instance that names the scene's
// managers and panels. Reached from .cpp files only.

#include "engine/scene/World.h"

namespace engine {
class Camera;
}

namespace game {

// Declared only by name, so including this header pulls in none of the managers; a .cpp that uses
// a manager's members includes that manager's own header.
class UIManager;
class StoreDatabase;
class CashierTable;
class GameManager;
class Player;
class Deliverer;
class SaveManager;
class AudioManager;
class DaynightManager;
class ItemBoxFactory;
class ObjectiveManager;
class SettingManager;
class LoadingPanel;
class CheatManager;
class PC;
class GlobalEvent;
class OnlineGift;
class DaySumaryPanel;
class LocalizationStringManager;
class ChangeStoreName;

class SceneReferences : public engine::Component {
 public:
  // The scene's locator; throws when there is none.
  static SceneReferences& Get();
  // Null without a locator; PlayerPosition, for one, then falls back to the origin.
  static SceneReferences* TryGet() { return instance.TryGet(); }
  inline static engine::Ref<SceneReferences> instance;

  engine::Ref<engine::Camera> mainCam;
  engine::Ref<UIManager> uiManager;
  engine::Ref<StoreDatabase> storeDatabase;
  engine::Ref<CashierTable> cashierTable;
  engine::Ref<GameManager> gameManager;
  engine::Ref<Player> player;
  engine::Ref<Deliverer> deliverer;
  engine::Ref<SaveManager> saveManager;
  engine::Ref<AudioManager> audioManager;
  engine::Ref<DaynightManager> daynightManager;
  engine::Ref<ItemBoxFactory> itemBoxFactory;
  engine::Ref<ObjectiveManager> objectiveManager;
  engine::Ref<SettingManager> settingManager;
  engine::Ref<LoadingPanel> loadingPanel;
  engine::Ref<CheatManager> cheatManager;
  engine::Ref<PC> pC;
  engine::Ref<GlobalEvent> globalEvent;
  engine::Ref<OnlineGift> onlineGift;
  engine::Ref<DaySumaryPanel> daySumaryPanel;
  engine::Ref<LocalizationStringManager> localizedStringManager;
  engine::Ref<ChangeStoreName> changeStoreName;
  // The state the next press of Space gives the HUD, not its present one: it starts false, so the
  // first press hides the HUD and sets this to true.
  bool activeUI = false;

 protected:
  // Also sets the starting frame rate, but only for the locator that stays registered.
  void Created() override;
  void Frame() override;

  ENGINE_CLASS(SceneReferences, engine::Component,
               (mainCam, uiManager, storeDatabase, cashierTable, gameManager, player, deliverer, saveManager,
                audioManager, daynightManager, itemBoxFactory, objectiveManager, settingManager, loadingPanel,
                cheatManager, pC, globalEvent, onlineGift, daySumaryPanel, localizedStringManager, changeStoreName,
                activeUI),
               (), ())
};

}  // namespace game
