#include "game/props/StoreName.h"

#include "game/hud/LocalizationStringManager.h"
#include "game/hud/UIManager.h"
#include "game/store/SceneReferences.h"

namespace game {

void StoreName::OnTapped() {
  Interactable::OnTapped();
  // The dialog comes with the store's name; a scene without it has nothing to open.
  if (auto* dialog =
          dynamic_cast<engine::Component*>(engine::objects::Find(SceneReferences::Get().changeStoreName.Id())))
    dialog->GetNode().SetActive(true);
}

void StoreName::ShowHint() {
  UIManager& hud = UIManager::Instance();
  hud.LoadSP(kIconHand);
  hud.ShowInteractHint(LocalizationStringManager::Get().storeNameString);
}

}  // namespace game
