/*
 * Translates game values into the texts and enumerators of the event records and passes them to
 * the static Tracker, which drops them while no sender is ready. The track methods keep no state
 * of their own: signs, flags, hours and kinds are mapped on the spot. TrackUserProperties reads
 * the current store level and day when it is called, so the properties show the state after the
 * event was logged. TrackSoftCurrencyEndDay differs from the rest in that it gathers its figures
 * from the store database.
 */
#include "game/analytics/TrackerManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Format.h"
#include "game/day/DayNightCycleVipPro.h"
#include "game/inventory/Container.h"
#include "game/inventory/Item.h"
#include "game/inventory/ItemBox.h"
#include "game/save/SaveManager.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game {

void TrackerManager::Created() {
  // The first manager keeps the registration; a later one destroys its own node.
  if (instance && instance.TryGet() != this) {
    engine::Destroy(GetNode());
    return;
  }
  instance = this;
}

void TrackerManager::FirstFrame() {
  SceneReferences* scene = SceneReferences::TryGet();
  // Either reference may be missing, and then no level event is sent.
  SaveManager* save = scene ? scene->saveManager.TryGet() : nullptr;
  if (save && save->isFirstSession) TrackLevel(1, true);
}

void TrackerManager::TrackTutorial(const std::string& tutName, int tutStep) {
  Analytics::Tracker::LogEvent(Analytics::Feature_TUTORIAL{.step = std::to_string(tutStep), .tutorial_name = tutName});
  TrackUserProperties();
}

void TrackerManager::TrackLevel(int level, bool isStart) {
  using Record = Analytics::Feature_LEVEL_STATUS;
  Analytics::Tracker::LogEvent(
      Record{.level = std::to_string(level),
             .action_type = isStart ? Record::ACTION_TYPE::_start : Record::ACTION_TYPE::_finish});
}

void TrackerManager::TrackThrowBox(bool isDestroyed, int itemRemain) {
  using Record = Analytics::Feature_THROW_BOX;
  // One item left already counts as _items. A destroyed box with none left is sent as _empty with
  // "TrashBin".
  Analytics::Tracker::LogEvent(Record{.status = itemRemain >= 1 ? Record::STATUS::_items : Record::STATUS::_empty,
                                      .placement = isDestroyed ? "TrashBin" : "Normal"});
  TrackUserProperties();
}

void TrackerManager::TrackHardCurrency(int amount, const std::string& placement, bool isRw) {
  using Record = Analytics::Feature_HARD_CURRENCY;
  // The sign becomes the direction and value keeps the size: -5 goes out as _out with "5", while 0
  // counts as _in. Widening to long long before abs matters for the lowest int, whose positive
  // counterpart doesn't fit in an int.
  Analytics::Tracker::LogEvent(Record{.action_name = amount < 0 ? Record::ACTION_NAME::_out : Record::ACTION_NAME::_in,
                                      .action_type = Record::ACTION_TYPE::_action,
                                      .currency = Record::CURRENCY::_energy,
                                      .placement = placement,
                                      .group_placement = isRw ? "Rewarded" : "UseEnergy",
                                      .value = std::to_string(std::abs(static_cast<long long>(amount)))});
  TrackUserProperties();
}

void TrackerManager::TrackSoftCurrency(float amount, const std::string& placement, bool isRw) {
  using Record = Analytics::Feature_SOFT_CURRENCY;
  // Same split as for the hard currency: -12.5 is sent as _out with the money text of 12.5, and 0
  // as _in.
  Analytics::Tracker::LogEvent(Record{.action_name = amount >= 0 ? Record::ACTION_NAME::_in : Record::ACTION_NAME::_out,
                                      .group_placement = isRw ? "Rewarded" : "Normal",
                                      .action_type = Record::ACTION_TYPE::_action,
                                      .currency = Record::CURRENCY::_cash,
                                      .placement = placement,
                                      .value = engine::format::Money(std::abs(amount))});
  TrackUserProperties();
}

void TrackerManager::TrackSetPrice(const std::string& productID, float priceSetted, float marketPrice) {
  // A price of 3 against a market price of 2 gives 3 / 2 * 100 = 150 percent. The market price
  // must not be zero, or the quotient isn't a finite number.
  Analytics::Tracker::LogEvent(Analytics::Feature_SET_PRICE{
      .percent_market = engine::format::Fixed(priceSetted / marketPrice * 100, 2), .product_id = productID});
  TrackUserProperties();
}

// A decor piece (kind 2) goes out as a licence, as the event's kinds are numbered.
void TrackerManager::TrackOrderProduct(const std::string& productID, int productType, float totalValue, int quantity) {
  using Record = Analytics::Feature_ORDER_PRODUCT;
  // Kind 0 is a product and kind 1 furniture; every other number falls through to _license.
  Record::PRODUCT_TYPE type = productType == 0   ? Record::PRODUCT_TYPE::_product
                              : productType == 1 ? Record::PRODUCT_TYPE::_furnitures
                                                 : Record::PRODUCT_TYPE::_license;
  Analytics::Tracker::LogEvent(Record{.product_type = type,
                                      .product_id = productID,
                                      .total_value = engine::format::Money(totalValue),
                                      .quantity = std::to_string(quantity)});
  TrackUserProperties();
}

void TrackerManager::TrackDelivery(const std::string& productID, bool speedUp, bool isRw) {
  using Record = Analytics::Feature_DELIVERY;
  // isRw counts only when speedUp is set: a delivery that wasn't hurried is _default whatever isRw
  // says.
  Record::ACTION_TYPE action = !speedUp ? Record::ACTION_TYPE::_default
                               : isRw   ? Record::ACTION_TYPE::_ads
                                        : Record::ACTION_TYPE::_energy;
  Analytics::Tracker::LogEvent(Record{.action_type = action, .product_id = productID});
  TrackUserProperties();
}

void TrackerManager::TrackUserProperties() {
  auto property = [](Analytics::USER_PROPERTIES_TYPE type, int value) {
    Analytics::Tracker::SetUserProperties(Analytics::USER_PROPERTIES{type, std::to_string(value)});
  };
  // The two properties are independent: without a scene or store the level is skipped, yet the day
  // is still sent if a day cycle exists, and the other way round.
  SceneReferences* scene = SceneReferences::TryGet();
  if (StoreDatabase* store = scene ? scene->storeDatabase.TryGet() : nullptr)
    property(Analytics::USER_PROPERTIES_TYPE::unlock_level, store->storeLevel);
  if (DayNightCycleVipPro* cycle = DayNightCycleVipPro::TryInstance())
    property(Analytics::USER_PROPERTIES_TYPE::day_process, cycle->day);
}

void TrackerManager::TrackSessionStart() {
  Analytics::Tracker::LogEvent(Analytics::Feature_SESSION_START{});
  TrackUserProperties();
}

void TrackerManager::TrackCheckout(float valueGive, float needed) {
  using Record = Analytics::Feature_CHECK_OUT;
  // Both amounts are rounded to two decimals first, so the tiny residue of float sums can't turn
  // correct change into _more or _less.
  float given = engine::mathf::RoundHalfEven(valueGive, 2);
  float due = engine::mathf::RoundHalfEven(needed, 2);
  float scale = std::max(std::abs(given), std::abs(due));
  // The tolerance grows with the larger amount: at 5.00 it is about 0.000005, far below one cent.
  // The lower bound is for two zero amounts, where the scaled tolerance is 0 and the strict
  // comparison 0 < 0 would call exact change wrong.
  bool correct = std::abs(due - given) < std::max(1e-6f * scale, 8 * std::numeric_limits<float>::min());
  // Given 5.00 with 4.50 due, the difference of 0.50 is over the tolerance and the status is
  // _more; given 4.00 it is _less.
  Record::STATUS status =
      correct ? Record::STATUS::_correct : (given > due ? Record::STATUS::_more : Record::STATUS::_less);
  Analytics::Tracker::LogEvent(Record{.status = status, .value = engine::format::Money(given)});
  TrackUserProperties();
}

void TrackerManager::TrackDayStatus(int day, int time) {
  using Record = Analytics::Feature_DAY_STATUS;
  // Only 0 and 6 are matched exactly, so a changed opening hour would be reported as _finish_sell
  // unless this test changes with it.
  Record::ACTION_NAME action = time == 0   ? Record::ACTION_NAME::_start
                               : time == 6 ? Record::ACTION_NAME::_start_sell
                                           : Record::ACTION_NAME::_finish_sell;
  Analytics::Tracker::LogEvent(Record{.action_name = action, .day_ingame = std::to_string(day)});
  TrackUserProperties();
}

void TrackerManager::TrackEndDay(bool isShow) {
  using Record = Analytics::Feature_BUTTON_END_DAY;
  Analytics::Tracker::LogEvent(
      Record{.action_type = isShow ? Record::ACTION_TYPE::_show : Record::ACTION_TYPE::_click});
  TrackUserProperties();
}

// Sums in the order the event lists them, as single-precision floats.
void TrackerManager::TrackSoftCurrencyEndDay(float amount) {
  // Call this while a scene with a store database is loaded: unlike TrackUserProperties, it
  // doesn't test for either.
  const StoreDatabase& store = *SceneReferences::Get().storeDatabase;
  float stock = 0, upgrades = 0, licenses = 0, cabinets = 0;
  // Each displayed item adds its share of a package: a package priced 12 that holds 6 items adds 2
  // per item. Empty entries and items without data are skipped. The package size must not be zero.
  for (const auto& item : store.displayedItems)
    if (const ItemSO* product = item ? item->itemData.TryGet() : nullptr)
      stock += product->packagePrice / static_cast<float>(product->packageSize);
  // A box counts by what is still in it, not as a full package: 3 items left of 6 at a package
  // price of 12 add 12 * 3 / 6 = 6.
  for (const auto& box : store.spawnedItemBoxes)
    if (const ItemSO* product = box ? box->itemData.TryGet() : nullptr)
      stock +=
          product->packagePrice * static_cast<float>(box->itemList.size()) / static_cast<float>(product->packageSize);
  // Sections and licences count at their full price, and their entries must not be null.
  for (const auto& section : store.sectionsUnlocked) upgrades += section->price;
  for (const auto& license : store.licenses) licenses += license->price;
  // Containers that are gone or have no item data add nothing.
  for (const auto& container : store.spawnedContainers)
    if (const ItemSO* entry = container ? container->containerItem.TryGet() : nullptr) cabinets += entry->packagePrice;
  using engine::format::Money;
  // The field left out, buy_cabinet, stays unset and so isn't sent. A sum of zero is still sent,
  // since its text isn't empty of a value.
  Analytics::Tracker::LogEvent(Analytics::Feature_SOFT_CURRENCY_END_DAY{.buy_product_return = Money(stock),
                                                                        .cash_end_day = Money(amount),
                                                                        .upgrade_store = Money(upgrades),
                                                                        .buy_license = Money(licenses),
                                                                        .bu_cabinet = Money(cabinets)});
  TrackUserProperties();
}

}  // namespace game
