/*
 * Opens and closes the pages. A main page is switched on and off at once through its node, while a
 * sub-page slides and fades and stays active. A sub-tab button asks its TabPanel whether it may be
 * selected; ChooseTab then calls the old button's OnDeselect, which hides the old sub-page, before
 * the new one is shown.
 */
#include "game/computer/TabPanel.h"

#include "engine/ui/Image.h"
#include "game/computer/PCScreenManager.h"
#include "game/hud/Fade.h"

namespace game {

bool TabPanel::SelectTab(TabBtnHorizontal& tab) { return ChooseTab(selectingTabSmall, tab); }

void TabPanel::OnSelected() {
  GetNode().SetActive(true);
  GetTransform().SetLocalPosition({0, 0, 0});
}

void TabPanel::OnDeselected() { GetNode().SetActive(false); }

// The sub-tab named in the scene opens first.
void TabPanel::OnStart() {
  engine::Ref<TabBtnHorizontal> first = selectingTabSmall;
  // Cleared so that ChooseTab does not refuse this first click as a repeat.
  selectingTabSmall = nullptr;
  if (TabBtnHorizontal* tab = first.TryGet()) tab->OnClick();
}

engine::CanvasGroup& SmallTabPanel::Group() const {
  auto* group = GetComponent<engine::CanvasGroup>();
  if (!group) throw engine::InvalidOperationError("a sub-page needs a canvas group");
  return *group;
}

void SmallTabPanel::OnSelected() {
  // The closing tweens change the same position and alpha, so they would pull against the opening
  // ones when the page is chosen again before they end.
  deselect.Kill();
  deselectFade.Kill();
  GetNode().SetActive(true);
  engine::Transform& transform = GetTransform();
  transform.SetLocalPosition({0, kHiddenY, 0});
  select = engine::tween::LocalMoveY(transform, 0, kSlideSeconds);
  engine::CanvasGroup& group = Group();
  selectFade = Fade(group, 1, kFadeSeconds);
  // A hidden page stays active at alpha 0, so OnDeselected turns its touches off and they are
  // restored here.
  group.SetBlocksRaycasts(true);
}

void SmallTabPanel::OnDeselected() { Hide(false); }

void SmallTabPanel::Hide(bool keepTouches) {
  select.Kill();
  selectFade.Kill();
  deselect = engine::tween::LocalMoveY(GetTransform(), kHiddenY, kSlideSeconds);
  engine::CanvasGroup& group = Group();
  deselectFade = Fade(group, 0, kFadeSeconds);
  if (!keepTouches) group.SetBlocksRaycasts(false);
}

void TabBtnHorizontal::OnClick() {
  if (!tabPanel->SelectTab(*this)) return;
  if (SmallTabPanel* page = smallTabPanel.TryGet()) page->OnSelected();
  onClick.Invoke();
  OnHighlight(true);
}

void TabBtnHorizontal::OnDeselect() {
  if (SmallTabPanel* page = smallTabPanel.TryGet()) page->OnDeselected();
  OnHighlight(false);
}

// The highlighted look takes the `inactive` colour, as the scene's colours are set.
void TabBtnHorizontal::OnHighlight(bool isActive) {
  // Skips a repeated call, which would start the same tint again.
  if (isActive == highlighted) return;
  Tint(isActive ? inactive : active);
  if (auto* label = GetComponentInChildren<engine::Text>(true)) label->SetColor(kScreenBlue);
  highlighted = isActive;
}

void TabBtnHorizontal::FirstFrame() {
  if (engine::Transform* back = visual.TryGet())
    if (auto* image = back->GetNode().GetComponent<engine::Image>()) image->SetColor(active);
}

void TabBtnHorizontal::Tint(engine::Color background) {
  if (engine::Transform* back = visual.TryGet())
    if (auto* image = back->GetNode().GetComponent<engine::Image>()) TintTo(*image, background, kTabTintSeconds);
}

}  // namespace game
