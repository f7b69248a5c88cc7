/*
 * Drives the bank page's scrolling and pays out cash and energy through the store database. The ad
 * buttons pass a grant method as the callback, and it ends in the same purchase methods. OnMove
 * raises scrollMoving_ and the end of the tween lowers it; meanwhile the section buttons, which
 * compare the scroll position with their band every frame, hold still.
 */
#include "game/computer/BankPanel.h"

#include "game/ads/AdsManager.h"
#include "game/computer/PC.h"
#include "game/computer/PCScreenManager.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game {

void BankPanel::Enabled() {
  if (!Instance) Instance = this;
}

void BankPanel::OnMove(float pos) {
  moveTween.Kill();
  scrollMoving_ = true;
  engine::Ref<engine::ScrollView> view = scrollRect;
  engine::Ref<BankPanel> self(this);
  moveTween = engine::tween::To(
                  &*view, [view] { return view->VerticalNormalizedPosition(); },
                  [view](float v) { view->SetVerticalNormalizedPosition(v); }, pos, kScrollSeconds)
                  .OnComplete([self] {
                    // The page may be gone by the time the scroll ends.
                    if (BankPanel* page = self.TryGet()) page->scrollMoving_ = false;
                  });
}

void BankPanel::PurchaseCashRwAds() {
  AdsManager::ShowRewardVideo(engine::Bind<&BankPanel::GrantCash>(this), "RW_FreeCash");
}

void BankPanel::PurchaseEnergyRwAds() {
  AdsManager::ShowRewardVideo(engine::Bind<&BankPanel::GrantEnergy>(this), "RW_FreeEnergy");
}

void BankPanel::PurchaseCash(int amount, const std::string& placement, bool isRw) {
  SceneReferences::Get().storeDatabase->AddCash(static_cast<float>(amount), placement, isRw, false);
}

void BankPanel::PurchaseEnergy(int amount, const std::string& placement, bool isRw) {
  SceneReferences::Get().storeDatabase->AddEnergy(amount, placement, isRw);
}

void BankPanel::ShowCash() { cash->OnClick(); }

void BankPanel::OpenCashSection() {
  SceneReferences::Get().pC->screenmanager->SelectBank();
  // Enabled fills Instance, so the page must have been enabled by now.
  Instance->ShowCash();
}

void BankTabMoveScroll::OnMove() {
  if (BankPanel* page = Page()) page->OnMove(pos);
}

void BankTabMoveScroll::Frame() {
  BankPanel* page = Page();
  if (!page || page->scrollMoving()) return;
  float v = scrollRect->VerticalNormalizedPosition();
  // The upper edge is excluded, so with bands 0.2 to 0.5 and 0.5 to 0.8 a position of 0.5 lights
  // just the second button.
  bool shown = minActive <= v && v < maxActive;
  btn->OnHighlight(shown);
  if (shown) page->selectingTabSmall = btn;
}

BankPanel* BankTabMoveScroll::Page() const {
  TabBtnHorizontal* button = btn.TryGet();
  return button ? dynamic_cast<BankPanel*>(button->tabPanel.TryGet()) : nullptr;
}

}  // namespace game
