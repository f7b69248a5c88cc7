#pragma once
// The store's state and its operations: the catalogue lists, cash, energy,
// experience and level, licences and sections, the stock on display, the
// placed containers and boxes, the store name, and the scan that brings lost
// objects back into the store.

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "game/store/LicenseSO.h"
#include "game/store/SectionSO.h"

namespace game {

class Item;
class Container;
class ItemBox;
class Section;

class StoreDatabase : public engine::Component {
 public:
  // The catalogue; an index in allProductsData is a product's number in orders, saves and analytics.
  std::vector<engine::Ref<ItemSO>> allProductsData;
  std::vector<engine::Ref<ItemSO>> allContainerData;
  std::vector<engine::Ref<ItemSO>> allFurnituresData;
  std::vector<engine::Ref<ItemSO>> alldecorData;
  std::vector<engine::Ref<LicenseSO>> allLicensesData;
  std::vector<engine::Ref<Section>> allSections;
  std::vector<engine::Ref<SectionSO>> sectionsUnlocked;
  // Every unit on a shelf area that customers may buy.
  std::vector<engine::Ref<Item>> displayedItems;
  // Every container in the store; a container's containerID is its index here.
  std::vector<engine::Ref<Container>> spawnedContainers;
  std::vector<engine::Ref<ItemBox>> spawnedItemBoxes;
  float cash = 0;
  int energy = 0;  // never below 0
  std::vector<engine::Ref<LicenseSO>> licenses;
  int storeLevel = 1;
  int exp = 0;  // gathered within the current level
  std::string storeName;
  bool storeNameChanged = false;
  engine::Event<> onStoreNameChanged;
  engine::Event<int, int> onLevelUpdate;  // (level, exp)
  engine::Event<> onLicenseUnlock;
  engine::Event<> onSectionUnlock;
  engine::Event<float, bool> cashUpdate;  // (amount, from a rewarded ad or a gift)
  // Game time of the next out-of-bounds scan.
  float worldStateScanTime = kScanInterval;

  // Books an amount (never refused; the balance may go below 0).
  void AddCash(float amount, const std::string& placement, bool isRw, bool isGifted);
  // False, changing nothing, when energy would go below 0.
  bool AddEnergy(int amount, const std::string& placement, bool isRw);
  // Adds experience, climbing as many levels as it covers.
  void AddExp(int amount);
  bool PurchaseLicense(LicenseSO& license);
  bool UnlockSection(SectionSO& section);
  // Shows cash, energy, level and experience at once.
  void UpdateCurrency();
  void UpdateStoreName(const std::string& name, bool changed);

  // Lists a unit on display (at most once).
  void DisplayItem(Item& item);
  // Removes the first occurrence.
  void RemoveItem(const Item& item);
  std::vector<engine::Ref<Item>>& GetDisplayedItems() { return displayedItems; }
  // `count` displayed items in a random order (the displayed list is shuffled in place); none when fewer.
  std::vector<engine::Ref<Item>> GetRandomItemData(int count);
  void ReAssignContainerID();

  template <class T>
  static void Shuffle(std::vector<T>& list) {
    for (size_t n = list.size(); n > 1;) {
      auto k = static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(n)));
      --n;
      std::swap(list[k], list[n]);
    }
  }
  // Whether a position has left the store's world: not finite, beyond maxRange across, or beyond the Y limit.
  static bool CheckOutOfBound(engine::Vec3 entity, float maxRange, float overrideYRange);

  static constexpr float kScanInterval = 5;
  static constexpr float kWorldRange = 1000;
  static constexpr float kWorldHeight = 100;
  static constexpr int kExpPerLevel = 1000;

 protected:
  void FirstFrame() override;
  void Frame() override;

 private:
  void ScanWorld();

  ENGINE_CLASS(StoreDatabase, engine::Component,
               (allProductsData, allContainerData, allFurnituresData, alldecorData, allLicensesData, allSections,
                sectionsUnlocked, displayedItems, spawnedContainers, spawnedItemBoxes, cash, energy, licenses,
                storeLevel, exp, storeName, storeNameChanged, worldStateScanTime),
               (), ())
};

}  // namespace game
