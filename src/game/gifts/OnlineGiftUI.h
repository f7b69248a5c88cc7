#pragma once
// The online-gift screen: the milestones' cells on a progress bar, and the claim
// panel that shows the chosen milestone with its plain and doubled claims.

#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game {

class OnlineMilestoneUI;

class OnlineGiftUI : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kMoveSeconds = 0.5f;
  static constexpr float kShownScale = 1.3f;
  static constexpr float kSpeedUpSeconds = 600;
  static constexpr engine::Color kReachedCircle{0, 1, 1, 1};

  engine::Ref<engine::Transform> claimPanel;
  engine::Ref<engine::Transform> itemPos;
  engine::Ref<engine::Image> fill;
  std::vector<engine::Ref<engine::Image>> completeCircle;
  // The copy of the chosen cell shown in the claim panel.
  engine::Ref<OnlineMilestoneUI> selectedMilestone;

  void OnClose();
  void OnSpeedUp();
  // With `rwd` a rewarded ad doubles the claim, which comes once the ad was watched.
  void OnClaim(bool rwd);
  void OnClaimOpen(OnlineMilestoneUI& milestone);
  void UpdateVisual();
  // The bar's share for `reached` of `count` milestones, within 0 to 1.
  static float FillFor(int reached, int count);

 protected:
  void Enabled() override { UpdateVisual(); }

 private:
  void ClaimDoubled();
  void Claim(bool rwd);
  void CloseClaimPanel();

  ENGINE_CLASS(OnlineGiftUI, engine::Component,
               (claimPanel, itemPos, fill, completeCircle, selectedMilestone, OnClose, OnSpeedUp, OnClaim), (), ())
};

}  // namespace game
