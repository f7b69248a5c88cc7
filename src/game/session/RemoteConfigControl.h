#pragma once
// The remote settings with their local defaults. Here so far: the values other
// parts read; the fetch and the cache come with the remote configuration.

#include "engine/scene/World.h"

namespace game {

class RemoteConfigControl : public engine::Component {
 public:
  inline static engine::Ref<RemoteConfigControl> instance;

  static constexpr int kDefaultOpenCloseStoreInterInterval = 15;
  static constexpr int kDefaultStartCash = 100;
  static constexpr int kDefaultStartEnergy = 100;
  static constexpr int kDefaultRateDayInterval = 20;
  static constexpr int kDefaultCheckoutInterInterval = 5;

  // Toggles of the store sign between two interstitial requests.
  int openCloseStoreInterInterval = kDefaultOpenCloseStoreInterInterval;
  // Cash and energy of a new game.
  int startCash = kDefaultStartCash;
  int startEnergy = kDefaultStartEnergy;
  // Game days between two offers of the rate-us dialog (-1: every day).
  int rateDayInterval = kDefaultRateDayInterval;
  // Checkouts between two interstitial requests.
  int checkout_inter_interval = kDefaultCheckoutInterInterval;

  // The scene's value, or the default when the scene has no remote settings.
  static int OpenCloseStoreInterInterval() {
    RemoteConfigControl* config = instance.TryGet();
    return config ? config->openCloseStoreInterInterval : kDefaultOpenCloseStoreInterInterval;
  }
  static int StartCash() { return instance ? instance->startCash : kDefaultStartCash; }
  static int StartEnergy() { return instance ? instance->startEnergy : kDefaultStartEnergy; }
  static int RateDayInterval() { return instance ? instance->rateDayInterval : kDefaultRateDayInterval; }
  static int CheckoutInterInterval() {
    return instance ? instance->checkout_inter_interval : kDefaultCheckoutInterInterval;
  }

 protected:
  void Created() override { instance = this; }

  ENGINE_CLASS(RemoteConfigControl, engine::Component,
               (openCloseStoreInterInterval, startCash, startEnergy, rateDayInterval, checkout_inter_interval), (), ())
};

}  // namespace game
