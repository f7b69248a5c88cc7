#pragma once
// The store services of the manage page, paid with energy: clearing away the
// empty boxes (and, with the cashier, hiring it for a working time).

#include "engine/ui/Text.h"
#include "game/store/StoreDatabase.h"

namespace game {

class Service : public engine::Component {
 public:
  // The energy it costs and the store level it needs.
  int price = 0;
  int requiredLevel = 0;
  // Shows the level it needs (its words are the scene's).
  engine::Ref<engine::Text> serviceRequiredLevel;
  engine::Ref<engine::Text> priceText;

  static constexpr engine::Color kLevelMet{0, 1, 0, 1};
  static constexpr engine::Color kLevelShort{1, 0, 0, 1};

  // The cell's buy button.
  virtual void OnPurchaseService() {}

 protected:
  virtual void OnUpdate();
  void FirstFrame() override;
  void Frame() final { OnUpdate(); }
  // Takes the price in energy, or refuses with the level's or the energy's notice.
  bool Pay(const char* placement);

  ENGINE_CLASS(Service, engine::Component, (price, requiredLevel, serviceRequiredLevel, priceText, OnPurchaseService),
               (), ())
};

class GarbageService : public Service {
 public:
  // Every empty box in the store goes.
  void OnPurchaseService() override;

  ENGINE_CLASS(GarbageService, Service, (OnPurchaseService), (), ())
};

}  // namespace game
