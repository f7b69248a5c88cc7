/*
 * Builds one cell per store section and keeps its requirements, colours and button in line with
 * the store's state. LoadSectionData does all of that and can be run again on the same cell, which
 * is how ReloadPanel refreshes the page after a purchase or when it is shown again. A language
 * change takes a shorter path: it calls the two Require methods alone, with the new prefix.
 */
#include "game/computer/GrowthPanel.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "game/computer/BankPanel.h"
#include "game/computer/CellText.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/Notification.h"
#include "game/hud/SceneParts.h"
#include "game/sections/Section.h"
#include "game/store/CatalogueText.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game {
namespace {
StoreDatabase& Store() { return *SceneReferences::Get().storeDatabase; }

bool IsOpen(const SectionSO* section) {
  const auto& open = Store().sectionsUnlocked;
  return std::find(open.begin(), open.end(), section) != open.end();
}
}  // namespace

void SectionCell::LoadSectionData(SectionSO& section) {
  // Stored first, since the Require methods read the section from here, both below and on a later
  // language change.
  sectionData = section;
  SetText(sectionName, CatalogueText(section, section.sectionName));
  SetText(sectionDescription, CatalogueText(section, section.des, "des"));
  LocalizationStringManager& messages = LocalizationStringManager::Get();
  FollowPrefix<&SectionCell::RequireStoreLevelText>(levelPrefix_, messages.requireStoreLevel, this);
  FollowPrefix<&SectionCell::RequireSectionText>(sectionPrefix_, messages.requireSection, this);
  // FollowPrefix does nothing on a reload, so the texts are written here directly.
  RequireStoreLevelText(levelPrefix_.Text());
  RequireSectionText(sectionPrefix_.Text());
  SetText(price, engine::format::Fixed(section.price, 0));
  // Reaching the level is enough: a store at level 5 meets a required level of 5.
  bool levelMet = Store().storeLevel >= section.requiredLevel;
  const SectionSO* needed = section.requiredSection.TryGet();
  bool sectionMet = !needed || IsOpen(needed);
  SetColor(requiredLevel, levelMet ? kMet : kShort);
  // With no section needed this picks kShort, but RequireSectionText has left the text empty, so
  // no red shows.
  SetColor(requiredSection, IsOpen(needed) ? kMet : kShort);
  ShowOwned(IsOpen(&section));
  // Price plays no part here; UnlockSection decides on that when the button is tapped.
  purchaseBtn->SetInteractable(levelMet && sectionMet);
}

void SectionCell::RequireStoreLevelText(const std::string& prefix) {
  if (SectionSO* section = sectionData.TryGet())
    SetText(requiredLevel, prefix + std::to_string(section->requiredLevel));
}

void SectionCell::RequireSectionText(const std::string& prefix) {
  SectionSO* section = sectionData.TryGet();
  SectionSO* needed = section ? section->requiredSection.TryGet() : nullptr;
  SetText(requiredSection, needed ? prefix + CatalogueText(*needed, needed->sectionName) : std::string());
}

void SectionCell::ShowOwned(bool isOwned) {
  SetShown(owned, isOwned);
  purchaseBtn->GetNode().SetActive(!isOwned);
}

void SectionCell::PurchaseSection() {
  LocalizationStringManager& messages = LocalizationStringManager::Get();
  // Any refusal is reported as a lack of money and leads to the bank page.
  if (!Store().UnlockSection(*sectionData)) {
    Notification::Show(messages.notEnoughMoney, Notification::kRefusal);
    return BankPanel::OpenCashSection();
  }
  ShowOwned(true);
  // This section may be the one another cell was waiting for, so the whole page is loaded again.
  if (auto* page = GetComponentInParent<GrowthPanel>()) page->ReloadPanel();
  Notification::Show(messages.sectionOpened, Notification::kSuccess);
}

void GrowthPanel::FirstFrame() {
  for (const engine::Ref<Section>& section : Store().allSections) {
    SectionCell& cell = NewCell(sectionPrefab);
    cell.LoadSectionData(*section->sectionData);
    cellList.emplace_back(cell);
  }
  ScrollToTop();
  inited = true;
}

void GrowthPanel::ReloadPanel() {
  for (const engine::Ref<SectionCell>& cell : cellList) cell->LoadSectionData(*cell->sectionData);
}

}  // namespace game
