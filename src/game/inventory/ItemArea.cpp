/*
 * Keeps one product at a time on a shelf area, with its goods in the slots of one layout.
 * DisplayItem checks a new item, adopts product and layout when the area has none, and passes the
 * item to Placed; Restore fills slots from saved indices without the jump. When the last item
 * leaves, or Clear runs, Forget drops product and layout so that the next product can choose
 * again. Adopt and Forget also pair the subscription to the product's price event, which keeps the
 * tag current.
 */
#include "game/inventory/ItemArea.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/locale/Localization.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/Notification.h"
#include "game/inventory/Container.h"
#include "game/session/Manager.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game {
namespace {
constexpr float kHangSeconds = 0.5f;
constexpr float kFoldSeconds = 0.3f;
constexpr engine::Vec3 kHung{90, 90, 0};
constexpr int kHighlightColor = 2;
constexpr const char* kBlue = "<#007BFF>";
constexpr const char* kRed = "<#FF0000>";

// The group of the product's box, in the player's language, as the refusal names it.
std::string BoxGroup(const ItemSO& product) {
  const BoxSO* box = product.boxData.boxSO.TryGet();
  if (!box) return product.itemBrand;
  std::string key = box->Name() + ".brand";
  std::string text = engine::localization::Lookup("Catalogue", key);
  // A lookup that gives back its own key found no translation, so the box's plain brand is used. A
  // box named Milk is looked up as Milk.brand.
  return text == key ? box->itemBrand : text;
}

StoreDatabase* Store() {
  SceneReferences* scene = SceneReferences::TryGet();
  return scene ? scene->storeDatabase.TryGet() : nullptr;
}
}  // namespace

bool ItemArea::DisplayItem(Item& item) {
  ItemSO& product = *item.itemData;
  Container* owner = container.TryGet();
  LocalizationStringManager& texts = LocalizationStringManager::Get();
  const ItemSO* entry = owner ? owner->containerItem.TryGet() : nullptr;
  // Without an owner, or when the owner has no catalogue entry, no product is allowed.
  bool allowed = std::ranges::any_of(product.containerTypes, [&](const auto& c) { return entry && c == entry; });
  // A layout in use is kept for further items; only an area without one looks for a layout that
  // fits the product.
  AreaTypeGrid* layout = currentAreaType ? currentAreaType.TryGet() : FittingLayout(product);
  if (allowed && itemData && itemData != &product) return Refuse(texts.productTypeDoesntMatch);
  // An area none of whose layouts fits the product refuses it as a wrong container does, and stays as it was.
  if (!allowed || !layout) {
    LocalizationStringManager::UpdateArgument(texts.canOnlyDisplayIn, BoxGroup(product));
    return Refuse(texts.canOnlyDisplayIn);
  }
  engine::Transform* slot = layout->FirstFreeSlot();
  // The last of the refusals. Nothing on the area has been changed up to here, so a refused item
  // leaves no trace.
  if (itemList.size() >= layout->itemStorePos.size() || !slot) return Refuse(texts.displayFull);
  if (!itemData) Adopt(product);
  currentAreaType = layout;
  item.GetTransform().SetParent(slot, true);
  // Placed adds the item to itemList, so it has to run before the count label below is written.
  Placed(item, *slot);
  item.OnDisplace(*this, owner, {item.pos.x, item.pos.y, 0});
  // Goods put on a carried container are not listed here; IE_ReturnToSale lists them after the
  // container is put down.
  if (StoreDatabase* store = Store(); store && owner && owner->Stands()) store->DisplayItem(item);
  if (engine::Text* label = count.TryGet()) label->SetText(std::to_string(itemList.size()));
  itemDisplace.Invoke();
  return true;
}

// The false result lets DisplayItem show the message and refuse in one return.
bool ItemArea::Refuse(engine::LocalizedString& message) const {
  Notification::Show(message, Notification::kRefusal);
  return false;
}

AreaTypeGrid* ItemArea::FittingLayout(const ItemSO& product) const {
  // The order of areaTypes decides: when two layouts fit the product, the earlier one wins.
  for (const auto& grid : areaTypes)
    if (AreaTypeGrid* layout = grid.TryGet(); layout && std::ranges::count(product.areaType, layout->type) > 0)
      return layout;
  return nullptr;
}

void ItemArea::Adopt(ItemSO& product) {
  // The old product is unsubscribed before itemData is replaced, or its price changes would go on
  // rewriting this area's tag.
  if (ItemSO* previous = itemData.TryGet())
    previous->onPriceChange.Remove(engine::Bind<&ItemArea::OnItemChangePrice>(this));
  itemData = product;
  product.onPriceChange.Add(engine::Bind<&ItemArea::OnItemChangePrice>(this));
  LoadOBJ(&product);
}

// A hung item turns onto its hook and the hook swings once it is there; a folded one lies down at once.
void ItemArea::Placed(Item& item, engine::Transform& slot) {
  if (iTemState == game::iTemState::notfolded) {
    item.SetActiveObj(game::iTemState::notfolded);
    itemList.emplace_back(item);
    int hookIndex = slot.SiblingIndex();
    // The area may be destroyed during the half second turn, so the callback holds a reference it
    // can test instead of a bare this.
    engine::Ref<ItemArea> self(this);
    engine::tween::LocalRotate(item.GetTransform(), kHung, kHangSeconds).OnComplete([self, hookIndex] {
      if (ItemArea* area = self.TryGet()) {
        area->PlayAnim(hookIndex);
        // The area may also have been emptied meanwhile. ShowTag then returns early, so the 0 is
        // not shown.
        area->ShowTag(false, area->itemData ? area->itemData->price : 0);
      }
    });
    return;
  }
  itemList.emplace_back(item);
  item.SetActiveObj(game::iTemState::fold);
  engine::tween::LocalRotate(item.GetTransform(), engine::Vec3(0), kFoldSeconds);
  ShowTag(false, itemData->price);
}

// In the price mode the tag is left alone. Otherwise it is written while itemData is still set,
// because Forget clears the product that ShowTag needs; for the last item, "No Item" then replaces
// it.
void ItemArea::RemoveItem(Item& item) {
  if (auto it = std::ranges::find(itemList, engine::Ref<Item>(item)); it != itemList.end()) itemList.erase(it);
  bool camera = PriceCameraActive();
  if (!camera && itemData) ShowTag(true, itemData->price);
  if (itemList.empty()) {
    Forget();
    if (!camera && price) price->SetText(std::string(kBlue) + "No Item" + kBlue);
  }
  if (StoreDatabase* store = Store()) store->RemoveItem(item);
}

void ItemArea::Forget() {
  if (ItemSO* product = itemData.TryGet())
    product->onPriceChange.Remove(engine::Bind<&ItemArea::OnItemChangePrice>(this));
  currentAreaType = nullptr;
  itemData = nullptr;
  LoadOBJ(nullptr);
}

// Puts saved goods straight into their slots, with no jump or sound, and returns how many could
// not be placed. With 12 slots, the indices 0, 0, 15 give one item and a result of 2: the second 0
// finds its slot taken and 15 is out of range.
int ItemArea::Restore(ItemSO& product, const std::vector<int>& slots) {
  Adopt(product);
  // When no layout fits, one that is already set stays in use; with none at all, every index is
  // skipped.
  if (AreaTypeGrid* layout = FittingLayout(product)) currentAreaType = layout;
  AreaTypeGrid* layout = currentAreaType.TryGet();
  StoreDatabase* store = Store();
  int skipped = 0;
  for (int index : slots) {
    engine::Transform* slot = layout && index >= 0 && static_cast<size_t>(index) < layout->itemStorePos.size()
                                  ? layout->itemStorePos[static_cast<size_t>(index)].TryGet()
                                  : nullptr;
    if (!slot || slot->ChildCount() > 0) {
      ++skipped;
      continue;
    }
    Item* item = GetWorld().Instantiate(product.itemPrefab.Get(), slot).GetComponent<Item>();
    if (!item) throw engine::NullReferenceError("the product's template has no item");
    item->area = this;
    item->container = container;
    itemList.emplace_back(*item);
    item->GetTransform().SetLocalPosition({item->pos.x, item->pos.y, 0});
    item->GetTransform().SetLocalEulerAngles(iTemState == game::iTemState::notfolded ? kHung : engine::Vec3(0));
    item->SetActiveObj(iTemState);
    if (store) store->DisplayItem(*item);
  }
  // If nothing could be placed the area goes back to having no product, and ShowTag below then
  // does nothing.
  if (itemList.empty()) Forget();
  ShowTag(false, product.price);
  if (engine::Text* label = count.TryGet()) label->SetText(std::to_string(itemList.size()));
  return skipped;
}

void ItemArea::Clear() {
  StoreDatabase* store = Store();
  for (const auto& ref : itemList)
    if (Item* item = ref.TryGet()) {
      // The store is told directly, not through this area's RemoveItem, which would erase from
      // itemList while the loop walks it.
      if (store) store->RemoveItem(*item);
      engine::Destroy(item->GetNode());
    }
  itemList.clear();
  Forget();
  if (price) price->SetText(std::string(kBlue) + "No Item" + kBlue);
}

// Lists the taken slots in ascending order, in the form that Restore reads back: goods in the
// first and third slots give 0 and 2.
std::vector<int> ItemArea::GetItemPoses() const {
  std::vector<int> poses;
  if (const AreaTypeGrid* layout = currentAreaType.TryGet())
    for (size_t i = 0; i < layout->itemStorePos.size(); ++i)
      if (const engine::Transform* slot = layout->itemStorePos[i].TryGet(); slot && slot->ChildCount() > 0)
        poses.push_back(static_cast<int>(i));
  return poses;
}

void ItemArea::LoadOBJ(const ItemSO* item) {
  auto show = [](const engine::Ref<engine::Node>& prop, bool on) {
    if (engine::Node* node = prop.TryGet()) node->SetActive(on);
  };
  // No product hides both props. A product whose sexType is none leaves them as they are, which
  // after Forget means hidden.
  if (!item) {
    show(obj_woman, false);
    show(objman, false);
  } else if (item->sexType != SexType::none) {
    show(obj_woman, item->sexType == SexType::woman);
    show(objman, item->sexType == SexType::man);
  }
}

// An empty area shows its own outline, a filled one outlines its goods. The colour is
// kHighlightColor whatever index the caller passes.
void ItemArea::HighlightArea(bool highlight, int) {
  if (engine::Outline* outline = visualize.TryGet()) outline->GetNode().SetActive(highlight && itemList.empty());
  for (const auto& ref : itemList)
    if (Item* item = ref.TryGet()) item->SetOutline(highlight, kHighlightColor);
}

// Each area that holds the product has its own subscription, so one price change updates all their
// tags.
void ItemArea::OnItemChangePrice(float newPrice) {
  ShowTag(true, newPrice);
  itemSetPrice.Invoke();
}

// "n | price" in blue; until the player has priced the product, dashes (red after a removal or a price change).
void ItemArea::ShowTag(bool dashesRed, float shownPrice) {
  engine::Text* label = price.TryGet();
  // Without a product the old text stays, which is why RemoveItem and Clear write "No Item"
  // themselves.
  if (!label || !itemData) return;
  std::string tag = kBlue + std::to_string(itemList.size()) + " " + kBlue + "|";
  if (itemData->userSetPriced)
    tag += kBlue + engine::format::Money(shownPrice);
  else
    tag += std::string(dashesRed ? kRed : kBlue) + "--.--";
  label->SetText(tag);
}

void ItemArea::ToggleChangePriceCamera() {
  if (engine::Node* camera = changePriceCam.TryGet()) camera->SetActive(!camera->ActiveSelf());
}

bool ItemArea::PriceCameraActive() const {
  const engine::Node* camera = changePriceCam.TryGet();
  return camera && camera->ActiveSelf();
}

void ItemArea::PlayAnim(int id) {
  // An empty list has to leave here, since the modulo below would divide by zero. With 4 hooks,
  // slot 5 swings hook 1.
  if (hook.empty()) return;
  if (engine::Animation* animation = hook[static_cast<size_t>(id) % hook.size()].TryGet()) animation->Play("Hook");
}

void ItemArea::FirstFrame() {
  // The price canvas starts hidden and appears when the player enters the trigger. An area without
  // one is reported by the name of its topmost node.
  if (engine::Node* canvas = priceCanvas.TryGet())
    canvas->SetActive(false);
  else
    Manager::ShowMessage("This shelf has no CANVAS <" + RootName() + ">");
  LoadOBJ(itemData.TryGet());
}

std::string ItemArea::RootName() const {
  const engine::Node* node = &GetNode();
  while (node->Parent()) node = node->Parent();
  return node->Name();
}

void ItemArea::TriggerStayed(engine::Collider& other) {
  if (!other.GetNode().CompareTag("Player")) return;
  if (engine::Node* canvas = priceCanvas.TryGet()) canvas->SetActive(true);
}

// Any collider that leaves hides the canvas; if the player is still inside, the next TriggerStayed
// shows it again.
void ItemArea::TriggerExited(engine::Collider&) {
  if (engine::Node* canvas = priceCanvas.TryGet()) canvas->SetActive(false);
}

}  // namespace game
