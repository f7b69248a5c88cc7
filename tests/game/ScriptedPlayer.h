#pragma once
// A player who knows the shop, acting through touches alone: the first session's
// introduction and tutorial, and the work of a shop day (boxes onto shelves,
// prices, the door sign, the counter, the computer, the day report).

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "content/PriceEditor.h"
#include "content/ShopLayout.h"
#include "content/Theme.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TextField.h"
#include "game/TouchPlayer.h"
#include "game/computer/CatalogueCells.h"
#include "game/computer/CataloguePanels.h"
#include "game/computer/GrowthPanel.h"
#include "game/computer/LicensePanel.h"
#include "game/computer/PC.h"
#include "game/customers/OpenShopFixture.h"
#include "game/day/DaySumaryPanel.h"
#include "game/day/GameSpeedManager.h"
#include "game/gifts/OnlineGift.h"
#include "game/hud/InteractionButton.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/NumpadKeyboard.h"
#include "game/hud/RateBox.h"
#include "game/hud/StarBox.h"
#include "game/inventory/AreaTypeGrid.h"
#include "game/inventory/ItemArea.h"
#include "game/inventory/ItemBox.h"
#include "game/objectives/ObjectiveManager.h"
#include "game/pricing/SetPrice.h"
#include "game/props/StoreBoard.h"
#include "game/props/TrashBin.h"
#include "game/save/SaveManager.h"
#include "game/session/LoadingPanel.h"
#include "game/shopname/ChangeStoreName.h"
#include "game/tutorials/ControlsTutorial.h"
#include "game/tutorials/TutorialSteps.h"
#include "game/tutorials/UITutorial.h"

namespace game::testing {

class ScriptedPlayer : public TouchPlayer<OpenShopTest> {
 protected:
  ControlsTutorial& intro() const { return ControlsTutorial::Instance(); }
  ObjectiveManager& chain() const { return *refs().objectiveManager; }
  static bool Shown(const engine::Ref<engine::Node>& node) { return node && node->ActiveInHierarchy(); }
  // The first active node of that name under `under`, depth first.
  static engine::Node* TryNamed(engine::Node& under, const std::string& name) {
    engine::Node* found = nullptr;
    under.Walk([&](engine::Node& n) {
      if (!found && n.Name() == name && n.ActiveInHierarchy()) found = &n;
    });
    return found;
  }
  static engine::Node& Named(engine::Node& under, const std::string& name) {
    if (engine::Node* found = TryNamed(under, name)) return *found;
    throw engine::KeyNotFoundError("nothing named " + name);
  }
  engine::Node& Screen() const { return refs().pC->canvasPC->GetNode(); }

  // The interaction button that shows these words, or null.
  engine::Node* ActionButton(const engine::LocalizedString& words) const {
    for (const auto& ref : refs().uiManager->interactionButtons)
      if (ref && ref->text->GetText() == words.Text()) return &ref->GetNode();
    return nullptr;
  }
  // Taps the interaction button that shows these words.
  void TapAction(const engine::LocalizedString& words) {
    Frames(2);
    if (engine::Node* button = ActionButton(words)) return TapNode(*button);
    std::string shown;
    for (const auto& ref : refs().uiManager->interactionButtons)
      if (ref) shown += "[" + ref->text->GetText() + "]";
    engine::Node* at = walker().pointingObject ? &walker().pointingObject->GetNode() : nullptr;
    FAIL() << "no button reads " << words.Text() << "; shown " << shown << " pointing at " << (at ? at->Name() : "-");
  }
  // A drag on the look panel that lasts `seconds`, slowly to the right.
  void Look(float seconds) {
    engine::Vec2 at = Centre() + engine::Vec2(200, 0);
    input().PointerDown(kLookFinger, at);
    for (float t = 0; t < seconds; t += kFrame) {
      at.x += 1;
      input().PointerMove(kLookFinger, at);
      Frames(1);
    }
    input().PointerUp(kLookFinger, at);
    Frames(1);
  }
  static const LocalizationStringManager& Words() { return LocalizationStringManager::Get(); }

  // Scans what the next customer laid out, takes the payment and settles it, as the till asks.
  void Serve() { Settle(NextCustomer()); }
  // The customer at the counter with every item laid out, or null.
  CustomerFSM* Waiting() const {
    CustomerFSM* customer = AtCounter();
    return customer && counter().readiedItem.size() == customer->collectedItems.size() ? customer : nullptr;
  }

  // From the loading screen through the language and the greeting to the store-name dialog.
  void UpToTheName() {
    Seconds(3.2f);
    ASSERT_TRUE(refs().loadingPanel->loaded);
    ASSERT_FALSE(Shown(intro().pn_Language)) << "the picker waits five seconds";
    Seconds(2.2f);
    ASSERT_TRUE(Shown(intro().pn_Language));
    EXPECT_FALSE(refs().uiManager->overlay->GetNode().ActiveInHierarchy()) << "the HUD waits for the greeting";
    TapNode(Named(*intro().pn_Language, "language en"));
    Seconds(0.3f);
    TapNode(Named(*intro().pn_Language, "done"));
    Seconds(0.3f);
    ASSERT_TRUE(Shown(intro().greeting));
    TapNode(Named(*intro().greeting, "go"));
    Seconds(0.6f);
    ASSERT_TRUE(refs().changeStoreName->GetNode().ActiveInHierarchy());
  }

  // From the loading screen to the language, the greeting, the store's name, looking and walking.
  void PlayIntroduction(const std::string& storeName) {
    ASSERT_NO_FATAL_FAILURE(UpToTheName());
    ChangeStoreName& naming = *refs().changeStoreName;
    TapNode(naming.storeNameInput->GetNode());
    naming.storeNameInput->SetText("");
    input().Type(storeName);
    Frames(2);
    TapNode(*naming.confirmNormal);
    Seconds(0.8f);
    EXPECT_EQ(store().storeName, storeName);

    ASSERT_TRUE(Shown(intro().lookTut));
    for (int burst = 0; burst < 3; ++burst) Look(0.4f);
    ASSERT_TRUE(Shown(intro().moveTut)) << "three bursts of looking add up to more than a second";
    EXPECT_FALSE(Shown(intro().lookTut));
    Walk({0, 1}, 1.2f);
    EXPECT_FALSE(Shown(intro().moveTut));
    ASSERT_TRUE(Shown(intro().tutorialForce));
    EXPECT_TRUE(InputManager::instance->disableInput);
    TapNode(*intro().tutorialForce);
    EXPECT_FALSE(InputManager::instance->disableInput);
  }

  // The step's words as the panel shows them: they fit their label at a readable size, and
  // whatever they ask to tap they ask to click too, so that touch and mouse players read them alike.
  std::string StepWords() {
    engine::Text& label = *chain().objectiveText;
    std::string words = label.GetText();
    EXPECT_TRUE(label.Layout().fits) << words;
    EXPECT_GE(label.ShownSize(), content::theme::kTextSmall) << words;
    std::string lower = words;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_EQ(lower.find("tap") != std::string::npos, lower.find("click") != std::string::npos) << words;
    for (const char* one : {"swipe", "mouse", "touch", "press"}) EXPECT_EQ(lower.find(one), std::string::npos) << words;
    return words;
  }
  // Runs until the chain reaches the step, checking its words on the way in.
  void ExpectStep(int index, float seconds = 2) {
    EXPECT_TRUE(RunUntil([&] { return chain().currentObjectiveIndex >= index; }, seconds))
        << "still at step " << chain().currentObjectiveIndex << ": " << chain().objectiveText->GetText();
    ASSERT_EQ(chain().currentObjectiveIndex, index);
    EXPECT_EQ(chain().objectiveTitle->GetText(), "Task " + std::to_string(index + 1)) << "the tasks count one by one";
    steps.push_back(StepWords());
  }

  // Every tutorial step, from the starting box to the first order, as the arrows lead.
  void PlayTutorial() {
    ExpectStep(0);
    ItemBox& box = *world->FindFirst<ItemBox>();
    EXPECT_FALSE(box.destroyable) << "the starting box stays out of the bin";
    GoAndAim(box.GetTransform().Position(), 1.4f);
    ASSERT_EQ(walker().pointingObject.TryGet(), &box);
    Tap(Centre());

    ExpectStep(1);
    TapAction(Words().openString);
    ExpectStep(2);
    Container& shelf = *store().spawnedContainers.front();
    ItemArea& area = *shelf.itemAreas.front();
    GoAndAim(area.GetTransform().Position(), 1.5f);
    for (int i = 0; i < PickUpItemBoxTutorial::kStartingPackage && !box.itemList.empty(); ++i)
      TapAction(Words().placeString);
    EXPECT_TRUE(box.itemList.empty()) << "the starting shelf takes the whole starting box";

    ExpectStep(3);
    EXPECT_TRUE(box.destroyable);
    ThrowAway();

    ExpectStep(4);
    ItemArea* stocked = nullptr;
    for (const auto& ref : shelf.itemAreas)
      if (!stocked && ref->itemData) stocked = ref.TryGet();
    ASSERT_NE(stocked, nullptr);
    // Where the arrow points: the price tag of the first stocked area.
    GoAndAim(stocked->price->GetTransform().Position(), 1.5f);
    ASSERT_EQ(shelf.pointingArea.TryGet(), stocked);
    TapAction(Words().setPriceString);
    Seconds(0.5f);
    SetPrice& editor = *stocked->changePriceCam->GetComponentInChildren<SetPrice>(true);
    ASSERT_NE(editor.GetNode().GetComponentInChildren<SetPriceTutorial>(), nullptr)
        << "the first price editor teaches the slider";
    // The arrow over the tag stays out of the editor's close view, which it would fill.
    auto& pointing = dynamic_cast<ObjectTurorial&>(*chain().objectives.at(4));
    ASSERT_TRUE(pointing.arrow);
    const auto& close = *stocked->changePriceCam->GetComponent<engine::Camera>();
    pointing.arrow->Walk([&](engine::Node& part) { EXPECT_EQ(close.CullingMask() & (1 << part.Layer()), 0); });
    engine::Node& confirm = Named(editor.GetNode(), "confirm");
    TapNode(confirm);
    EXPECT_TRUE(editor.GetNode().ActiveInHierarchy()) << "only the slider is free under the tip";
    // From the floor price up to a little below the market price, so that customers buy.
    ASSERT_FLOAT_EQ(editor.slider->Value(), editor.minPrice);
    float share = (editor.itemData->marketPrice * 0.9f - editor.minPrice) / (editor.maxPrice - editor.minPrice);
    engine::Vec2 from = ScreenPointOf(Named(editor.GetNode(), "handle"));
    engine::Vec2 middle = ScreenPointOf(*editor.slider->GetNode().FindChild("groove"));
    engine::Vec2 to = from + (middle - from) * 2.0f * share;
    Drag(from, to);
    EXPECT_FALSE(editor.GetNode().GetComponentInChildren<SetPriceTutorial>()) << "one move ends the slider's tip";
    EXPECT_TRUE(engine::prefs::HasKey(content::kSliderTutorialKey));
    TapNode(confirm);

    ExpectStep(5, 3);
    engine::navigation::Get().BuildNow();
    FlipTheSign();
    EXPECT_TRUE(StoreBoard::Instance->isStoreOpen);

    ExpectStep(6);
    GoToCounter();
    ExpectStep(7);
    // The gift button would cover the till's screen and the total on it.
    const auto* gift = refs().onlineGift->GetNode().GetComponent<engine::CanvasGroup>();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->Alpha(), 0);
    Serve();
    Serve();

    ExpectStep(8, 3);
    LeaveCounter();
    EXPECT_EQ(gift->Alpha(), 1);
    OpenComputer();

    ExpectStep(9);
    BuyLicence(0);
    ProductCell* first = nullptr;
    for (const engine::Ref<engine::Node>& node : world->FindFirst<ProductsPanel>(true)->products)
      if (auto* cell = node->GetComponent<ProductCell>(); !first && cell->addBtn->ActiveSelf()) first = cell;
    ASSERT_NE(first, nullptr) << "the free licence unlocked a product";
    TapNode(*first->addBtn);
    Seconds(0.3f);
    CheckOut();
    ExpectStep(ObjectiveManager::kDefaultLastTutorialIndex, 20);
  }

  // Walks to the bin with what the hands hold and throws it in. Where a wall or a shelf is too
  // close to throw, walks round the bin and throws from another side.
  void ThrowAway() {
    TrashBin& bin = *world->FindFirst<TrashBin>();
    engine::Vec3 mouth = bin.GetTransform().Position() + engine::Vec3(0, 0.5f, 0);
    GoAndAim(mouth, 1.8f);
    TapAction(Words().throwString);
    Seconds(1);
    for (int side = 0; side < 8 && walker().pickupObject; ++side) {
      float angle = static_cast<float>(side) * 0.785398f;
      engine::Vec3 stand = bin.GetTransform().Position() + engine::Vec3(std::cos(angle), 0, std::sin(angle)) * 1.6f;
      Approach(stand, 0.3f);
      TurnTowards(mouth);
      TapAction(Words().throwString);
      Seconds(1);
    }
  }
  // A quick tap on what the crosshair points at.
  void TapAhead() { Tap(Centre(), kQuickTap); }
  static constexpr float kQuickTap = 0.05f;
  void FlipTheSign() {
    GoAndAim(StoreBoard::Instance->GetTransform().Position(), 1.8f);
    TapAhead();
    Seconds(0.3f);
  }
  // Walks up to the counter and works it. A queue that formed while the player was away can
  // stand between the player and the counter's middle; then the player goes round to the free end
  // of the counter, beside the front of the queue, and taps it there.
  void GoToCounter() {
    const engine::Vec3 till = counter().GetTransform().Position();
    GoAndAim(till + engine::Vec3(0, 0.8f, 0), 1.6f);
    TapAhead();
    Seconds(0.8f);
    if (counter().cashierCam->ActiveSelf()) return;
    Approach(till + kOutOfTheQueue, kOnTheSpot);
    Approach(till + kBesideTheQueue, kOnTheSpot);
    GoAndAim(till + kFreeEnd, 1.2f);
    TapAhead();
    Seconds(0.8f);
    ASSERT_TRUE(counter().cashierCam->ActiveSelf()) << "the counter did not open";
  }
  // From the counter: a step into the hall, the floor beside the queue's front, and the counter's end there.
  static constexpr engine::Vec3 kOutOfTheQueue{-1.9f, 0, 2.3f}, kBesideTheQueue{-1.9f, 0, 1.2f},
      kFreeEnd{-0.9f, 0.8f, 0};
  static constexpr float kOnTheSpot = 0.3f;
  void LeaveCounter() {
    if (!counter().leave) return;
    TapNode(counter().leave->GetNode());
    Seconds(0.8f);
  }

  // The computer: walked up to and tapped; left by its close button.
  void OpenComputer() {
    GoAndAim(refs().pC->canvasPC->GetTransform().Position(), 1.2f);
    TapAhead();
    Seconds(1.2f);
    engine::Node* at = walker().pointingObject ? &walker().pointingObject->GetNode() : nullptr;
    ASSERT_TRUE(refs().pC->usingPC) << "the computer did not open; pointing at " << (at ? at->Name() : "-")
                                    << (walker().interacting ? ", busy" : "");
  }
  void CloseComputer() {
    if (!refs().pC->usingPC) return;
    TapNode(Named(Screen(), "exit"));
    Seconds(1);
  }
  void PressOnScreen(const std::string& name, engine::Node* under = nullptr) {
    TapNode(Named(under ? *under : Screen(), name));
    Seconds(0.5f);
  }
  void BuyLicence(size_t index) {
    PressOnScreen("tabManage");
    PressOnScreen("subLicenses");
    PressOnScreen("buy", &world->FindFirst<LicensePanel>(true)->licenseList.at(index)->GetNode());
    PressOnScreen("tabShop");
  }
  void BuySection(size_t index) {
    PressOnScreen("tabManage");
    PressOnScreen("subSections");
    PressOnScreen("buy", &world->FindFirst<GrowthPanel>(true)->cellList.at(index)->GetNode());
    PressOnScreen("tabShop");
  }
  // Adds packages of a product to the cart on the shop page.
  void AddToCart(const ItemSO& product, int packages) {
    for (const engine::Ref<engine::Node>& node : world->FindFirst<ProductsPanel>(true)->products) {
      auto* cell = node->GetComponent<ProductCell>();
      if (cell->itemData.TryGet() != &product) continue;
      for (int i = 0; i < packages; ++i) {
        TapNode(*cell->addBtn);
        Seconds(0.2f);
      }
      return;
    }
    FAIL() << "no cell sells " << product.Name();
  }
  void CheckOut() {
    PressOnScreen("cart button");
    TapNode(Named(Named(Screen(), "cart card"), "buy"));
    Seconds(1);
  }

  // Pays the day's tax and closes the report.
  void CloseReport() {
    TapNode(*refs().daySumaryPanel->GetNode().FindChild("report")->FindChild("continue"));
    Seconds(1);
  }
  bool ReportOpen() const { return refs().daySumaryPanel->GetNode().ActiveSelf(); }

  // Rates the game with four stars when the rate-us dialog asks, and goes on.
  void AnswerTheRateBox() {
    RateBox& box = *refs().uiManager->rateBox;
    if (!box.panel->GetNode().ActiveInHierarchy()) return;
    Seconds(0.6f);
    TapNode(box.starBox->stars[3]->GetNode());
    Seconds(0.8f);
    TapNode(*box.submitbtn);
    Seconds(1.5f);
    if (box.okBtn->ActiveInHierarchy()) TapNode(*box.okBtn);
    Seconds(0.8f);
  }

  std::vector<std::string> steps;
};

}  // namespace game::testing
