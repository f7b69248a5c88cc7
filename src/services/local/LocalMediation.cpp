/*
 * Plays the course of an ad with timers and a card. A load marks its unit as loading, and
 * FinishLoad later stores a ready ad or reports no fill. Show takes the ad out of its unit and
 * opens a card, whose handlers turn taps and the countdown into events. Loads are refused until
 * the start delay after Initialize has passed. Timers and callbacks share one lifetime token,
 * which the destructor cancels.
 */
#include "services/local/LocalMediation.h"

#include <array>

#include "services/local/MainThread.h"

namespace services::local {
namespace {

struct Network {
  const char* name;
  const char* placement;
};
constexpr std::array kNetworks{Network{"AppLovin", "applovin_exchange"},
                               Network{"Google AdMob", "ca-app-pub-0000000/000"},
                               Network{"Unity Ads", "Rewarded_Android"}, Network{"Mintegral", "1830021"}};
constexpr std::array kAdvertisers{"Thimble & Thread", "Northbank Denim", "Pocket Atelier", "Loop Knitwear"};
// US dollars an impression: rewarded videos pay more than interstitials.
constexpr double kRewardedRevenue[] = {0.004, 0.03};
constexpr double kInterstitialRevenue[] = {0.002, 0.015};

template <class T, size_t N>
const T& Pick(engine::Random& random, const std::array<T, N>& items) {
  // The upper bound has to be exclusive: with four items the index runs from 0 to 3.
  return items[static_cast<size_t>(random.Range(0, static_cast<int>(N)))];
}

}  // namespace

LocalMediation::LocalMediation(Options options, std::shared_ptr<AdCardView> view)
    : options_(options), view_(std::move(view)), random_(options.seed) {}

LocalMediation::~LocalMediation() {
  // Cancelled before the card closes, because closing runs a handler that would otherwise queue a
  // callback into this object.
  lifetime_.Cancel();
  if (card_) card_->Close();  // the view lets go of it; its callbacks are cancelled
}

void LocalMediation::Initialize() {
  if (starting_) return;
  starting_ = true;
  AfterRealSeconds(options_.startSeconds, lifetime_.Token(), [this] {
    // Set before the event, so a listener can start loading from inside it.
    initialized_ = true;
    initialized.Invoke();
  });
}

AdUnitEvents& LocalMediation::EventsOf(AdCard::Kind kind) {
  return kind == AdCard::Kind::Rewarded ? static_cast<AdUnitEvents&>(rewarded) : interstitial;
}

void LocalMediation::FailLater(AdUnitEvents& events, const std::string& adUnitId, const AdError& error, bool display) {
  // The id and the error are copied because the caller's are gone by the next frame. The events
  // are a member, and the token keeps the callback from outliving them.
  Raise([&events, adUnitId, error, display] {
    AdInfo info;
    info.adUnitIdentifier = adUnitId;
    if (display)
      events.displayFailed(adUnitId, error, info);
    else
      events.loadFailed(adUnitId, error);
  });
}

void LocalMediation::Load(std::string_view adUnitId, AdCard::Kind kind) {
  std::string id(adUnitId);
  if (!initialized_) return FailLater(EventsOf(kind), id, {kNotInitialized, "SDK not initialized", ""}, false);
  Unit& unit = units_[id];
  if (unit.loading) return;  // the load under way answers for both
  unit.loading = true;
  AfterRealSeconds(options_.loadSeconds, lifetime_.Token(), [this, id, kind] { FinishLoad(id, kind); });
}

void LocalMediation::FinishLoad(const std::string& adUnitId, AdCard::Kind kind) {
  Unit& unit = units_[adUnitId];
  // Cleared before either event, so a listener can ask for the next load from inside it.
  unit.loading = false;
  // Failures are used up as loads finish, not as they start, so a load already under way can take
  // one. A failed load also drops an ad the unit had ready.
  if (failingLoads_ > 0) {
    --failingLoads_;
    unit.ready.reset();
    EventsOf(kind).loadFailed(adUnitId, {kNoFill, "No Fill", "No ad to show"});
    return;
  }
  unit.ready = Fill(adUnitId, kind);
  EventsOf(kind).loaded(adUnitId, *unit.ready);
}

AdInfo LocalMediation::Fill(const std::string& adUnitId, AdCard::Kind kind) {
  const Network& network = Pick(random_, kNetworks);
  const double* range = kind == AdCard::Kind::Rewarded ? kRewardedRevenue : kInterstitialRevenue;
  // The revenue lies between the two ends of the range: a draw of 0.5 gives a rewarded ad 0.004 +
  // 0.026 * 0.5 = 0.017 dollars.
  return {.adUnitIdentifier = adUnitId,
          .adFormat = kind == AdCard::Kind::Rewarded ? "REWARDED" : "INTER",
          .networkName = network.name,
          .networkPlacement = network.placement,
          .placement = "",
          .revenue = range[0] + (range[1] - range[0]) * random_.NextDouble()};
}

bool LocalMediation::IsReady(std::string_view adUnitId) const {
  auto unit = units_.find(adUnitId);
  return unit != units_.end() && unit->second.ready;
}

void LocalMediation::Show(std::string_view adUnitId, std::string_view placement, AdCard::Kind kind) {
  std::string id(adUnitId);
  // The card stays set until the frame after it closes, so a show in between is still refused.
  if (card_) return FailLater(EventsOf(kind), id, {kAlreadyShowing, "Another ad is showing", ""}, true);
  std::optional<AdInfo> ad;  // a shown ad is used up
  // The exchange empties the slot, so the unit is no longer ready from here on and needs another
  // load, even while this ad is on screen.
  if (auto unit = units_.find(id); unit != units_.end()) ad = std::exchange(unit->second.ready, std::nullopt);
  if (!ad) return FailLater(EventsOf(kind), id, {kNotReady, "Ad not ready", ""}, true);
  ad->placement = placement;
  OpenCard(id, *ad, kind);
}

// The card's handlers run only while it is open, and the destructor closes it,
// so they may reach this stand-in.
void LocalMediation::OpenCard(const std::string& adUnitId, const AdInfo& info, AdCard::Kind kind) {
  AdUnitEvents& events = EventsOf(kind);
  AdCard::Handlers handlers;
  // An interstitial earns nothing, so its watched handler stays empty and the card skips it.
  if (kind == AdCard::Kind::Rewarded)
    handlers.watched = [this, adUnitId, info] {
      Raise([this, adUnitId, info] { rewarded.rewardReceived(adUnitId, info); });
    };
  handlers.clicked = [this, &events, adUnitId, info] {
    Raise([&events, adUnitId, info] { events.clicked(adUnitId, info); });
  };
  handlers.closed = [this, &events, adUnitId, info] {
    Raise([this, &events, adUnitId, info] {
      // Let go before the event, so a listener can show the next ad from inside it.
      card_.reset();
      events.hidden(adUnitId, info);
    });
  };
  const char* advertiser = Pick(random_, kAdvertisers);
  float seconds = kind == AdCard::Kind::Rewarded ? options_.rewardedSeconds : options_.interstitialSeconds;
  card_ = std::make_shared<AdCard>(kind, seconds, advertiser, std::move(handlers));
  // Queued before the view opens and the countdown starts, so these events are in line ahead of
  // those the card's handlers raise.
  Raise([&events, adUnitId, info] {
    events.displayed(adUnitId, info);
    events.revenuePaid(adUnitId, info);
  });
  if (view_) view_->Open(card_);
  // Holds this card itself, since the member may be empty or hold a later card by the time a frame
  // runs. The result turns false once the card is closed, which ends the countdown.
  EachFrame(lifetime_.Token(), [card = card_, selfClosing = !view_](float realSeconds) {
    card->Advance(realSeconds);
    if (selfClosing && card->IsWatched()) card->Close();
    return card->IsOpen();
  });
}

void LocalMediation::Raise(std::function<void()> callback) { NextFrame(lifetime_.Token(), std::move(callback)); }

}  // namespace services::local
