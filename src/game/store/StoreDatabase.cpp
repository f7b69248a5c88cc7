/*
 * Holds the store's progress and passes each change on to the HUD, the save manager, analytics and
 * event listeners. Purchases check the balance themselves and then pay through AddCash with a
 * negative amount. HUD, tracker and save manager are each optional, so the state still changes
 * when one is absent. Separately, Frame runs a periodic scan that brings back objects which have
 * left the world.
 */
#include "game/store/StoreDatabase.h"

#include <algorithm>
#include <limits>

#include "engine/physics/Rigidbody.h"
#include "game/analytics/TrackerManager.h"
#include "game/delivery/ItemBoxFactory.h"
#include "game/hud/UIManager.h"
#include "game/inventory/Container.h"
#include "game/inventory/ItemBox.h"
#include "game/player/Player.h"
#include "game/save/SaveManager.h"
#include "game/sections/Section.h"
#include "game/store/SceneReferences.h"
#include "game/store/TimeManager.h"

namespace game {
namespace {
// A sum of counters that stops at the ends of int instead of wrapping round.
int SaturatedSum(int a, int64_t b) {
  // Added in 64 bits, so the sum cannot overflow before it is clamped.
  int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

TrackerManager* Tracker() { return TrackerManager::instance.TryGet(); }
SaveManager* Saves() {
  SceneReferences* scene = SceneReferences::TryGet();
  return scene ? scene->saveManager.TryGet() : nullptr;
}
}  // namespace

// Does not check the balance: a negative amount is a payment, and the caller must have made sure
// it is covered. Listeners run last, when cash is already updated and saved, and get gifts and ad
// rewards as one flag, while the tracker is told of ads only.
void StoreDatabase::AddCash(float amount, const std::string& placement, bool isRw, bool isGifted) {
  cash += amount;
  if (TrackerManager* tracker = Tracker()) tracker->TrackSoftCurrency(amount, placement, isRw);
  if (UIManager* hud = UIManager::TryInstance()) hud->UpdateCurrency(cash, energy, false);
  if (SaveManager* saves = Saves()) saves->SaveCurrency(cash, energy);
  cashUpdate.Invoke(amount, isRw || isGifted);
}

bool StoreDatabase::AddEnergy(int amount, const std::string& placement, bool isRw) {
  int next = SaturatedSum(energy, amount);
  // Refuses before anything is changed, reported or saved: with 3 energy, -3 leaves 0 and
  // succeeds, while -5 would give -2 and returns false.
  if (next < 0) return false;
  energy = next;
  if (TrackerManager* tracker = Tracker()) tracker->TrackHardCurrency(amount, placement, isRw);
  if (UIManager* hud = UIManager::TryInstance()) hud->UpdateCurrency(cash, energy, false);
  if (SaveManager* saves = Saves()) saves->SaveCurrency(cash, energy);
  return true;
}

// Each level left has its own reports and event; the bar and the save follow in every call.
void StoreDatabase::AddExp(int amount) {
  exp = SaturatedSum(exp, amount);
  // The cost of a level grows with the level. If kExpPerLevel were 100, level 2 would need 200:
  // 150 exp plus 100 makes 250, so the store reaches level 3 with 50 left over.
  int64_t threshold = static_cast<int64_t>(storeLevel) * kExpPerLevel;
  if (exp >= threshold) {
    int remainder = static_cast<int>(exp - threshold);
    // Cleared before the event and the recursive call, which adds the remainder back and may pass
    // further levels. The inner call updates the bar and the save first; this one then repeats
    // them with the final level and exp but its own amount.
    exp = 0;
    if (TrackerManager* tracker = Tracker()) tracker->TrackLevel(storeLevel, false);
    ++storeLevel;
    onLevelUpdate.Invoke(storeLevel, 0);
    if (TrackerManager* tracker = Tracker()) tracker->TrackLevel(storeLevel, true);
    AddExp(remainder);
  }
  if (UIManager* hud = UIManager::TryInstance()) hud->UpdateStoreLevel(storeLevel, static_cast<float>(exp), amount);
  if (SaveManager* saves = Saves()) saves->SaveStoreLevel(storeLevel, exp);
}

bool StoreDatabase::PurchaseLicense(LicenseSO& license) {
  if (cash < license.price) return false;
  // The licence is listed before the payment, so cashUpdate listeners already find it owned;
  // onLicenseUnlock follows once payment and save are done.
  licenses.emplace_back(license);
  AddCash(-license.price, "PurchaseLicense", false, false);
  if (SaveManager* saves = Saves()) saves->SaveLicense(license);
  onLicenseUnlock.Invoke();
  return true;
}

bool StoreDatabase::UnlockSection(SectionSO& section) {
  if (cash < section.price) return false;
  sectionsUnlocked.emplace_back(section);
  // Opens the scene sections that share this data asset, matched by address rather than by name.
  for (const auto& ref : allSections)
    if (Section* scene = ref.TryGet(); scene && scene->sectionData == &section) scene->OpenSection();
  AddCash(-section.price, "PurchaseSection", false, false);
  if (SaveManager* saves = Saves()) saves->SaveSection(section);
  onSectionUnlock.Invoke();
  return true;
}

void StoreDatabase::UpdateCurrency() {
  UIManager* hud = UIManager::TryInstance();
  if (!hud) return;
  hud->UpdateCurrency(cash, energy, true);
  hud->UpdateStoreLevel(storeLevel, static_cast<float>(exp), 0);
}

void StoreDatabase::UpdateStoreName(const std::string& name, bool changed) {
  storeName = name;
  // The flag is only ever raised here; passing false keeps an earlier true.
  if (changed) storeNameChanged = true;
  if (SaveManager* saves = Saves()) saves->SaveStoreName(storeName);
  onStoreNameChanged.Invoke();
}

// A unit is listed at most once, however often it is put out.
void StoreDatabase::DisplayItem(Item& item) {
  engine::Ref<Item> ref(item);
  if (std::ranges::find(displayedItems, ref) == displayedItems.end()) displayedItems.push_back(ref);
}

void StoreDatabase::RemoveItem(const Item& item) {
  // Compares the live object behind each reference. Erasing the first match is enough because
  // DisplayItem lists a unit once; an unlisted item is ignored.
  auto it = std::ranges::find_if(displayedItems, [&](const engine::Ref<Item>& r) { return r.TryGet() == &item; });
  if (it != displayedItems.end()) displayedItems.erase(it);
}

std::vector<engine::Ref<Item>> StoreDatabase::GetRandomItemData(int count) {
  // All or nothing: asking for 5 when 3 are displayed returns an empty list, not 3.
  if (count < 0 || displayedItems.size() < static_cast<size_t>(count)) return {};
  // Shuffles the member list itself, so the order of displayedItems has no meaning to rely on.
  Shuffle(displayedItems);
  return {displayedItems.begin(), displayedItems.begin() + count};
}

void StoreDatabase::ReAssignContainerID() {
  // The ID is the position in the list, so it must be assigned again after entries are removed or
  // reordered. A dead reference still uses up its number.
  for (size_t i = 0; i < spawnedContainers.size(); ++i)
    if (Container* c = spawnedContainers[i].TryGet()) c->containerID = static_cast<int>(i);
}

bool StoreDatabase::CheckOutOfBound(engine::Vec3 entity, float maxRange, float overrideYRange) {
  float yLimit = overrideYRange > 0 ? overrideYRange : maxRange;
  // NaN would fail every comparison below and pass as inside, so non-finite positions are caught
  // first.
  if (!engine::mathf::IsFinite(entity)) return true;
  // A position exactly on a limit is still inside. With maxRange 50 and overrideYRange 10, y = 12
  // is out while x = 12 is in.
  return std::abs(entity.x) > maxRange || std::abs(entity.z) > maxRange || std::abs(entity.y) > yLimit;
}

void StoreDatabase::FirstFrame() { UpdateCurrency(); }

void StoreDatabase::Frame() {
  const TimeManager* clock = TimeManager::instance.TryGet();
  if (!clock || clock->gameTime() <= worldStateScanTime) return;
  // Advances by a fixed step instead of jumping to the present time, so after a leap of the clock
  // one scan runs per frame until it catches up. If the interval were 5, a due time of 10 at clock
  // 22 would give three scans and end at 25.
  worldStateScanTime += kScanInterval;
  ScanWorld();
}

// Boxes, containers and the player that have left the world come back to the delivery spot.
void StoreDatabase::ScanWorld() {
  SceneReferences& scene = SceneReferences::Get();
  ItemBoxFactory* factory = scene.itemBoxFactory.TryGet();
  engine::Transform* spot = factory ? factory->spawnPos.TryGet() : nullptr;
  // Without a factory or delivery spot there is nowhere to return things to, so nothing is moved.
  if (!spot) return;
  auto lost = [](const engine::Component& c) {
    return CheckOutOfBound(c.GetTransform().Position(), kWorldRange, kWorldHeight);
  };
  for (const auto& ref : spawnedItemBoxes)
    if (ItemBox* box = ref.TryGet(); box && lost(*box)) box->Body().SetPosition(spot->Position());
  for (const auto& ref : spawnedContainers)
    if (Container* container = ref.TryGet(); container && lost(*container)) {
      container->Body().SetPosition(spot->Position());
      // Physics must drive the returned container again, or a kinematic one would hang at the spot
      // instead of falling.
      container->Body().SetKinematic(false);
    }
  // A player without a Rigidbody is left in place.
  if (Player* player = scene.player.TryGet(); player && lost(*player))
    if (auto* body = player->GetComponent<engine::Rigidbody>()) body->SetPosition(spot->Position());
}

}  // namespace game
