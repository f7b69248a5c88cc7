/*
 * Carries out what the rest of the game asks of the heads-up display, and polls the number keys
 * each frame. Interaction buttons are instantiated under a slot of the interaction box and kept in
 * one list; a slot key presses the listed buttons that lie near its slot, so the list decides what
 * the keys can reach. The other methods mostly switch a panel or widget on or off and pass values
 * to it. Parts reached by a plain dereference must be assigned in the scene.
 */
#include "game/hud/UIManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "game/checkout/CashierTab.h"
#include "game/computer/CatalogueCells.h"
#include "game/hud/DynamicButton.h"
#include "game/hud/Fade.h"
#include "game/hud/InfoBar.h"
#include "game/hud/InfoBox.h"
#include "game/hud/InteractionBox.h"
#include "game/hud/InteractionButton.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/NumpadKeyboard.h"
#include "game/store/DisplayNames.h"
#include "game/store/ItemSO.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game {
namespace {
constexpr float kFadeSeconds = 0.5f;
constexpr float kCheatCash = 6000;
constexpr int kCheatEnergy = 5;
// A button this near a slot belongs to it (the keys 1 to 4 press it).
constexpr float kSlotReach = 0.1f;
// The index in this array is the slot number: Alpha1 presses slot 0, Alpha4 slot 3. Frame loops
// over its size, so a key added here serves the next slot.
constexpr engine::Key kSlotKeys[] = {engine::Key::Alpha1, engine::Key::Alpha2, engine::Key::Alpha3,
                                     engine::Key::Alpha4};

// The result may be null, so callers check it before writing the text.
engine::Text* LabelOf(engine::Node& plate) { return plate.GetComponentInChildren<engine::Text>(true); }
}  // namespace

engine::Ref<InteractionButton> UIManager::RegisterInteraction(const engine::LocalizedString& buttonText,
                                                              engine::Callback<> callback,
                                                              const std::string& tutorialKey, int consistentPos) {
  engine::Transform& slot = interactionBox->GetSlot(consistentPos);
  InteractionButton& button = GetWorld().Instantiate(*interactionButtonPrefab, &slot);
  button.GetNode().SetActive(true);
  button.onPressed.Add(std::move(callback));
  if (!tutorialKey.empty()) button.OpenTutorial(tutorialKey);
  button.InitButton(buttonText);
  // Only listed buttons answer the slot keys. The returned reference is what the caller later
  // hands to UnregisterInteraction.
  interactionButtons.emplace_back(button);
  return button;
}

void UIManager::UnregisterInteraction(engine::Ref<InteractionButton> button) {
  InteractionButton* live = button.TryGet();
  if (!live) return;
  // PressButtonsAtSlot looks each button up in this list before pressing it. Erasing here is what
  // keeps a button that is removed during such a pass from being pressed while its node still
  // exists.
  std::erase(interactionButtons, button);
  live->onPressed.Clear();
  // Gone from the layout at once; the node itself goes at the end of the frame.
  live->GetNode().SetActive(false);
  engine::Destroy(live->GetNode());
}

void UIManager::ShowInteractHint(const engine::LocalizedString& text) {
  engine::Node& hint = *interactHint;
  hint.SetActive(true);
  if (engine::Text* label = LabelOf(hint)) label->SetText(text.Text());
}

void UIManager::HideInteractHint() {
  if (engine::Node* hint = interactHint.TryGet()) hint->SetActive(false);
}

void UIManager::LoadSP(int id) {
  // The order must match InteractionIcon: id 0 is sphand, id 5 is spCheckout.
  const std::string* icons[] = {&sphand, &spOpen, &spClose, &spPC, &spBox, &spCheckout};
  if (id < 0 || id >= static_cast<int>(std::size(icons))) return;
  if (engine::Text* icon = imginteractionBtn.TryGet()) icon->SetText(*icons[id]);
}

void UIManager::SetHoldIndicator(float fillAmount) {
  engine::Image& indicator = *holdIndicator;
  indicator.GetNode().SetActive(fillAmount != 0);
  indicator.SetFillAmount(fillAmount);
}

void UIManager::SetBoxItemIndicator(int itemLeft) {
  engine::Node& indicator = *boxItemIndicator;
  indicator.SetActive(itemLeft >= 0);
  if (itemLeft < 0) return;
  LocalizationStringManager& messages = LocalizationStringManager::Get();
  // The count goes into the message before its text is read below, or the label would show the
  // previous number. With 3 left the argument becomes 3; with 0 the message without a count is
  // used and no argument is needed.
  if (itemLeft > 0) LocalizationStringManager::UpdateArgument(messages.itemBoxCount, itemLeft);
  if (engine::Text* label = LabelOf(indicator))
    label->SetText(itemLeft == 0 ? messages.boxIsEmpty.Text() : messages.itemBoxCount.Text());
}

void UIManager::ShowInfoBox(bool isOn, const ItemSO* productData, int count, const BoxSO* boxData,
                            engine::Node* inspectingObject) {
  // The popup is filled before it is activated, so it does not appear with the previous contents.
  // Without a product it shows the localized "Empty" with a count of 0, whatever count was passed,
  // and the box's icon if there is a box. When switching off, the other arguments are ignored.
  InfoBox& popup = *infoBox;
  if (isOn) {
    if (productData)
      popup.ShowInfo(DisplayName(*productData) + " - " + GroupNames::Shop().Name(productData->itemBrand), count,
                     boxData, productData->itemIcon.TryGet(), inspectingObject);
    else
      popup.ShowInfo(engine::localization::Get("Literals", "Empty"), 0, boxData,
                     boxData ? boxData->itemIcon.TryGet() : nullptr, inspectingObject);
  }
  popup.GetNode().SetActive(isOn);
}

void UIManager::UpdateCurrency(float, int, bool instant) {
  InfoBar& bar = *infoBar;
  bar.UpdateCash(instant);
  bar.UpdateEnergy(instant);
}

void UIManager::UpdateStoreLevel(int storeLevel, float exp, int expAdd) {
  infoBar->UpdateStoreLevel(storeLevel, exp, expAdd);
}

void UIManager::AddMoney() { SceneReferences::Get().storeDatabase->AddCash(kCheatCash, "Cheat", false, false); }

// As named of old: the key adds energy, not experience.
void UIManager::AddExp() { SceneReferences::Get().storeDatabase->AddEnergy(kCheatEnergy, "Cheat", false); }

void UIManager::OpenCashierTab(bool isOn, bool isCash) {
  CashierTab& tab = *cashierTab;
  if (isOn)
    tab.OpenTab(isCash);
  else
    tab.GetNode().SetActive(false);
}

// The flag is inverted: true deactivates the overlay's node. Elements moved out by
// SetConsistentLayer are no longer its children and stay visible.
void UIManager::HideOverlay(bool isHide) { overlay->GetNode().SetActive(!isHide); }

void UIManager::SetConsistentLayer(engine::Transform& element, bool isTrue) {
  element.SetParent(isTrue ? &consistentUI->GetTransform() : &overlay->GetTransform());
}

void UIManager::ToggleUIvisibility() {
  auto* group = GetComponent<engine::CanvasGroup>();
  // The group is added on the first toggle at most; later toggles find it through GetComponent.
  if (!group) group = &GetNode().AddComponent<engine::CanvasGroup>();
  // An earlier fade that is still running would write the same alpha as the new one, so it is
  // stopped first.
  visibilityTween_.Kill();
  visibilityTween_ = Fade(*group, isUIvisible ? 0.0f : 1.0f, kFadeSeconds);
  // Flipped at once rather than when the fade ends, so a second press in the middle of a fade
  // turns it round.
  isUIvisible = !isUIvisible;
}

// While a keypad is open the digit keys type into it, and press nothing else.
bool UIManager::KeypadOpen() const {
  const NumpadKeyboard* numpad = numpadKeyboard.TryGet();
  const CashierTab* tab = cashierTab.TryGet();
  // Two keypads count: the numpad itself and the cashier tab's card part. ActiveInHierarchy also
  // treats one as closed when a parent is inactive, so a keypad left active inside a closed tab
  // does not block the keys.
  return (numpad && numpad->GetNode().ActiveInHierarchy()) || (tab && tab->card && tab->card->ActiveInHierarchy());
}

void UIManager::Frame() {
  if (KeypadOpen()) return;
  const engine::Input& input = engine::input::Get();
  // Keys 1 to 4 go to slots 0 to 3, and only slot 0 asks for the distance report in the log.
  for (int slot = 0; slot < static_cast<int>(std::size(kSlotKeys)); ++slot)
    if (input.GetKeyDown(kSlotKeys[slot])) PressButtonsAtSlot(slot, slot == 0);
  if (input.GetKeyDown(engine::Key::Alpha5)) ToggleUIvisibility();
  if (input.GetKeyDown(engine::Key::Alpha6)) AddMoney();
  if (input.GetKeyDown(engine::Key::Alpha7)) AddExp();
}

// A press may register or remove buttons, so the presses go over a copy of the list,
// and a button removed by an earlier press is not pressed.
void UIManager::PressButtonsAtSlot(int slot, bool report) {
  InteractionBox& box = *interactionBox;
  // The box may have fewer slots than there are slot keys; a key without a slot does nothing.
  if (slot >= static_cast<int>(box.slots.size())) return;
  engine::Vec3 at = box.GetSlot(slot).Position();
  // A button registered by a press in this pass is not in the copy, so it waits for the next key
  // press.
  std::vector<engine::Ref<InteractionButton>> pressed = interactionButtons;
  for (const engine::Ref<InteractionButton>& ref : pressed) {
    InteractionButton* button = ref.TryGet();
    // A live reference is not enough: an unregistered button's node lasts until the end of the
    // frame, so the current list is checked too.
    if (!button || std::find(interactionButtons.begin(), interactionButtons.end(), ref) == interactionButtons.end())
      continue;
    float distance = glm::length(button->GetTransform().Position() - at);
    // Logged before the distance test, so the report covers buttons that are too far away to be
    // pressed as well.
    if (report) engine::log::Messagef("{} is {} from slot 0", button->GetNode().Name(), distance);
    // Distances are between world positions: a button 0.05 from the slot is pressed, one 0.3 away
    // is not. Several buttons within reach are all pressed, in order of registration.
    if (distance <= kSlotReach) button->OnPressed();
  }
}

}  // namespace game
