#pragma once
// The licence page of the computer: one cell per licence, with the products it
// covers, its price and level, and a button that buys it.

#include <string>
#include <vector>

#include "engine/locale/LocalizedString.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/computer/CataloguePanels.h"

namespace game {

class LicenseSO;
class ManagePanel;

class License : public engine::Component {
 public:
  engine::Ref<LicenseSO> licenseData;
  engine::Ref<engine::Text> licenseName;
  engine::Ref<engine::Node> productInLicensePrefab;
  engine::Ref<engine::Text> price, requiredLevel;
  engine::Ref<engine::Button> purchaseBtn;
  engine::Ref<engine::Node> owned;
  // The slots of the products' pictures.
  std::vector<engine::Ref<engine::Image>> imgproduct;
  bool itemListInstanced = false;

  static constexpr engine::Color kLevelMet{0, 0.6784314f, 0.11764706f, 1};
  static constexpr engine::Color kLevelShort{1, 0, 0, 1};

  void LoadLicenseData(LicenseSO& license);
  // The required level after the localised prefix; written again when the language changes.
  void RequireStoreLevelText(const std::string& prefix);
  void PurchaseLicense();

 private:
  void ShowProducts(const LicenseSO& license);
  void ShowOwned(bool isOwned);
  // The localised prefix of the level text, followed for the cell's life.
  engine::LocalizedString levelPrefix_;

  ENGINE_CLASS(License, engine::Component,
               (licenseData, licenseName, productInLicensePrefab, price, requiredLevel, purchaseBtn, owned, imgproduct,
                itemListInstanced, PurchaseLicense),
               (), ())
};

class LicensePanel : public GridPanel {
 public:
  engine::Ref<License> licensePrefab;
  engine::Ref<ManagePanel> managePanel;
  // The product page, whose cells unlock when a licence is bought.
  engine::Ref<ProductsPanel> productsPanel;
  std::vector<engine::Ref<License>> licenseList;

  void ReloadPanel();

 protected:
  void FirstFrame() override;
  void OnShownAgain() override { ReloadPanel(); }

  ENGINE_CLASS(LicensePanel, GridPanel, (licensePrefab, managePanel, productsPanel, licenseList), (), ())
};

}  // namespace game
