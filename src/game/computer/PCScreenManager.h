#pragma once
// The computer's screen: its main pages, each opened by one tab button, and the
// one rule by which a tab is chosen.

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace game {

class TabPanel;
class TabBtn;

// The one rule of choosing a tab, main or sub: another selected tab is deselected; the
// selected one is refused (false). `selected` then holds the chosen tab.
template <class Tab>
bool ChooseTab(engine::Ref<Tab>& selected, Tab& tab) {
  if (Tab* current = selected.TryGet()) {
    if (current == &tab) return false;
    current->OnDeselect();
  }
  selected = tab;
  return true;
}

// The screen's colour: selected tabs, highlighted sub-tabs and their labels.
inline constexpr engine::Color kScreenBlue{0.22352941f, 0.37254903f, 0.85490197f, 1};
// How long a tab's background takes to change colour.
inline constexpr float kTabTintSeconds = 0.4f;

// The main pages of the screen and the tab that shows one of them.
class PCScreenManager : public engine::Component {
 public:
  // The selected tab; in the scene, the page to open first.
  engine::Ref<TabBtn> selectingTab;
  engine::Ref<TabBtn> bankTab;

  // Chooses the tab: deselects another selected one; false when it is selected already.
  bool SelectTab(TabBtn& tab);
  // Opens the bank page.
  void SelectBank();

 protected:
  void FirstFrame() override;

  ENGINE_CLASS(PCScreenManager, engine::Component, (selectingTab, bankTab, SelectBank), (), ())
};

// A main tab button: selected, it shows its page in the screen's colours.
class TabBtn : public engine::Component {
 public:
  // The transform whose image is the button's background.
  engine::Ref<engine::Transform> visual;
  engine::Ref<PCScreenManager> screenManager;
  engine::Ref<TabPanel> tabPanel;
  engine::Color active = engine::Color::White();
  engine::Color inactive = kScreenBlue;
  // A badge shown while the tab is not selected; may be none.
  engine::Ref<engine::Node> newIcon;
  engine::Ref<engine::Graphic> icon;
  engine::Ref<engine::Text> txt;

  void OnClick();
  void OnDeselect();

 private:
  // Tints the background and colours the icon and the label.
  void Show(engine::Color background, engine::Color ink);

  ENGINE_CLASS(TabBtn, engine::Component,
               (visual, screenManager, tabPanel, active, inactive, newIcon, icon, txt, OnClick), (), ())
};

}  // namespace game
