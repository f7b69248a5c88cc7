#pragma once
// The bank page: its two rewarded-ad gifts, cash and energy, and the section
// buttons that scroll the page to their section and light up while it is shown.

#include <string>

#include "engine/ui/ScrollView.h"
#include "game/computer/TabPanel.h"

namespace game {

class BankPanel : public TabPanel {
 public:
  // The bank page that was enabled first.
  inline static engine::Ref<BankPanel> Instance;

  engine::Ref<engine::ScrollView> scrollRect;
  // The sub-tab button of the cash section.
  engine::Ref<TabBtnHorizontal> cash;
  engine::Tween moveTween;

  static constexpr int kRewardedCash = 50;
  static constexpr int kRewardedEnergy = 10;
  static constexpr float kScrollSeconds = 0.3f;

  // A scroll animation runs.
  bool scrollMoving() const { return scrollMoving_; }
  // Scrolls to a vertical position (0 bottom, 1 top).
  void OnMove(float pos);
  void PurchaseCashRwAds();
  void PurchaseEnergyRwAds();
  void PurchaseCash(int amount, const std::string& placement, bool isRw);
  void PurchaseEnergy(int amount, const std::string& placement, bool isRw);
  // Shows the page's cash section through its sub-tab button.
  void ShowCash();
  // Where a purchase short of cash sends the player: the computer's bank page, at its cash section.
  static void OpenCashSection();

 protected:
  void Enabled() override;

 private:
  void GrantCash() { PurchaseCash(kRewardedCash, "RewardedAd", true); }
  void GrantEnergy() { PurchaseEnergy(kRewardedEnergy, "RewardedAd", true); }

  bool scrollMoving_ = false;

  ENGINE_CLASS(BankPanel, TabPanel, (scrollRect, cash, OnMove, PurchaseCashRwAds, PurchaseEnergyRwAds), (),
               (scrollMoving_))
};

// One section button of the bank page: tapped, it scrolls the page to the section;
// while the page rests within the section's band, the button is lit.
class BankTabMoveScroll : public engine::Component {
 public:
  engine::Ref<engine::ScrollView> scrollRect;
  engine::Ref<TabBtnHorizontal> btn;
  // The section's vertical scroll position and the band in which it counts as shown.
  float pos = 0;
  float minActive = 0;
  float maxActive = 0;

  void OnMove();

 protected:
  void Frame() override;

 private:
  BankPanel* Page() const;

  ENGINE_CLASS(BankTabMoveScroll, engine::Component, (scrollRect, btn, pos, minActive, maxActive, OnMove), (), ())
};

}  // namespace game
