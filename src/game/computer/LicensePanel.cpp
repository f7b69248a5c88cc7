/*
 * Builds one cell per licence and sells licences through the store database. LoadLicenseData can
 * be repeated on a cell: it refreshes the texts, the level colour, the button and the owned mark,
 * but leaves the product pictures from the first load. After a purchase the cell marks itself as
 * owned and passes the licence on to the product page, whose cells then check their locks again.
 */
#include "game/computer/LicensePanel.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "game/computer/BankPanel.h"
#include "game/computer/CellText.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/Notification.h"
#include "game/hud/SceneParts.h"
#include "game/store/CatalogueText.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game {
namespace {
StoreDatabase& Store() { return *SceneReferences::Get().storeDatabase; }
}  // namespace

void License::LoadLicenseData(LicenseSO& license) {
  licenseData = license;
  // The pictures are set once per cell, so a cell has to stay with the licence it was first given.
  if (!itemListInstanced) ShowProducts(license);
  SetText(licenseName, CatalogueText(license, license.licenseName));
  SetText(price, engine::format::Fixed(license.price, 0));
  FollowPrefix<&License::RequireStoreLevelText>(levelPrefix_, LocalizationStringManager::Get().requireStoreLevel, this);
  // Written here as well, because FollowPrefix acts on the first load only and otherwise waits for
  // a language change.
  RequireStoreLevelText(levelPrefix_.Text());
  bool levelMet = Store().storeLevel >= license.requiredLevel;
  SetColor(requiredLevel, levelMet ? kLevelMet : kLevelShort);
  purchaseBtn->SetInteractable(levelMet);
  const auto& licenses = Store().licenses;
  ShowOwned(std::find(licenses.begin(), licenses.end(), &license) != licenses.end());
}

void License::ShowProducts(const LicenseSO& license) {
  for (const engine::Ref<engine::Image>& slot : imgproduct) slot->GetNode().SetActive(false);
  // Stops at the shorter list: five products and four slots show four pictures, while two products
  // leave two slots hidden.
  for (size_t j = 0; j < license.items.size() && j < imgproduct.size(); ++j) {
    imgproduct[j]->GetNode().SetActive(true);
    imgproduct[j]->SetSprite(license.items[j]->itemIcon);
  }
  itemListInstanced = true;
}

void License::RequireStoreLevelText(const std::string& prefix) {
  // A language change can call this too, so a cell without a licence is passed over.
  if (LicenseSO* license = licenseData.TryGet())
    SetText(requiredLevel, prefix + std::to_string(license->requiredLevel));
}

void License::ShowOwned(bool isOwned) {
  SetShown(owned, isOwned);
  purchaseBtn->GetNode().SetActive(!isOwned);
}

void License::PurchaseLicense() {
  LocalizationStringManager& messages = LocalizationStringManager::Get();
  if (!Store().PurchaseLicense(*licenseData)) {
    Notification::Show(messages.notEnoughMoney, Notification::kRefusal);
    return BankPanel::OpenCashSection();
  }
  ShowOwned(true);
  Notification::Show(messages.licenseAccquired, Notification::kSuccess);
  // Runs after the purchase because the product cells look for the licence among the owned ones. A
  // cell outside a LicensePanel, or a panel with no product page, skips this.
  if (auto* page = GetComponentInParent<LicensePanel>())
    if (ProductsPanel* products = page->productsPanel.TryGet()) products->RefreshData(*licenseData);
}

void LicensePanel::FirstFrame() {
  for (const engine::Ref<LicenseSO>& license : Store().allLicensesData) {
    License& cell = NewCell(licensePrefab);
    cell.LoadLicenseData(*license);
    licenseList.emplace_back(cell);
  }
  ScrollToTop();
  inited = true;
}

void LicensePanel::ReloadPanel() {
  for (const engine::Ref<License>& cell : licenseList) cell->LoadLicenseData(*cell->licenseData);
}

}  // namespace game
