/*
 * Runs the gift box spawner in stepped game time and checks what becomes of a box that is ignored,
 * shown or picked. Box() follows the spawner's own reference, so it turns null once the spawner
 * lets go, even while the box still exists. The tests therefore keep engine::Ref handles of their
 * own to tell a destroyed box from a released one.
 */
#include <cmath>

#include "game/ads/AdsManager.h"
#include "game/gifts/GiftsFixture.h"
#include "game/gifts/RewardedItemBoxSpawner.h"
#include "game/save/SaveManager.h"
#include "game/store/SceneReferences.h"

namespace game::testing {
namespace {

class GiftBoxTest : public GiftsTest {
 protected:
  RewardedItemBoxSpawner& Spawner() const { return *world->FindFirst<RewardedItemBoxSpawner>(); }
  ItemBox* Box() const { return Spawner().spawnedGiftBox.TryGet(); }
  // Game time in steps of a tenth of a second.
  void GameSeconds(float seconds) { Frames(static_cast<int>(seconds * 10 + 0.5f), 0.1f); }
  size_t SavedBoxes() const { return SceneReferences::Get().saveManager->SaveItemBoxes().size(); }
};

TEST_F(GiftBoxTest, ABoxNobodyPicksGoesAfterItsStayAndTheNextComesAnIntervalLater) {
  EXPECT_EQ(Spawner().spawnInterval, 60) << "the defaults, read before the remote settings are final";
  EXPECT_EQ(Spawner().stayTime, 90);
  GameSeconds(59);
  EXPECT_EQ(Box(), nullptr);
  // 60.5 s in all, half a second past the interval, so the sum of many 0.1 s steps need not land
  // exactly on 60.
  GameSeconds(1.5f);
  ItemBox* box = Box();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetTransform().Position().x, Spawner().spawnPoint->Position().x);
  EXPECT_FALSE(box->canSave);
  // About 0.5 s of the 90 s stay has run; the 89.5 s left show without their fraction.
  EXPECT_EQ(Spawner().timerText->GetText(), "01:29");
  engine::Ref<ItemBox> first(box);
  GameSeconds(90);
  EXPECT_FALSE(first) << "gone after 90 s";
  EXPECT_EQ(Box(), nullptr);
  // The next interval counts from the box's departure at about 150 s, so at 209.5 s it is still
  // running.
  GameSeconds(59);
  EXPECT_EQ(Box(), nullptr);
  GameSeconds(1.5f);
  EXPECT_NE(Box(), nullptr);
}

TEST_F(GiftBoxTest, TheBoxAppearsWithABurstThatGoesAndAnArrowTurningAboveIt) {
  GameSeconds(60.5f);
  ItemBox* box = Box();
  ASSERT_NE(box, nullptr);
  engine::Node* burst = nullptr;
  engine::Node* arrow = nullptr;
  engine::Transform& root = box->GetTransform();
  for (int i = 0; i < root.ChildCount(); ++i)
    if (engine::Node* effect = &root.Child(i)->GetNode(); effect->FindChild("burst")) {
      burst = effect->FindChild("burst");
      arrow = effect->FindChild("arrow");
    }
  ASSERT_TRUE(burst && arrow);
  EXPECT_TRUE(burst->ActiveInHierarchy());
  float yaw = arrow->GetTransform().EulerAngles().y;
  Frames(5, 0.1f);
  // Adding 360 before fmod keeps a turn past 360 positive: from 350 to 40 gives 40 - 350 + 360 =
  // 50, which is 0.5 s at 100 degrees a second.
  EXPECT_NEAR(std::fmod(arrow->GetTransform().EulerAngles().y - yaw + 360, 360), 50, 0.5f) << "100 degrees a second";
  Frames(5, 0.1f);
  EXPECT_FALSE(burst->ActiveSelf()) << "the burst's node goes after its delay";
  EXPECT_TRUE(arrow->ActiveInHierarchy());
}

TEST_F(GiftBoxTest, APickedBoxIsKeptOnlyAfterTheAd) {
  ASSERT_TRUE(WaitFor([&] { return AdsManager::IsRewardedAdsReady(); }));
  GameSeconds(61);
  ItemBox* box = Box();
  ASSERT_NE(box, nullptr);
  size_t saved = SavedBoxes();
  engine::Ref<ItemBox> picked(box);
  engine::Ref<engine::Node> effect(*box->GetComponent<RewardedItemBoxAddOn>()->particle);
  engine::Ref<engine::Text> countdown(Spawner().timerText);
  ASSERT_TRUE(countdown);
  box->boxPicked(*box);  // the ad is closed before its end
  Frames(3);
  // The cast holds because the fixture's BeforeStart installed a LocalMediation as the port.
  auto& mediation = static_cast<services::local::LocalMediation&>(services::Get<services::MediationPort>());
  ASSERT_TRUE(mediation.Card());
  mediation.Card()->Close();
  Seconds(1);
  EXPECT_EQ(Box(), nullptr) << "the spawner lets a picked box go";
  EXPECT_FALSE(picked->canSave);
  EXPECT_EQ(SavedBoxes(), saved) << "not in the save without the reward";
  ASSERT_TRUE(WaitFor([&] { return AdsManager::IsRewardedAdsReady(); }));
  picked->boxPicked(*picked);  // the next pick asks again
  // Long enough for the fixture's one-second rewarded video to end by itself and pay out.
  Seconds(2);
  EXPECT_TRUE(picked->canSave);
  EXPECT_EQ(SavedBoxes(), saved + 1);
  EXPECT_FALSE(effect) << "the sparkles go with the reward";
  EXPECT_FALSE(countdown) << "and so does the countdown plate, rather than showing its last time";
  EXPECT_EQ(picked->GetComponent<RewardedItemBoxAddOn>(), nullptr);
}

}  // namespace
}  // namespace game::testing
