#pragma once
// The expansion page of the computer: one cell per store section, with its price,
// the level and earlier section it needs, and a button that opens it.

#include <string>
#include <vector>

#include "engine/locale/LocalizedString.h"
#include "engine/ui/Button.h"
#include "game/computer/CataloguePanels.h"

namespace game {

class SectionSO;
class ManagePanel;

class SectionCell : public engine::Component {
 public:
  engine::Ref<SectionSO> sectionData;
  engine::Ref<engine::Text> price, sectionName, sectionDescription, requiredLevel, requiredSection;
  engine::Ref<engine::Button> purchaseBtn;
  engine::Ref<engine::Node> owned;

  static constexpr engine::Color kMet{0, 0.6313726f, 0, 1};
  static constexpr engine::Color kShort{1, 0, 0, 1};

  void LoadSectionData(SectionSO& section);
  // The requirements after their localised prefixes; written again when the language changes.
  void RequireStoreLevelText(const std::string& prefix);
  void RequireSectionText(const std::string& prefix);
  void PurchaseSection();

 private:
  void ShowOwned(bool isOwned);
  engine::LocalizedString levelPrefix_, sectionPrefix_;

  ENGINE_CLASS(SectionCell, engine::Component,
               (sectionData, price, sectionName, sectionDescription, requiredLevel, requiredSection, purchaseBtn, owned,
                PurchaseSection),
               (), ())
};

class GrowthPanel : public GridPanel {
 public:
  engine::Ref<SectionCell> sectionPrefab;
  engine::Ref<ManagePanel> managePanel;
  std::vector<engine::Ref<SectionCell>> cellList;

  void ReloadPanel();

 protected:
  void FirstFrame() override;
  void OnShownAgain() override { ReloadPanel(); }

  ENGINE_CLASS(GrowthPanel, GridPanel, (sectionPrefab, managePanel, cellList), (), ())
};

}  // namespace game
