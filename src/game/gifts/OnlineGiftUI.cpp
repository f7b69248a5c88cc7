/*
 * Drives the online-gift screen: the bar and its circles follow the online time, and a tapped cell
 * is copied into the claim panel. OnClaimOpen has to come before OnClaim, because the claim goes
 * to the milestone of the copy in `selectedMilestone` and does nothing without one. The tweens run
 * on unscaled time, so they go on while game time is stopped.
 */
#include "game/gifts/OnlineGiftUI.h"

#include "game/ads/AdsManager.h"
#include "game/ads/Constants.h"
#include "game/gifts/OnlineGift.h"
#include "game/gifts/OnlineMilestoneUI.h"
#include "game/hud/Fade.h"
#include "game/store/SceneReferences.h"

namespace game {
namespace {
OnlineGift* Gift() { return SceneReferences::Get().onlineGift.TryGet(); }
}  // namespace

// With one milestone the bar is empty until it is reached, then full.
float OnlineGiftUI::FillFor(int reached, int count) {
  if (count <= 1) return reached >= 1 ? 1.0f : 0.0f;
  // The bar spans the gaps between milestones: 3 of 5 reached gives 2 / 4 = 0.5, and the first
  // alone gives 0. With none reached, -1 / 4 is clamped to 0.
  return engine::mathf::Clamp01(static_cast<float>(reached - 1) / static_cast<float>(count - 1));
}

void OnlineGiftUI::UpdateVisual() {
  OnlineGift* gift = Gift();
  if (!gift) return;
  int reached = 0;
  for (const auto& milestone : gift->giftMilestones)
    if (milestone->GetTime() <= gift->OnlineTime()) ++reached;
  int count = static_cast<int>(gift->giftMilestones.size());
  if (engine::Image* bar = fill.TryGet()) {
    engine::Ref<engine::Image> target(bar);
    engine::tween::To(
        bar, [target] { return target->FillAmount(); }, [target](float amount) { target->SetFillAmount(amount); },
        FillFor(reached, count), kFadeSeconds)
        .SetUnscaled();
  }
  // Bounded by both counts, since the list of circles may be shorter than the number of milestones
  // reached.
  for (size_t i = 0; i < completeCircle.size() && static_cast<int>(i) < reached; ++i)
    if (engine::Image* circle = completeCircle[i].TryGet()) TintTo(*circle, kReachedCircle, kFadeSeconds).SetUnscaled();
}

void OnlineGiftUI::OnClose() {
  auto* group = GetNode().GetComponent<engine::CanvasGroup>();
  // Without a canvas group there is nothing to fade, so the screen goes at once.
  if (!group) return GetNode().SetActive(false);
  engine::Ref<engine::Node> node(GetNode());
  Fade(*group, 0, kFadeSeconds).SetUnscaled().OnComplete([node] {
    if (node) node->SetActive(false);
  });
}

void OnlineGiftUI::OnSpeedUp() {
  // The jump may pass several milestones at once; each still counts as claimable, since the count
  // compares every one with the clock.
  if (OnlineGift* gift = Gift()) gift->SetOnlineTimer(gift->OnlineTime() + kSpeedUpSeconds);
}

void OnlineGiftUI::OnClaimOpen(OnlineMilestoneUI& milestone) {
  engine::Transform& panel = *claimPanel;
  panel.GetNode().SetActive(true);
  // Closing shrinks the panel to scale 0, so it must be set back to full size or it would open
  // invisible.
  panel.SetLocalScale(engine::Vec3(1));
  // The panel holds one copy at a time; the one left from an earlier opening goes first.
  if (OnlineMilestoneUI* old = selectedMilestone.TryGet()) engine::Destroy(old->GetNode());
  engine::Transform& cell = milestone.GetTransform();
  // The copy starts where the tapped cell is, so the move below looks like the cell itself flying
  // into the panel.
  OnlineMilestoneUI& copy = GetWorld().Instantiate(milestone, cell.Position(), cell.Rotation(), &panel);
  copy.onlineGiftUI = this;
  selectedMilestone = copy;
  engine::tween::Move(copy.GetTransform(), itemPos->Position(), kMoveSeconds).SetUnscaled();
  engine::tween::Scale(copy.GetTransform(), kShownScale, kMoveSeconds).SetUnscaled();
  // Also sets the copy's `hiding`, which stops its countdown and keeps a tap on it from opening
  // the panel again.
  copy.HideUI();
}

void OnlineGiftUI::OnClaim(bool rwd) {
  // The doubled claim arrives through the callback, which refreshes the bar itself because the
  // refresh below does not wait for the ad.
  if (rwd)
    AdsManager::ShowRewardVideo(engine::Bind<&OnlineGiftUI::ClaimDoubled>(this), Constants::RW_ClaimX2OnlineGift);
  else
    Claim(false);
  UpdateVisual();
}

void OnlineGiftUI::ClaimDoubled() {
  Claim(true);
  UpdateVisual();
}

void OnlineGiftUI::Claim(bool rwd) {
  OnlineMilestoneUI* copy = selectedMilestone.TryGet();
  if (!copy) return;
  // The milestone refuses a second claim, so a repeated call gives nothing more; the panel closes
  // either way.
  copy->data->Claim(rwd);
  CloseClaimPanel();
}

void OnlineGiftUI::CloseClaimPanel() {
  engine::Ref<engine::Transform> panel = claimPanel;
  engine::Ref<OnlineMilestoneUI> copy = selectedMilestone;
  // Panel and copy stay until the shrinking ends, and each is tested then because it may be gone
  // by that time.
  engine::tween::Scale(*panel, 0, kFadeSeconds).SetUnscaled().OnComplete([panel, copy] {
    if (panel) panel->GetNode().SetActive(false);
    if (copy) engine::Destroy(copy->GetNode());
  });
}

}  // namespace game
