#include "game/analytics/TrackerManager.h"

#include <cmath>

#include "engine/core/Format.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"
#include "services/Registry.h"

namespace game {

void TrackerManager::Created() {
  if (instance && instance.TryGet() != this) {
    engine::Destroy(GetNode());
    return;
  }
  instance = this;
}

void TrackerManager::Send(std::string_view event, const Parameters& parameters) {
  if (services::IsInstalled<services::AnalyticsPort>())
    services::Get<services::AnalyticsPort>().LogEvent(event, parameters);
}

void TrackerManager::TrackLevel(int level, bool isStart) {
  Send("level_status", {{"level", std::to_string(level)}, {"action_type", isStart ? "_start" : "_finish"}});
}

void TrackerManager::TrackThrowBox(bool isDestroyed, int itemRemain) {
  Send("throw_box",
       {{"status", itemRemain >= 1 ? "_items" : "_empty"}, {"placement", isDestroyed ? "TrashBin" : "Normal"}});
  TrackUserProperties();
}

void TrackerManager::TrackHardCurrency(int amount, const std::string& placement, bool isRw) {
  Send("hard_currency", {{"action_name", amount < 0 ? "_out" : "_in"},
                         {"action_type", "_action"},
                         {"currency", "_energy"},
                         {"placement", placement},
                         {"group_placement", isRw ? "Rewarded" : "UseEnergy"},
                         {"value", std::to_string(std::abs(static_cast<long long>(amount)))}});
  TrackUserProperties();
}

void TrackerManager::TrackSoftCurrency(float amount, const std::string& placement, bool isRw) {
  Send("soft_currency", {{"action_name", amount >= 0 ? "_in" : "_out"},
                         {"group_placement", isRw ? "Rewarded" : "Normal"},
                         {"action_type", "_action"},
                         {"currency", "_cash"},
                         {"placement", placement},
                         {"value", engine::format::Money(std::abs(amount))}});
  TrackUserProperties();
}

void TrackerManager::TrackSetPrice(const std::string& productID, float priceSetted, float marketPrice) {
  Send("set_price",
       {{"percent_market", engine::format::Fixed(priceSetted / marketPrice * 100, 2)}, {"product_id", productID}});
  TrackUserProperties();
}

// A decor piece (kind 2) goes out as a licence, as the event's kinds are numbered.
void TrackerManager::TrackOrderProduct(const std::string& productID, int productType, float totalValue, int quantity) {
  const char* type = productType == 0 ? "_product" : productType == 1 ? "_furnitures" : "_license";
  Send("order_product", {{"product_type", type},
                         {"product_id", productID},
                         {"total_value", engine::format::Money(totalValue)},
                         {"quantity", std::to_string(quantity)}});
  TrackUserProperties();
}

void TrackerManager::TrackDelivery(const std::string& productID, bool speedUp, bool isRw) {
  Send("delivery", {{"action_type", !speedUp ? "_default" : isRw ? "_ads" : "_energy"}, {"product_id", productID}});
  TrackUserProperties();
}

// unlock_level here; day_process follows it once the day counter exists.
void TrackerManager::TrackUserProperties() {
  if (!services::IsInstalled<services::AnalyticsPort>()) return;
  SceneReferences* scene = SceneReferences::TryGet();
  StoreDatabase* store = scene ? scene->storeDatabase.TryGet() : nullptr;
  if (store)
    services::Get<services::AnalyticsPort>().SetUserProperty("unlock_level", std::to_string(store->storeLevel));
}

}  // namespace game
