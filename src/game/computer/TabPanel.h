#pragma once
// The pages of the computer's screen: main pages (`TabPanel`), the sub-pages
// inside them (`SmallTabPanel`) that slide and fade in and out, and the sub-tab
// buttons (`TabBtnHorizontal`) that choose a page's sub-page.

#include "engine/async/Tween.h"
#include "engine/core/AuthoredEvent.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace game {

class TabBtnHorizontal;

// A main page: shown while its tab is selected; remembers its selected sub-tab.
class TabPanel : public engine::Component {
 public:
  // The selected sub-tab; in the scene, the sub-page to open first.
  engine::Ref<TabBtnHorizontal> selectingTabSmall;

  // The same rule as the main tabs: false when the tab is selected already.
  bool SelectTab(TabBtnHorizontal& tab);
  void OnSelected();
  virtual void OnDeselected();

 protected:
  virtual void OnStart();
  void FirstFrame() final { OnStart(); }

  ENGINE_CLASS(TabPanel, engine::Component, (selectingTabSmall), (), ())
};

// A sub-page: it slides up from below and fades in when chosen, and slides down
// and fades out, staying active, when another is chosen.
class SmallTabPanel : public engine::Component {
 public:
  engine::Tween select, selectFade, deselect, deselectFade;

  void OnSelected();
  virtual void OnDeselected();

  // Where a hidden sub-page rests, in its parent's units, and the times of the change.
  static constexpr float kHiddenY = 0.55f;
  static constexpr float kSlideSeconds = 0.4f;
  static constexpr float kFadeSeconds = 0.3f;

 protected:
  engine::CanvasGroup& Group() const;
  // The slide and fade out; the page keeps catching touches when `keepTouches` is set.
  void Hide(bool keepTouches);

  ENGINE_CLASS(SmallTabPanel, engine::Component, (), (), ())
};

// A sub-tab button: chosen, it shows its sub-page (when it has one), raises its
// event and shows its highlight.
class TabBtnHorizontal : public engine::Component {
 public:
  engine::Ref<engine::Transform> visual;
  // The page the button belongs to.
  engine::Ref<TabPanel> tabPanel;
  // Its sub-page; may be none.
  engine::Ref<SmallTabPanel> smallTabPanel;
  engine::Color active = engine::Color::White();
  engine::Color inactive = engine::Color::White();
  engine::AuthoredEvent<> onClick;
  bool highlighted = false;

  void OnClick();
  void OnDeselect();
  void OnHighlight(bool isActive);

 protected:
  void FirstFrame() override;

 private:
  void Tint(engine::Color background);

  ENGINE_CLASS(TabBtnHorizontal, engine::Component,
               (visual, tabPanel, smallTabPanel, active, inactive, onClick, highlighted, OnClick, OnDeselect), (), ())
};

// The manage page, where the licences, the sections and the services are.
class ManagePanel final : public TabPanel {
  ENGINE_CLASS_NOFIELDS(ManagePanel, TabPanel)
};

// The decorating page.
class DecorPNUI final : public TabPanel {
  ENGINE_CLASS_NOFIELDS(DecorPNUI, TabPanel)
};

}  // namespace game
