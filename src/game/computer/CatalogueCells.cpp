/*
 * Fills catalogue cells from an item and keeps their amount and total in step. LoadData stores the
 * item, writes its texts and resets the amount; every change of amount then passes through
 * ShowAmount, which works out the total with the cell type's UnitsPerAmount. A product cell also
 * looks through the owned licences to choose between its lock and its add button.
 */
#include "game/computer/CatalogueCells.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "game/computer/StorePanel.h"
#include "game/hud/SceneParts.h"
#include "game/store/CatalogueText.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game {
namespace {
// A brand outside the four groups leaves the label as it was.
void WriteGroup(const GroupNames& groups, const ItemSO& item, const engine::Ref<engine::Text>& label) {
  if (const engine::LocalizedString* name = groups.For(item.itemBrand)) SetText(label, name->Text());
}
}  // namespace

const engine::LocalizedString* GroupNames::For(std::string_view itemBrand) const {
  if (itemBrand == "Clothes") return &clother;
  if (itemBrand == "Shoe") return &shoe;
  if (itemBrand == "Bag/Perfume/Belt") return &bagperfume;
  if (itemBrand == "Glass/Hat") return &glasshat;
  return nullptr;
}

std::string GroupNames::Name(const std::string& itemBrand) const {
  const engine::LocalizedString* name = For(itemBrand);
  return name ? name->Text() : itemBrand;
}

GroupNames GroupNames::Shop() { return {{"Pc", "clother"}, {"Pc", "shoe"}, {"Pc", "bagperfume"}, {"Pc", "glasshat"}}; }

void CatalogueCell::LoadData(ItemSO& item) {
  itemData = item;
  if (engine::Image* picture = icon.TryGet()) picture->SetSprite(item.itemIcon);
  SetText(itemName, CatalogueText(item, item.itemName));
  SetText(unitPrice, engine::format::Money(item.packagePrice));
  // Comes after itemData is set, because ShowAmount reads the price from it.
  ClearSelection();
}

void CatalogueCell::AddAmount(int addAmount) {
  // An amount of 3 changed by -5 gives -2, which is raised to 1.
  amount = std::max(1, amount + addAmount);
  ShowAmount();
}

void CatalogueCell::ClearSelection() {
  amount = 1;
  ShowAmount();
}

// The cart is given the amount in steps, not multiplied by the package size.
void CatalogueCell::AddToCard() { storePanel->AddToCart(*itemData, amount); }

void CatalogueCell::ShowAmount() {
  // The price counts per unit: 2.50 with an amount of 3 and packages of 8 makes 60.
  totalPrice = itemData->packagePrice * static_cast<float>(amount) * static_cast<float>(UnitsPerAmount());
  SetText(amountText, std::to_string(amount));
  SetText(totalPriceText, engine::format::Money(totalPrice));
}

void ProductCell::LoadData(ItemSO& item) {
  CatalogueCell::LoadData(item);
  SetText(brand, item.itemBrand);
  SetText(packageSize, "x " + std::to_string(item.packageSize));
  bool unlocked = Unlocked();
  SetShown(lockPanel, !unlocked);
  SetShown(addBtn, unlocked);
}

bool ProductCell::Unlocked() const {
  const ItemSO* item = itemData.TryGet();
  for (const engine::Ref<LicenseSO>& license : SceneReferences::Get().storeDatabase->licenses)
    if (std::find(license->items.begin(), license->items.end(), item) != license->items.end()) return true;
  return false;
}

int ProductCell::UnitsPerAmount() const { return itemData->packageSize; }

void ProductCell::Enabled() {
  ItemSO* item = itemData.TryGet();
  // NewCell activates a cell before AddCell loads it, so there may be no item yet.
  if (!item) return;
  LoadData(*item);
  WriteGroup(groups, *item, container);
}

void FurnitureCell::ShowGroup() { WriteGroup(groups, *itemData, brand); }

}  // namespace game
