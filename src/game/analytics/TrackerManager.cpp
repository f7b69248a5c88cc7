#include "game/analytics/TrackerManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Format.h"
#include "game/day/DayNightCycleVipPro.h"
#include "game/inventory/Container.h"
#include "game/inventory/Item.h"
#include "game/inventory/ItemBox.h"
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

void TrackerManager::TrackTutorial(const std::string& tutName, int tutStep) {
  Send("tutorial", {{"step", static_cast<double>(tutStep)}, {"tutorial_name", tutName}});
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

void TrackerManager::TrackUserProperties() {
  if (!services::IsInstalled<services::AnalyticsPort>()) return;
  auto& port = services::Get<services::AnalyticsPort>();
  SceneReferences* scene = SceneReferences::TryGet();
  if (StoreDatabase* store = scene ? scene->storeDatabase.TryGet() : nullptr)
    port.SetUserProperty("unlock_level", std::to_string(store->storeLevel));
  if (DayNightCycleVipPro* cycle = DayNightCycleVipPro::TryInstance())
    port.SetUserProperty("day_process", std::to_string(cycle->day));
}

void TrackerManager::TrackSessionStart() {
  Send("session_start", {});
  TrackUserProperties();
}

void TrackerManager::TrackCheckout(float valueGive, float needed) {
  float given = engine::mathf::RoundHalfEven(valueGive, 2);
  float due = engine::mathf::RoundHalfEven(needed, 2);
  float scale = std::max(std::abs(given), std::abs(due));
  bool correct = std::abs(due - given) < std::max(1e-6f * scale, 8 * std::numeric_limits<float>::min());
  Send("check_out",
       {{"status", correct ? "_correct" : (given > due ? "_more" : "_less")}, {"value", engine::format::Money(given)}});
  TrackUserProperties();
}

void TrackerManager::TrackDayStatus(int day, int time) {
  const char* action = time == 0 ? "_start" : (time == 6 ? "_start_sell" : "_finish_sell");
  Send("day_status", {{"action_name", action}, {"day_ingame", std::to_string(day)}});
  TrackUserProperties();
}

void TrackerManager::TrackEndDay(bool isShow) {
  Send("button_end_day", {{"action_type", isShow ? "_show" : "_click"}});
  TrackUserProperties();
}

// Sums in the order the event lists them, as single-precision floats.
void TrackerManager::TrackSoftCurrencyEndDay(float amount) {
  const StoreDatabase& store = *SceneReferences::Get().storeDatabase;
  float stock = 0, upgrades = 0, licenses = 0, cabinets = 0;
  for (const auto& item : store.displayedItems)
    if (const ItemSO* product = item ? item->itemData.TryGet() : nullptr)
      stock += product->packagePrice / static_cast<float>(product->packageSize);
  for (const auto& box : store.spawnedItemBoxes)
    if (const ItemSO* product = box ? box->itemData.TryGet() : nullptr)
      stock +=
          product->packagePrice * static_cast<float>(box->itemList.size()) / static_cast<float>(product->packageSize);
  for (const auto& section : store.sectionsUnlocked) upgrades += section->price;
  for (const auto& license : store.licenses) licenses += license->price;
  for (const auto& container : store.spawnedContainers)
    if (const ItemSO* entry = container ? container->containerItem.TryGet() : nullptr) cabinets += entry->packagePrice;
  using engine::format::Money;
  Send("soft_currency_end_day", {{"buy_product_return", Money(stock)},
                                 {"cash_end_day", Money(amount)},
                                 {"upgrade_store", Money(upgrades)},
                                 {"buy_license", Money(licenses)},
                                 {"bu_cabinet", Money(cabinets)}});
  TrackUserProperties();
}

}  // namespace game
