// A newcomer's first session, from an empty data folder, through touches alone:
// the language, the greeting, the store's name, looking and walking, then every
// tutorial step up to the first order delivered.

#include <algorithm>
#include <cctype>

#include "content/PriceEditor.h"
#include "content/ShopLayout.h"
#include "content/Theme.h"
#include "engine/core/Format.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/ui/TextField.h"
#include "game/TouchPlayer.h"
#include "game/computer/CatalogueCells.h"
#include "game/computer/CataloguePanels.h"
#include "game/computer/LicensePanel.h"
#include "game/computer/PC.h"
#include "game/customers/OpenShopFixture.h"
#include "game/hud/InteractionButton.h"
#include "game/hud/LocalizationStringManager.h"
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

namespace game {
namespace {
using engine::Vec2;
using engine::Vec3;

class IntroductionTest : public testing::TouchPlayer<testing::OpenShopTest> {
 protected:
  void SetUp() override {
    fullStartUp = true;
    OpenShopTest::SetUp();
  }
  ControlsTutorial& intro() const { return ControlsTutorial::Instance(); }
  ObjectiveManager& chain() const { return *refs().objectiveManager; }
  static bool Shown(const engine::Ref<engine::Node>& node) { return node && node->ActiveInHierarchy(); }
  engine::Node& Named(engine::Node& under, const std::string& name) const {
    engine::Node* found = nullptr;
    under.Walk([&](engine::Node& n) {
      if (!found && n.Name() == name && n.ActiveInHierarchy()) found = &n;
    });
    if (!found) throw engine::KeyNotFoundError("nothing named " + name);
    return *found;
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
    steps.push_back(StepWords());
  }
  // The interaction button that shows these words.
  void TapAction(const engine::LocalizedString& words) {
    Frames(2);
    for (const auto& ref : refs().uiManager->interactionButtons)
      if (ref && ref->text->GetText() == words.Text()) return TapNode(ref->GetNode());
    std::string shown;
    for (const auto& ref : refs().uiManager->interactionButtons)
      if (ref) shown += "[" + ref->text->GetText() + "]";
    engine::Node* at = walker().pointingObject ? &walker().pointingObject->GetNode() : nullptr;
    FAIL() << "no button reads " << words.Text() << "; shown " << shown << " pointing at " << (at ? at->Name() : "-");
  }
  // A drag on the look panel that lasts `seconds`, slowly to the right.
  void Look(float seconds) {
    Vec2 at = Centre() + Vec2(200, 0);
    input().PointerDown(kLookFinger, at);
    for (float t = 0; t < seconds; t += testing::kFrame) {
      at.x += 1;
      input().PointerMove(kLookFinger, at);
      Frames(1);
    }
    input().PointerUp(kLookFinger, at);
    Frames(1);
  }
  // Scans what the customer laid out, takes the payment and settles it, as the till asks.
  void Serve() { Settle(NextCustomer()); }

  // From the loading screen through the language and the greeting to the store-name dialog.
  void UpToTheName() {
    EXPECT_TRUE(refs().loadingPanel->GetNode().ActiveSelf());
    Seconds(3.2f);
    EXPECT_TRUE(refs().loadingPanel->loaded);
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

  std::vector<std::string> steps;
};

TEST_F(IntroductionTest, ANewcomerIsLedFromTheLanguageToTheFirstSaleAndTheFirstOrder) {
  ASSERT_NO_FATAL_FAILURE(UpToTheName());
  ChangeStoreName& naming = *refs().changeStoreName;
  TapNode(naming.storeNameInput->GetNode());
  naming.storeNameInput->SetText("");
  input().Type("Thimble & Thread");
  Frames(2);
  TapNode(*naming.confirmNormal);
  Seconds(0.8f);
  EXPECT_EQ(refs().storeDatabase->storeName, "Thimble & Thread");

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

  ExpectStep(0);
  ItemBox& box = *SceneReferences::Get().player->GetWorld().FindFirst<ItemBox>();
  EXPECT_FALSE(box.destroyable) << "the starting box stays out of the bin";
  GoAndAim(box.GetTransform().Position(), 1.4f);
  ASSERT_EQ(walker().pointingObject.TryGet(), &box);
  Tap(Centre());

  ExpectStep(1);
  TapAction(LocalizationStringManager::Get().openString);
  ExpectStep(2);
  Container& shelf = *refs().storeDatabase->spawnedContainers.front();
  ItemArea& area = *shelf.itemAreas.front();
  GoAndAim(area.GetTransform().Position(), 1.5f);
  for (int i = 0; i < PickUpItemBoxTutorial::kStartingPackage && !box.itemList.empty(); ++i)
    TapAction(LocalizationStringManager::Get().placeString);
  EXPECT_TRUE(box.itemList.empty());

  ExpectStep(3);
  EXPECT_TRUE(box.destroyable);
  TrashBin& bin = *world->FindFirst<TrashBin>();
  GoAndAim(bin.GetTransform().Position() + Vec3(0, 0.5f, 0), 1.8f);
  TapAction(LocalizationStringManager::Get().throwString);

  ExpectStep(4);
  // Where the arrow points: the price tag of the first stocked area.
  ItemArea* stocked = nullptr;
  for (const auto& ref : shelf.itemAreas)
    if (!stocked && ref->itemData) stocked = ref.TryGet();
  ASSERT_NE(stocked, nullptr);
  GoAndAim(stocked->price->GetTransform().Position(), 1.5f);
  ASSERT_EQ(shelf.pointingArea.TryGet(), stocked);
  TapAction(LocalizationStringManager::Get().setPriceString);
  Seconds(0.5f);
  SetPrice& editor = *stocked->changePriceCam->GetComponentInChildren<SetPrice>(true);
  auto* sliderTip = editor.GetNode().GetComponentInChildren<SetPriceTutorial>();
  ASSERT_NE(sliderTip, nullptr) << "the first price editor teaches the slider";
  engine::Node& confirm = Named(editor.GetNode(), "confirm");
  TapNode(confirm);
  EXPECT_TRUE(editor.GetNode().ActiveInHierarchy()) << "only the slider is free under the tip";
  // From the floor price up to a little below the market price, so that customers buy.
  ASSERT_FLOAT_EQ(editor.slider->Value(), editor.minPrice);
  float share = (editor.itemData->marketPrice * 0.9f - editor.minPrice) / (editor.maxPrice - editor.minPrice);
  Vec2 from = ScreenPointOf(Named(editor.GetNode(), "handle"));
  Vec2 middle = ScreenPointOf(*editor.slider->GetNode().FindChild("groove"));
  Vec2 to = from + (middle - from) * 2.0f * share;
  input().PointerDown(0, from);
  Frames(1);
  for (int i = 1; i <= 10; ++i) {
    input().PointerMove(0, from + (to - from) * (static_cast<float>(i) / 10));
    Frames(1);
  }
  input().PointerUp(0, to);
  Frames(2);
  EXPECT_FALSE(editor.GetNode().GetComponentInChildren<SetPriceTutorial>()) << "one move ends the slider's tip";
  EXPECT_TRUE(engine::prefs::HasKey(content::kSliderTutorialKey));
  TapNode(confirm);

  ExpectStep(5, 3);
  engine::navigation::Get().BuildNow();
  GoAndAim(StoreBoard::Instance->GetTransform().Position(), 1.8f);
  Tap(Centre());
  EXPECT_TRUE(StoreBoard::Instance->isStoreOpen);

  ExpectStep(6);
  GoAndAim(counter().GetTransform().Position() + Vec3(0, 0.8f, 0), 1.6f);
  Tap(Centre(), 0.05f);
  ExpectStep(7);
  Serve();
  Serve();

  ExpectStep(8, 3);
  TapNode(counter().leave->GetNode());
  Seconds(0.8f);
  GoAndAim(refs().pC->canvasPC->GetTransform().Position(), 1.2f);
  Tap(Centre());
  Seconds(1.2f);

  ExpectStep(9);
  EXPECT_NE(steps.back().find("licence"), std::string::npos) << "the order step names the licence";
  EXPECT_LT(steps.back().find("licence"), steps.back().find("order")) << "and takes it first";
  engine::Node& screen = refs().pC->canvasPC->GetNode();
  TapNode(Named(screen, "tabManage"));
  Seconds(0.5f);
  TapNode(Named(screen, "subLicenses"));
  Seconds(0.5f);
  License& free = *world->FindFirst<LicensePanel>(true)->licenseList.front();
  TapNode(Named(free.GetNode(), "buy"));
  Seconds(0.5f);
  TapNode(Named(screen, "tabShop"));
  Seconds(0.5f);
  ProductCell* tee = nullptr;
  for (const engine::Ref<engine::Node>& node : world->FindFirst<ProductsPanel>(true)->products)
    if (auto* cell = node->GetComponent<ProductCell>(); !tee && cell->addBtn->ActiveSelf()) tee = cell;
  ASSERT_NE(tee, nullptr) << "the free licence unlocked a product";
  TapNode(*tee->addBtn);
  Seconds(0.3f);
  TapNode(Named(screen, "cart button"));
  Seconds(0.5f);
  TapNode(Named(Named(screen, "cart card"), "buy"));
  ExpectStep(ObjectiveManager::kDefaultLastTutorialIndex, 20);
  EXPECT_EQ(steps.size(), 11u);
}

// The cross keeps the default name, free to change later, and the introduction goes on.
TEST_F(IntroductionTest, ClosingTheNameDialogKeepsTheDefaultNameAndGoesOn) {
  ASSERT_NO_FATAL_FAILURE(UpToTheName());
  ChangeStoreName& naming = *refs().changeStoreName;
  TapNode(Named(naming.GetNode(), "close"));
  Seconds(0.8f);
  EXPECT_FALSE(naming.GetNode().ActiveInHierarchy());
  EXPECT_EQ(refs().storeDatabase->storeName, SaveManager::kDefaultStoreName);
  EXPECT_FALSE(refs().storeDatabase->storeNameChanged);
  ASSERT_TRUE(Shown(intro().lookTut));
  EXPECT_FALSE(InputManager::instance->disableInput) << "the dialog's input gate is lifted";
  Look(1.2f);
  EXPECT_TRUE(Shown(intro().moveTut));
}

}  // namespace
}  // namespace game
