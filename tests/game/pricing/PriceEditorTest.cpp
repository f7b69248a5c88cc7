/*
 * Plays the price editor as a player would, with taps and typed digits in a running shop, and
 * compares the editor's price, the product's stored price and the shelf label. Set-up stocks a
 * shelf area and aims the camera at it, since the tests reach the editor through the HUD button
 * which that area offers. Slider, steps and keypad change the editor's currentPrice; confirming
 * carries it into the product, while leaving by the return button does not.
 */
#include <gtest/gtest.h>

#include "content/Theme.h"
#include "engine/core/Format.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Canvas.h"
#include "game/GameFixture.h"
#include "game/hud/InteractionButton.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/LocalizedText.h"
#include "game/hud/NumpadKeyboard.h"
#include "game/hud/UIManager.h"
#include "game/inventory/Container.h"
#include "game/inventory/Item.h"
#include "game/inventory/ItemArea.h"
#include "game/inventory/ItemBox.h"
#include "game/player/CameraController.h"
#include "game/player/InputManager.h"
#include "game/player/Player.h"
#include "game/pricing/SetPrice.h"
#include "game/store/ItemSO.h"
#include "game/store/SceneReferences.h"

namespace game {
namespace {
using engine::Vec2;
using engine::Vec3;

// A wall shelf stands in the hall with three tees on its first area; the player faces it.
class PriceEditorTest : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Player& player = *SceneReferences::Get().player;
    player.GetTransform().SetPosition({-4, 0, 0});
    product = engine::assets::Find<ItemSO>("CloudcottonTee");
    engine::Node& shelf =
        engine::assets::Find<ItemSO>("OakWallShelf")->Spawn1({-4, 0, 1.6f}, engine::EulerToQuat({0, 180, 0}));
    Frames(2);
    std::vector<ItemArea*> areas;
    shelf.GetComponentsInChildren<ItemArea>(areas);
    area = areas.front();
    ItemBox& box = *product->Spawn({-3, 0.3f, 0}, engine::QuatIdentity()).GetComponent<ItemBox>();
    Frames(1);
    // Each item is taken off the box's list before the area receives it, so the box no longer
    // counts it. These three are the 3 at the start of the price labels checked below.
    for (int i = 0; i < 3; ++i) {
      Item& item = *box.itemList.back();
      box.itemList.pop_back();
      ASSERT_TRUE(area->DisplayItem(item));
    }
    Seconds(1);
    Aim(area->GetTransform().Position());
  }
  // Yaw 0 looks along +z and a negative pitch looks up: a target 1 up and 1 ahead gives yaw 0 and
  // pitch -45. Just the target angles are written here, and the frames that follow let the camera
  // turn to them.
  void Aim(Vec3 target) {
    engine::Transform& eye = SceneReferences::Get().mainCam->GetTransform();
    Vec3 d = target - eye.Position();
    auto& look = *SceneReferences::Get().player->GetComponent<CameraController>();
    look._targetYaw = std::atan2(d.x, d.z) * engine::kRad2Deg;
    look._targetPitch = -std::atan2(d.y, std::hypot(d.x, d.z)) * engine::kRad2Deg;
    Frames(3);
  }
  // The HUD button with that label, or null.
  engine::Node* Button(const engine::LocalizedString& label) const {
    // Buttons are matched by the text they show, so a label finds its button in whichever language
    // is selected.
    for (const auto& ref : UIManager::Instance().interactionButtons)
      if (ref->text->GetText() == label.Text()) return &ref->GetNode();
    return nullptr;
  }
  LocalizationStringManager& messages() const { return LocalizationStringManager::Get(); }
  SetPrice& editor() const { return *area->changePriceCam->GetComponentInChildren<SetPrice>(true); }
  // The name must be that of a node directly reachable from the panel, such as "+1.0", "price" or
  // "confirm".
  engine::Node& Part(const char* name) const { return *editor().GetNode().FindChild("panel")->FindChild(name); }
  void EnterPriceMode() {
    engine::Node* setPrice = Button(messages().setPriceString);
    ASSERT_NE(setPrice, nullptr) << "a stocked area offers its set-price button";
    TapNode(*setPrice);
    Frames(2);
    ASSERT_TRUE(editor().IsActiveAndEnabled());
  }
  // A tap on the slider's track at a share of its length.
  void TapSlider(float share) {
    auto& track = static_cast<engine::RectTransform&>(editor().slider->GetTransform());
    Vec2 centre = ScreenPointOf(track.GetNode());
    // Half of the usable track in screen pixels: a track 460 wide at scale 2 gives (230 - 30) * 2
    // = 400, so a share of 0.25 lands 200 left of the centre and 0.5 on it.
    float half = (track.Size().x / 2 - 30) * engine::Canvas::RootOf(track.GetNode())->ScaleFactor();
    Tap({centre.x - half + 2 * half * share, centre.y});
  }

  ItemSO* product = nullptr;
  ItemArea* area = nullptr;
};

TEST_F(PriceEditorTest, TheSliderTheStepsAndTheKeypadSetAPriceWithinItsBoundsAndConfirmStoresIt) {
  EnterPriceMode();
  SetPrice& price = editor();
  EXPECT_TRUE(InputManager::instance->disableInput) << "price mode closes the gate";
  // The floor follows the package price and the ceiling the market price: 10 and 12 would allow 8
  // to 30.
  EXPECT_FLOAT_EQ(price.minPrice, product->packagePrice * 0.8f);
  EXPECT_FLOAT_EQ(price.maxPrice, product->marketPrice * 2.5f);
  int moves = 0;
  price.sliderChange.Add(engine::Callback<>::Function(nullptr, [&] { ++moves; }));

  TapSlider(0.5f);
  EXPECT_EQ(moves, 1);
  EXPECT_FLOAT_EQ(price.currentPrice, engine::mathf::RoundHalfEven(price.currentPrice, 2)) << "a move is rounded";
  // Kept as the base for the two steps: from 8.25 they would lead to 9.35.
  float moved = price.currentPrice;

  TapNode(Part("+1.0"));
  TapNode(Part("+0.1"));
  EXPECT_FLOAT_EQ(price.currentPrice, moved + 1 + 0.1f) << "steps add without rounding";
  EXPECT_EQ(moves, 1) << "a step is the editor's own write";
  TapSlider(0.25f);
  EXPECT_EQ(moves, 2) << "and does not swallow the next move";

  TapNode(Part("price"));
  NumpadKeyboard& keypad = *UIManager::Instance().numpadKeyboard;
  ASSERT_TRUE(keypad.GetNode().ActiveSelf());
  Seconds(0.6f);
  input().Type("50");
  Frames(1);
  TapNode(*keypad.GetNode().FindChild("ok"));
  // This holds while marketPrice * 2.5 is at most 50, so for a market price up to 20; a dearer
  // product would need a larger number typed.
  EXPECT_FLOAT_EQ(price.currentPrice, price.maxPrice) << "typing 50 gives the ceiling";
  EXPECT_EQ(editor().txtPricepopup->GetText(), engine::format::Money(price.maxPrice));
  // A step at the ceiling leaves the slider where it is; the next move still counts.
  int before = moves;
  TapNode(Part("+1.0"));
  EXPECT_FLOAT_EQ(price.currentPrice, price.maxPrice);
  TapSlider(0.9f);
  EXPECT_EQ(moves, before + 1);
  // The slider tap took the price off the ceiling, so 50 is typed again to make maxPrice the value
  // that confirming stores.
  TapNode(Part("price"));
  Seconds(0.6f);
  input().Type("50");
  Frames(1);
  TapNode(*keypad.GetNode().FindChild("ok"));

  TapNode(Part("confirm"));
  EXPECT_FLOAT_EQ(product->price, price.maxPrice);
  EXPECT_TRUE(product->userSetPriced);
  EXPECT_FALSE(InputManager::instance->disableInput) << "confirming ends price mode";
  EXPECT_FALSE(keypad.GetNode().ActiveSelf());
  // A price set by the user is shown in the same colour as the count, whereas the next test
  // expects white dashes for one not set.
  EXPECT_EQ(area->price->GetText(), "<#007BFF>3 <#FF9B04>| <#007BFF>" + engine::format::Money(price.maxPrice));
}

TEST_F(PriceEditorTest, TypingRoundsHalfToEvenAndLeavingWithoutConfirmingKeepsTheOldPrice) {
  float before = product->price;
  EnterPriceMode();
  int moves = 0;
  editor().sliderChange.Add(engine::Callback<>::Function(nullptr, [&] { ++moves; }));
  // Read anew at each call, because the ink changes with the price.
  auto profitInk = [&] { return editor().profit->GetComponent<engine::Text>()->GetColor(); };
  // 12.125 is exact in binary, a true tie between 12.12 and 12.13, so this tells half-to-even from
  // half-up, which would give 12.13.
  editor().InputPrice(12.125f);
  EXPECT_FLOAT_EQ(editor().currentPrice, 12.12f);
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(profitInk(), content::theme::kTeal) << "a gain";
  // The floor is 0.8 of packagePrice and so lies below cost: a package price of 10 puts it at 8.
  editor().InputPrice(1);
  EXPECT_FLOAT_EQ(editor().currentPrice, editor().minPrice) << "typing 1 gives the floor";
  EXPECT_EQ(profitInk(), content::theme::kCoral) << "below cost, a loss";

  TapNode(*Button(messages().returnString));
  EXPECT_FLOAT_EQ(product->price, before);
  EXPECT_FALSE(product->userSetPriced);
  EXPECT_EQ(area->price->GetText(), "<#007BFF>3 <#FFFFFF>| <#FFFFFF>--.--");
  EXPECT_EQ(area->price->GetColor(), engine::Color::Black());

  // Opening again is the editor's own doing too: no move is counted.
  Seconds(0.6f);
  Aim(area->GetTransform().Position());
  EnterPriceMode();
  // The two moves are the two InputPrice calls above. The listener is still attached, so a slider
  // event raised by reopening would make it 3.
  EXPECT_EQ(moves, 2);
}

// The editor's panel and the HUD's return button beside it keep clear of each other from 4:3 to 21:9,
// in every language.
TEST_F(PriceEditorTest, ThePanelAndTheReturnButtonKeepClearOfEachOther) {
  EnterPriceMode();
  // Corners 0 and 2 lie opposite each other and serve as the low and high ends of the rectangle.
  auto pixels = [](const engine::Node& node) {
    auto corners = static_cast<const engine::RectTransform&>(node.GetTransform()).WorldCorners();
    return std::pair{Vec2{corners[0].x, corners[0].y}, Vec2{corners[2].x, corners[2].y}};
  };
  for (Vec2 screen : {Vec2{1024, 768}, Vec2{1280, 720}, Vec2{2560, 1080}})
    for (const engine::Locale& locale : engine::localization::Locales()) {
      SCOPED_TRACE(locale.code + " at " + std::to_string(static_cast<int>(screen.x)) + "x" +
                   std::to_string(static_cast<int>(screen.y)));
      ASSERT_TRUE(engine::localization::Select(locale.code));
      input().SetScreenSize(screen);
      Seconds(0.6f);  // the button has popped in to its full size
      // Looked up afresh in each round, because the language just selected changes the text by
      // which the button is found.
      engine::Node* back = Button(messages().returnString);
      ASSERT_NE(back, nullptr);
      auto [panelMin, panelMax] = pixels(*editor().GetNode().FindChild("panel"));
      auto [backMin, backMax] = pixels(*back);
      // Two rectangles are apart when one ends before the other begins on at least one axis; edges
      // that just touch, such as 900 and 900, count as clear.
      EXPECT_TRUE(panelMax.x <= backMin.x || backMax.x <= panelMin.x || panelMax.y <= backMin.y ||
                  backMax.y <= panelMin.y)
          << "panel " << panelMin.x << "," << panelMin.y << " " << panelMax.x << "," << panelMax.y << "; button "
          << backMin.x << "," << backMin.y << " " << backMax.x << "," << backMax.y;
      // Being apart is not enough: a panel or button pushed over the right edge of the screen
      // could still pass the check above.
      EXPECT_LE(panelMax.x, screen.x);
      EXPECT_LE(backMax.x, screen.x);
    }
}

}  // namespace
}  // namespace game
