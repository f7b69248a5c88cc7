/*
 * Builds the catalogue pages' cells from the store database and refreshes them later. Furniture
 * and decor build in one go on their first frame and then raise inited, which lets Enabled scroll
 * up and call OnShownAgain on later showings. Products are built by a routine that waits a frame
 * before scrolling.
 */
#include "game/computer/CataloguePanels.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game {
namespace {
StoreDatabase& Store() { return *SceneReferences::Get().storeDatabase; }
}  // namespace

void GridPanel::ScrollToTop() const {
  if (auto* view = grid->GetNode().GetComponentInParent<engine::ScrollView>()) view->SetVerticalNormalizedPosition(1);
}

void GridPanel::Enabled() {
  // Before the cells exist there is nothing to refresh, and the first frame does its own
  // scrolling.
  if (!inited) return;
  ScrollToTop();
  OnShownAgain();
}

void ProductsPanel::FirstFrame() { engine::StartRoutine(*this, IE_Build()); }

engine::Routine ProductsPanel::IE_Build() {
  for (const engine::Ref<LicenseSO>& license : Store().allLicensesData)
    for (const engine::Ref<ItemSO>& item : license->items)
      products.emplace_back(AddCell(productPrefab, *item).GetNode());
  co_await engine::NextFrame{};
  ScrollToTop();
}

void ProductsPanel::RefreshData(const LicenseSO& license) {
  size_t reloaded = 0;
  for (const engine::Ref<engine::Node>& node : products) {
    if (reloaded >= license.items.size()) return;
    auto* cell = node->GetComponent<ProductCell>();
    ItemSO* item = cell ? cell->itemData.TryGet() : nullptr;
    if (!item || std::find(license.items.begin(), license.items.end(), item) == license.items.end()) continue;
    // Loading checks the owned licences again, so the purchase must already be recorded; it also
    // puts the amount back to 1.
    cell->LoadData(*item);
    ++reloaded;
  }
}

void ProductsPanel::OnDeselected() { Hide(true); }

void FurniturePanel::FirstFrame() {
  const auto& furniture = Store().allFurnituresData;
  // With 15 pieces, indices 12 to 14 get cells; with 12 or fewer, none do.
  for (size_t i = kFirstOnSale; i < furniture.size(); ++i) cells.emplace_back(AddCell(furniturePrefab, *furniture[i]));
  inited = true;
  ScrollToTop();
}

void FurniturePanel::OnShownAgain() {
  for (const engine::Ref<FurnitureCell>& cell : cells) cell->ShowGroup();
}

void DecorPanel::FirstFrame() {
  for (const engine::Ref<ItemSO>& piece : Store().alldecorData) cells.emplace_back(AddCell(decorPrefab, *piece));
  inited = true;
  ScrollToTop();
}

}  // namespace game
