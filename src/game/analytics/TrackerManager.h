#pragma once
// The game's analytics facade: each operation turns one game fact into one event.
// Every operation but TrackLevel then brings the two user properties up to date.

#include <string>

#include "engine/scene/World.h"
#include "game/analytics/TrackerController.h"

namespace game {

class TrackerManager : public engine::Component {
 public:
  inline static engine::Ref<TrackerManager> instance;

  void TrackLevel(int level, bool isStart);
  // A step of the tutorial was started.
  void TrackTutorial(const std::string& tutName, int tutStep);
  void TrackThrowBox(bool isDestroyed, int itemRemain);
  void TrackHardCurrency(int amount, const std::string& placement, bool isRw);
  void TrackSoftCurrency(float amount, const std::string& placement, bool isRw);
  // A price the player set at a shelf, as a share of the market price.
  void TrackSetPrice(const std::string& productID, float priceSetted, float marketPrice);
  // One line of a purchase: the product's number and kind (an ItemType), its cost and its packages.
  void TrackOrderProduct(const std::string& productID, int productType, float totalValue, int quantity);
  // Every box of an order has come; speedUp and isRw say how it was hurried, if it was.
  void TrackDelivery(const std::string& productID, bool speedUp, bool isRw);
  void TrackSessionStart();
  // The change given against the change due.
  void TrackCheckout(float valueGive, float needed);
  // time 0: the day starts; 6: selling starts; any other hour: selling ends.
  void TrackDayStatus(int day, int time);
  void TrackEndDay(bool isShow);
  // What the store's cash went into, sent with the cash at the day's end.
  void TrackSoftCurrencyEndDay(float amount);
  // The user properties that follow every event but level_status.
  void TrackUserProperties();

 protected:
  void Created() override;
  // The first session starts at level 1.
  void FirstFrame() override;

  ENGINE_CLASS_NOFIELDS(TrackerManager, engine::Component)
};

}  // namespace game
