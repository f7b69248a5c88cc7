#pragma once
// The full-screen card that stands in for a video ad: a countdown of real
// seconds, a close button that works at any time, and the ad itself to tap.
// A view draws it and passes the player's taps back.

#include <functional>
#include <memory>
#include <string>

namespace services::local {

class AdCard {
 public:
  enum class Kind { Interstitial, Rewarded };
  struct Handlers {
    std::function<void()> watched;  // the countdown reached zero
    std::function<void()> clicked;
    std::function<void()> closed;
  };

  AdCard(Kind kind, float seconds, std::string advertiser, Handlers handlers);

  Kind GetKind() const { return kind_; }
  const std::string& Advertiser() const { return advertiser_; }
  bool IsWatched() const { return watched_; }
  bool IsOpen() const { return open_; }
  // The line under the ad: what is left to watch, or that the reward is earned.
  std::string Caption() const;

  // Counts down; reaching zero raises `watched` once.
  void Advance(float realSeconds);
  // A tap on the ad.
  void Click();
  // The close button: raises `closed` once, and the card takes nothing more.
  void Close();

 private:
  Kind kind_;
  float secondsLeft_;
  std::string advertiser_;
  Handlers handlers_;
  bool watched_ = false;
  bool open_ = true;
};

// Draws the card being shown. Without a view, a card closes itself once watched.
class AdCardView {
 public:
  virtual ~AdCardView() = default;
  // From now on the view draws the card and forwards taps to it, until it is closed.
  virtual void Open(std::shared_ptr<AdCard> card) = 0;
};

}  // namespace services::local
