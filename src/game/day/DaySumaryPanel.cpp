/*
 * Gathers the day's cash changes and customers through events and turns them into a report when
 * the panel is enabled. StartTracking hooks the store and the cashier; Enabled pauses time,
 * computes the tax and fills the labels. NoThanks or the ad callback in FreeTax then settles the
 * report and passes on to OnClose, which fades the panel, clears the totals and hides it.
 */
#include "game/day/DaySumaryPanel.h"

#include <cmath>

#include "engine/core/Format.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/TrackerManager.h"
#include "game/checkout/CashierTable.h"
#include "game/day/DaynightManager.h"
#include "game/hud/Fade.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"
#include "game/store/TimeManager.h"

namespace game {
namespace {
constexpr float kCloseFadeSeconds = 0.5f;

StoreDatabase& Store() { return *SceneReferences::Get().storeDatabase; }

void SetPause(bool pause) {
  if (TimeManager* time = TimeManager::instance.TryGet()) time->pause = pause;
}

void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (engine::Text* t = label.TryGet()) t->SetText(text);
}
}  // namespace

void DaySumaryPanel::StartTracking() {
  Store().cashUpdate.Add(engine::Bind<&DaySumaryPanel::TrackCash>(this));
  if (CashierTable* counter = SceneReferences::Get().cashierTable.TryGet())
    counter->paymentSuccess.Add(engine::Bind<&DaySumaryPanel::TrackCustomer>(this));
  yesterdayBalance = Store().cash;
}

// The sign picks the total: +20 goes to revenue, -15 makes spending -15, which the report shows as
// 15. Amounts flagged as other skip that test.
void DaySumaryPanel::TrackCash(float amount, bool isOther) {
  if (isOther)
    others += amount;
  else if (amount > 0)
    revenue += amount;
  else
    spending += amount;
}

void DaySumaryPanel::Enabled() {
  settled_ = false;
  SetPause(true);
  DaynightManager& clock = *SceneReferences::Get().daynightManager;
  // With clock.days at 3, a revenue of 250 gives a tax of 25; at 2 it gives 0. A taxed day without
  // revenue also ends at 0 and shows the hint.
  tax = clock.days >= kFirstTaxedDay ? revenue * kTaxRate : 0;
  if (engine::Node* hint = taxHint.TryGet()) hint->SetActive(tax == 0);
  ShowLines();
  // At hour 0 the clock already carries the new day, so a report opened then on day 4 is titled 3.
  if (LocalizedText* title = dayCountText.TryGet())
    LocalizationStringManager::UpdateArgument(*title, clock.days - (clock.hours == 0 ? 1 : 0));
}

void DaySumaryPanel::ShowLines() {
  using engine::format::Money;
  Show(customerText, std::to_string(customer));
  Show(yesterdayBalanceText, Money(yesterdayBalance));
  Show(spendingText, "-$" + Money(std::abs(spending)));
  Show(revenuesText, "+" + Money(revenue));
  Show(taxText, "-$" + Money(tax));
  Show(othersText, "+" + Money(others));
  Show(balanceText, Money(Store().cash - tax));
}

void DaySumaryPanel::NoThanks() {
  // The panel stays up during the fade, so without this a second tap would charge the tax again.
  if (settled_) return;
  settled_ = true;
  SetPause(false);
  Store().AddCash(-tax, "Tax", false, false);
  OnClose();
}

void DaySumaryPanel::FreeTax() {
  if (settled_) return;
  // settled_ stays false until the reward callback runs, so the player can still pay if it never
  // comes.
  AdsManager::ShowRewardVideo(engine::Callback<>::Function(this,
                                                           [this] {
                                                             // Checked again because NoThanks may have settled
                                                             // the report while the ad was pending.
                                                             if (settled_) return;
                                                             settled_ = true;
                                                             SetPause(false);
                                                             OnClose();
                                                           }),
                              "RW_FreeTax");
}

void DaySumaryPanel::OnClose() {
  if (TrackerManager* tracker = TrackerManager::instance.TryGet()) tracker->TrackSoftCurrencyEndDay(Store().cash);
  auto* group = GetComponent<engine::CanvasGroup>();
  if (!group) group = &GetNode().AddComponent<engine::CanvasGroup>();
  closeTween_.Kill();
  // Unscaled time keeps the fade at half a second whatever the game speed. The totals are cleared
  // only at its end.
  closeTween_ = Fade(*group, 0, kCloseFadeSeconds).SetUnscaled().OnComplete([this] {
    if (skipToMorning && skipToMorning->IsOn()) SceneReferences::Get().daynightManager->NextDay();
    customer = 0;
    spending = revenue = others = 0;
    yesterdayBalance = Store().cash;
    GetNode().SetActive(false);
  });
}

}  // namespace game
