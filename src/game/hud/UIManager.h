#pragma once
// The hub of the heads-up display: its panels and widgets, the contextual
// interaction buttons (made and removed only here), the pointing hint with its
// icon, the hold and box indicators, the info popup, the currency bar's updates
// and the HUD's developer keys.

#include <string>
#include <vector>

#include "engine/async/Tween.h"
#include "engine/core/Event.h"
#include "engine/locale/LocalizedString.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/store/Singleton.h"

namespace game {

class BoxSO;
class CashierTab;
class DynamicButton;
class InfoBar;
class InfoBox;
class InteractionBox;
class InteractionButton;
class InteractionTutorial;
class ItemSO;
class Notification;
class NumpadKeyboard;
class RateBox;

// The icons of the interaction key, as LoadSP numbers them.
enum InteractionIcon { kIconHand = 0, kIconOpen = 1, kIconClose = 2, kIconPC = 3, kIconBox = 4, kIconCheckout = 5 };

class UIManager : public Singleton<UIManager> {
 public:
  engine::Ref<engine::CanvasGroup> overlay;
  // A layer that stays visible while the overlay is hidden.
  engine::Ref<engine::Node> consistentUI;
  engine::Ref<InteractionBox> interactionBox;
  engine::Ref<InteractionButton> interactionButtonPrefab;
  // The registered buttons, in order of registration.
  std::vector<engine::Ref<InteractionButton>> interactionButtons;
  // The pointing hint: a plate with a text label below it.
  engine::Ref<engine::Node> interactHint;
  engine::Ref<engine::Text> log;
  engine::Ref<CashierTab> cashierTab;
  engine::Ref<engine::Transform> endDayPanel;
  engine::Ref<engine::Image> holdIndicator;
  engine::Ref<engine::Text> hireCashierTimer, time, day;
  engine::Ref<Notification> notification;
  engine::Ref<engine::Node> skipDayPanel, objectivePanel;
  // Items left in the held box: a plate with a text label below it.
  engine::Ref<engine::Node> boxItemIndicator;
  engine::Ref<NumpadKeyboard> numpadKeyboard;
  engine::Ref<DynamicButton> interactionBtn;
  // The interaction key's icon: a glyph of the icon font.
  engine::Ref<engine::Text> imginteractionBtn;
  std::string spOpen, spClose, spPC, spBox, spCheckout, sphand;
  engine::Ref<InteractionTutorial> interactionTutorialPanel;
  engine::Ref<RateBox> rateBox;
  engine::Ref<InfoBar> infoBar;
  engine::Ref<InfoBox> infoBox;
  bool isUIvisible = true;
  engine::Ref<engine::Node> morecash;

  // Makes a button under the slot (-1: the free layout) that calls `callback` when
  // pressed; opens its tip when `tutorialKey` is not empty.
  engine::Ref<InteractionButton> RegisterInteraction(const engine::LocalizedString& buttonText,
                                                     engine::Callback<> callback, const std::string& tutorialKey = {},
                                                     int consistentPos = -1);
  // Removes a registered button; nothing for none.
  void UnregisterInteraction(engine::Ref<InteractionButton> button);
  void ShowInteractHint(const engine::LocalizedString& text);
  void HideInteractHint();
  // Sets the interaction key's icon (InteractionIcon); any other id leaves it.
  void LoadSP(int id);
  // Hidden at exactly 0, else shown with that fill.
  void SetHoldIndicator(float fillAmount);
  // Below 0 hidden; 0 shows that the box is empty; otherwise how many are left.
  void SetBoxItemIndicator(int itemLeft);
  void ShowInfoBox(bool isOn, const ItemSO* productData, int count, const BoxSO* boxData,
                   engine::Node* inspectingObject);
  // Shows the store's cash and energy on the bar (the arguments are not read).
  void UpdateCurrency(float cash, int energy, bool instant);
  void UpdateStoreLevel(int storeLevel, float exp, int expAdd);
  void OpenCashierTab(bool isOn, bool isCash);
  void HideOverlay(bool isHide);
  // Parents the element under the always-visible layer, or back under the overlay.
  void SetConsistentLayer(engine::Transform& element, bool isTrue);
  void ToggleUIvisibility();
  // Developer operations: 6000 cash, and 5 energy.
  void AddMoney();
  void AddExp();

 protected:
  void Frame() override;

 private:
  void PressButtonsAtSlot(int slot, bool report);
  bool KeypadOpen() const;
  engine::Tween visibilityTween_;

  ENGINE_CLASS(UIManager, Singleton<UIManager>,
               (overlay, consistentUI, interactionBox, interactionButtonPrefab, interactionButtons, interactHint, log,
                cashierTab, endDayPanel, holdIndicator, hireCashierTimer, time, day, notification, skipDayPanel,
                objectivePanel, boxItemIndicator, numpadKeyboard, interactionBtn, imginteractionBtn, spOpen, spClose,
                spPC, spBox, spCheckout, sphand, interactionTutorialPanel, rateBox, infoBar, infoBox, isUIvisible,
                morecash, HideOverlay, ToggleUIvisibility, AddMoney, AddExp),
               (), ())
};

}  // namespace game
