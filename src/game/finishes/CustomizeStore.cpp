#include "game/finishes/CustomizeStore.h"

#include "game/ads/AdsManager.h"
#include "game/hud/UIManager.h"

namespace game {
namespace {
void ShowOverlay(bool shown) {
  if (UIManager* hud = UIManager::TryInstance()) hud->HideOverlay(!shown);
}
}  // namespace

void CustomizeStore::Created() {
  Singleton<CustomizeStore>::Created();
  if (!animator) animator = GetComponent<engine::Animator>();
}

void CustomizeStore::BTNClick(int action) {
  if (action == 1) {
    ShowOverlay(false);
    if (engine::Animator* a = animator.TryGet()) a->Play("Open1");
    return;
  }
  AdsManager::ShowAdUnit(engine::Callback<>::Function(this,
                                                      [this] {
                                                        ShowOverlay(true);
                                                        if (engine::Animator* a = animator.TryGet()) a->Play("Close1");
                                                      }),
                         "FA_CloseDecor");
}

}  // namespace game
