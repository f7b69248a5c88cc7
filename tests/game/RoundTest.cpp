#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "game/TouchPlayer.h"
#include "game/hud/InteractionButton.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/NumpadKeyboard.h"
#include "game/hud/UIManager.h"
#include "game/inventory/InventoryFixture.h"
#include "game/inventory/Item.h"
#include "game/inventory/ItemArea.h"
#include "game/inventory/ItemBox.h"
#include "game/player/InputManager.h"
#include "game/player/Pickable.h"
#include "game/player/Player.h"
#include "game/pricing/SetPrice.h"
#include "game/props/StoreBoard.h"
#include "game/props/TrashBin.h"
#include "game/settings/SettingManager.h"
#include "game/store/ItemSO.h"
#include "game/store/SceneReferences.h"

namespace game {
namespace {
using engine::Vec2;
using engine::Vec3;

// A player's round through touches alone: walk with the joystick, look with drags,
// pick a carton up, throw it into the bin, open the shop at the door sign, switch
// the music off in the settings and set a price at a stocked shelf.
class RoundTest : public testing::TouchPlayer<testing::InventoryTest> {
 protected:
  // The HUD button with that label, or null.
  static engine::Node* ButtonLabelled(const engine::LocalizedString& label) {
    for (const auto& ref : UIManager::Instance().interactionButtons)
      if (ref->text->GetText() == label.Text()) return &ref->GetNode();
    return nullptr;
  }
  // A tap on the price slider's track at a share of its length.
  void TapSlider(const SetPrice& editor, float share) {
    auto& track = static_cast<engine::RectTransform&>(editor.slider->GetTransform());
    Vec2 centre = ScreenPointOf(track.GetNode());
    float half = (track.Size().x / 2 - 30) * engine::Canvas::RootOf(track.GetNode())->ScaleFactor();
    Tap({centre.x - half + 2 * half * share, centre.y});
  }
  // Taps a number into the keypad, key by key, and its OK.
  void TapKeypad(const std::string& number) {
    engine::Node& pad = UIManager::Instance().numpadKeyboard->GetNode();
    for (char digit : number) TapNode(*pad.FindChild("keys")->FindChild(std::string(1, digit)));
    TapNode(*pad.FindChild("ok"));
  }
  // Walks up to the door sign and taps it.
  void FlipTheDoorSign() {
    StoreBoard& sign = *StoreBoard::Instance;
    Approach(sign.GetTransform().Position(), 1.8f);
    TurnTowards(sign.GetTransform().Position());
    ASSERT_EQ(player().pointingObject.TryGet(), &sign);
    Tap(Centre());
  }
  // Opens the settings panel, taps a switch of it and closes it again.
  void FlipInTheSettings(const engine::Switch& option) {
    SettingManager& settings = *SceneReferences::Get().settingManager;
    TapNode(*UIManager::Instance().overlay->GetNode().FindChild("settings button"));
    Seconds(0.6f);
    TapNode(option.GetNode());
    TapNode(*settings.GetNode().FindChild("buttons")->FindChild("close"));
    Seconds(0.6f);
    EXPECT_FALSE(settings.GetNode().ActiveSelf());
  }
  Pickable& Carton(Vec3 at) {
    engine::Node& node = engine::Node::Create("carton");
    node.SetLayer(engine::layers::NameToLayer("Pickable"));
    node.GetTransform().SetPosition(at);
    node.AddComponent<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize(Vec3(0.3f)); });
    node.AddComponent<engine::Rigidbody>();
    return node.AddComponent<Pickable>();
  }
};

TEST_F(RoundTest, APlayerWalksLooksCarriesThrowsAwayOpensTheShopMutesTheMusicAndSetsAPrice) {
  // A wall shelf in the hall with a few tees on its first area.
  engine::Node& shelf =
      engine::assets::Find<ItemSO>("OakWallShelf")->Spawn1({-3, 0, -3.6f}, engine::EulerToQuat({0, 180, 0}));
  Frames(2);
  std::vector<ItemArea*> areas;
  shelf.GetComponentsInChildren<ItemArea>(areas);
  ItemArea* area = areas.front();
  engine::Node& delivered =
      engine::assets::Find<ItemSO>("CloudcottonTee")->Spawn({-3, 0.3f, -1.5f}, engine::QuatIdentity());
  Frames(1);
  ItemBox& box = *delivered.GetComponent<ItemBox>();
  for (int i = 0; i < 3; ++i) {
    Item& item = *box.itemList.back();
    box.itemList.pop_back();
    ASSERT_TRUE(area->DisplayItem(item));
  }
  engine::Destroy(delivered);

  TrashBin& bin = *world->FindFirst<TrashBin>();
  Vec3 binAt = bin.GetTransform().Position();
  Pickable& carton = Carton(binAt + Vec3(-2.2f, 0.15f, -0.6f));
  engine::Ref<Pickable> cartonRef(carton);
  Frames(30);

  // Over to the carton, which lies between the player and the bin.
  Vec3 start = player().GetTransform().Position();
  Approach(carton.GetTransform().Position(), 1.6f);
  EXPECT_GT(glm::length(player().GetTransform().Position() - start), 1) << "the joystick walked the player";
  TurnTowards(carton.GetTransform().Position());
  ASSERT_EQ(player().pointingObject.TryGet(), &carton);
  Tap(Centre());
  ASSERT_EQ(player().pickupObject.TryGet(), &carton);

  Approach(binAt, 1.8f);
  TurnTowards(binAt + Vec3(0, 0.5f, 0));
  ASSERT_EQ(carton.trashBin.TryGet(), &bin) << "close enough to aim at the bin";
  TapNode(player().throwBtn->GetNode());
  Seconds(1);
  EXPECT_FALSE(cartonRef);

  FlipTheDoorSign();
  ASSERT_TRUE(StoreBoard::Instance->isStoreOpen);
  SettingManager& settings = *SceneReferences::Get().settingManager;
  FlipInTheSettings(*settings.musicSwitch);
  EXPECT_FALSE(settings.music());

  // At the stocked shelf: price mode, a step up, and the price is set.
  Approach(area->GetTransform().Position(), 1.7f);
  TurnTowards(area->GetTransform().Position());
  engine::Node* setPrice = nullptr;
  for (const auto& ref : UIManager::Instance().interactionButtons)
    if (ref->text->GetText() == LocalizationStringManager::Get().setPriceString.Text()) setPrice = &ref->GetNode();
  ASSERT_NE(setPrice, nullptr);
  TapNode(*setPrice);
  Frames(2);
  SetPrice& editor = *area->changePriceCam->GetComponentInChildren<SetPrice>(true);
  float before = editor.currentPrice;

  TapNode(*editor.GetNode().FindChild("panel")->FindChild("+1.0"));
  TapNode(*editor.GetNode().FindChild("panel")->FindChild("confirm"));
  EXPECT_FLOAT_EQ(area->itemData->price, before + 1);
  EXPECT_TRUE(area->itemData->userSetPriced);
}

// The whole round in the shop as the first session sets it up, through touches alone.
TEST_F(RoundTest, ABoxIsStockedPricedAndBinnedAShelfMovedACabinetOpenedTheShopOpenedAndTheSettingsChanged) {
  SpawnStartingProps();
  Container& cabinet = Furniture("GlassCabinet", {-3.4f, 0, -0.9f}, 0);
  auto& doors = dynamic_cast<DoorContainer&>(cabinet);
  ItemSO& tee = Product("CloudcottonTee");
  const LocalizationStringManager& texts = LocalizationStringManager::Get();

  // The box: picked up and opened.
  Vec3 boxAt = box->GetTransform().Position();
  Approach(boxAt, 1.3f);
  TurnTowards(boxAt);
  ASSERT_EQ(player().pointingObject.TryGet(), box);
  Tap(Centre());
  ASSERT_EQ(player().pickupObject.TryGet(), box);
  Frames(2);
  TapButton(box->openBtn);
  ASSERT_TRUE(box->isOpened);
  Seconds(0.5f);

  // The cabinet opens for the box, and refuses a tee with its notice.
  Vec3 glassAt = cabinet.itemAreas[1]->GetTransform().TransformPoint({0, 0.1f, 0});
  Approach(glassAt, 1.2f);
  TurnTowards(glassAt);
  ItemArea* aimed = box->pointingArea.TryGet();
  ASSERT_TRUE(aimed && aimed->GetComponentInParent<Container>() == &cabinet);
  EXPECT_TRUE(doors.doorOpened) << "a box aimed at a cabinet's shelf opens its doors";
  TapButton(box->placeItemBtn);
  EXPECT_NE(Notice().find(Message("canOnlyDisplayIn").substr(0, 8)), std::string::npos) << Notice();
  EXPECT_TRUE(aimed->itemList.empty());
  EXPECT_EQ(box->itemList.size(), 12u);

  // Stocked unit by unit onto the middle shelf, and two taken back.
  ItemArea& area = *shelf->itemAreas[1];
  Vec3 areaAt = area.GetTransform().TransformPoint({0, 0.1f, 0});
  Approach(areaAt, 1.3f);
  TurnTowards(areaAt);
  ASSERT_EQ(box->pointingArea.TryGet(), &area);
  for (int placed = 1; placed <= 12; ++placed) {
    TapButton(box->placeItemBtn);
    ASSERT_EQ(static_cast<int>(area.itemList.size()), placed);
    Seconds(0.2f);
  }
  Frames(2);
  TapButton(box->takeItemBtn);
  Seconds(0.2f);
  TapButton(box->takeItemBtn);
  EXPECT_EQ(area.itemList.size(), 10u);
  EXPECT_EQ(box->itemList.size(), 2u);
  EXPECT_EQ(store().displayedItems.size(), 10u);

  // Into the bin.
  TrashBin& bin = *world->FindFirst<TrashBin>();
  Vec3 lid = bin.GetTransform().Position() + Vec3(0, 0.6f, 0);
  // From the room's side: a throw is refused with a wall close on the left, and the bin stands by one.
  Approach(lid - Vec3(0, 0, 1.3f), 0.3f);
  TurnTowards(lid);
  ASSERT_EQ(box->trashBin.TryGet(), &bin);
  engine::Ref<ItemBox> thrown(box);
  TapButton(player().throwBtn);
  Seconds(1.5f);
  EXPECT_FALSE(thrown);

  // A price: the slider, a step, the keypad, then confirmed.
  Approach(area.GetTransform().Position(), 1.7f);
  TurnTowards(area.GetTransform().Position());
  engine::Node* setPrice = ButtonLabelled(texts.setPriceString);
  ASSERT_NE(setPrice, nullptr);
  TapNode(*setPrice);
  Frames(2);
  SetPrice& editor = *area.changePriceCam->GetComponentInChildren<SetPrice>(true);
  engine::Node& panel = *editor.GetNode().FindChild("panel");
  TapSlider(editor, 0.5f);
  float slid = editor.currentPrice;
  EXPECT_GT(slid, editor.minPrice);
  TapNode(*panel.FindChild("+1.0"));
  EXPECT_FLOAT_EQ(editor.currentPrice, slid + 1);
  TapNode(*panel.FindChild("price"));
  Seconds(0.6f);
  TapKeypad("7.5");
  EXPECT_FLOAT_EQ(editor.currentPrice, engine::mathf::Clamp(7.5f, editor.minPrice, editor.maxPrice));
  float typed = editor.currentPrice;
  TapNode(*panel.FindChild("confirm"));
  EXPECT_FLOAT_EQ(tee.price, typed);
  EXPECT_TRUE(tee.userSetPriced);
  Seconds(0.6f);

  // The shelf: carried, turned a quarter and put down on the open floor; its goods return to sale.
  Vec3 middle = shelf->GetTransform().Position() + Vec3(0, 1.0f, 0);
  TurnTowards(middle);
  ASSERT_EQ(player().pointingObject.TryGet(), shelf);
  Tap(Centre());
  ASSERT_EQ(player().pickupObject.TryGet(), shelf);
  EXPECT_TRUE(store().displayedItems.empty());
  Seconds(0.1f);
  TapButton(shelf->rotateBtn);
  EXPECT_EQ(shelf->rotation, 270);
  Vec3 spot{-4.6f, 0, 1.0f};
  Approach(spot, 2.0f);
  TurnTowards(spot);
  Seconds(0.5f);
  ASSERT_TRUE(shelf->canPlace);
  TapButton(shelf->placeBtn);
  EXPECT_FALSE(player().pickupObject);
  Seconds(1.2f);
  EXPECT_EQ(store().displayedItems.size(), 10u);

  // The cabinet by hand: opened and shut.
  Vec3 cabinetAt = cabinet.GetTransform().Position() + Vec3(0, 1.0f, 0);
  Approach(cabinetAt + cabinet.GetTransform().Forward() * 1.5f, 0.3f);
  TurnTowards(cabinetAt);
  ASSERT_EQ(player().pointingObject.TryGet(), &cabinet);
  EXPECT_FALSE(doors.doorOpened) << "the doors shut when the box turned away";
  TapButton(doors.open);
  EXPECT_TRUE(doors.doorOpened);
  Seconds(0.6f);
  TapButton(doors.close);
  EXPECT_FALSE(doors.doorOpened);

  // The door sign, and the sound effects switched off in the settings.
  FlipTheDoorSign();
  EXPECT_TRUE(StoreBoard::Instance->isStoreOpen);
  SettingManager& settings = *SceneReferences::Get().settingManager;
  FlipInTheSettings(*settings.sfxSwitch);
  EXPECT_FALSE(settings.sfx());
}

}  // namespace
}  // namespace game
