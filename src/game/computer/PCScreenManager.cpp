/*
 * Switches the screen between its main pages. A button's OnClick asks SelectTab, which deselects
 * the old tab, and then the button opens its own page and recolours itself. The chosen tab is kept
 * in the manager's selectingTab, which the buttons reach through screenManager.
 */
#include "game/computer/PCScreenManager.h"

#include "engine/ui/Image.h"
#include "game/computer/TabPanel.h"
#include "game/hud/Fade.h"

namespace game {

bool PCScreenManager::SelectTab(TabBtn& tab) { return ChooseTab(selectingTab, tab); }

void PCScreenManager::SelectBank() { bankTab->OnClick(); }

// The page named in the scene opens first.
void PCScreenManager::FirstFrame() {
  engine::Ref<TabBtn> first = selectingTab;
  // ChooseTab refuses the tab already held in selectingTab, so with the field still set the click
  // would open no page.
  selectingTab = nullptr;
  if (TabBtn* tab = first.TryGet()) tab->OnClick();
}

void TabBtn::OnClick() {
  if (!screenManager->SelectTab(*this)) return;
  tabPanel->OnSelected();
  Show(active, kScreenBlue);
  if (engine::Node* badge = newIcon.TryGet()) badge->SetActive(false);
}

void TabBtn::OnDeselect() {
  tabPanel->OnDeselected();
  Show(inactive, engine::Color::White());
  if (engine::Node* badge = newIcon.TryGet()) badge->SetActive(true);
}

void TabBtn::Show(engine::Color background, engine::Color ink) {
  if (engine::Transform* back = visual.TryGet())
    if (auto* image = back->GetNode().GetComponent<engine::Image>()) TintTo(*image, background, kTabTintSeconds);
  if (engine::Graphic* glyph = icon.TryGet()) glyph->SetColor(ink);
  if (engine::Text* label = txt.TryGet()) label->SetColor(ink);
}

}  // namespace game
