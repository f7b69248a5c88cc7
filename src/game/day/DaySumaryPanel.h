#pragma once
// The end-of-day report: the day's customers and money, and the tax from the fourth
// day on, which the player pays or waives by watching an ad. Opening it pauses the
// game; closing it can start the next morning.

#include "engine/async/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/hud/LocalizedText.h"

namespace game {

class DaySumaryPanel : public engine::Component {
 public:
  static constexpr float kTaxRate = 0.1f;
  // The tax is charged from this day number on (day 0 is the first).
  static constexpr int kFirstTaxedDay = 3;

  engine::Ref<engine::Text> customerText, yesterdayBalanceText, spendingText, revenuesText, taxText, othersText,
      balanceText;
  // The title; its one argument is the day number.
  engine::Ref<LocalizedText> dayCountText;
  // Shown when no tax is due.
  engine::Ref<engine::Node> taxHint;
  // On: closing the report starts the next morning.
  engine::Ref<engine::Toggle> skipToMorning;
  int customer = 0;
  float yesterdayBalance = 0;
  float spending = 0;  // a negative sum
  float revenue = 0;
  float tax = 0;
  float others = 0;  // rewarded ads and gifts

  // Counts the day's cash changes and customers from now on.
  void StartTracking();
  void TrackCash(float amount, bool isOther);
  void TrackCustomer() { ++customer; }
  void SetYesterdayBalance(float amount) { yesterdayBalance = amount; }
  // The report's two buttons: waive the tax after an ad, or pay it.
  void FreeTax();
  void NoThanks();
  void OnClose();

 protected:
  void Enabled() override;

 private:
  void ShowLines();
  // The report is paid or waived, closing; a second tap changes nothing.
  bool settled_ = false;
  engine::Tween closeTween_;

  ENGINE_CLASS(DaySumaryPanel, engine::Component,
               (customerText, yesterdayBalanceText, spendingText, revenuesText, taxText, othersText, balanceText,
                dayCountText, taxHint, skipToMorning, customer, yesterdayBalance, spending, revenue, tax, others,
                StartTracking, FreeTax, NoThanks, OnClose),
               (), ())
};

}  // namespace game
