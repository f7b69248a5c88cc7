/*
 * Runs an ad's countdown and hands what happens to three optional handlers, which fall silent once
 * the card is closed.
 */
#include "services/local/AdCard.h"

#include <fmt/format.h>

#include <cmath>

namespace services::local {

AdCard::AdCard(Kind kind, float seconds, std::string advertiser, Handlers handlers)
    : kind_(kind), secondsLeft_(seconds), advertiser_(std::move(advertiser)), handlers_(std::move(handlers)) {}

std::string AdCard::Caption() const {
  // Rounds up, so 0.2 s left still reads 1 s and 0 does not show before the end.
  int seconds = static_cast<int>(std::ceil(secondsLeft_));
  if (kind_ == Kind::Interstitial) return watched_ ? "Ad over" : fmt::format("Ad ends in {} s", seconds);
  return watched_ ? "Reward earned" : fmt::format("Reward in {} s", seconds);
}

void AdCard::Advance(float realSeconds) {
  if (!open_ || watched_) return;
  secondsLeft_ -= realSeconds;
  if (secondsLeft_ > 0) return;
  secondsLeft_ = 0;
  watched_ = true;
  if (handlers_.watched) handlers_.watched();
}

void AdCard::Click() {
  if (open_ && handlers_.clicked) handlers_.clicked();
}

void AdCard::Close() {
  if (!open_) return;
  // Cleared before the handler runs, so a handler that calls Close again returns at once.
  open_ = false;
  if (handlers_.closed) handlers_.closed();
}

}  // namespace services::local
