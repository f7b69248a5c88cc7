#include <algorithm>

#include "game/GameFixture.h"
#include "game/customers/CustomerFSM.h"
#include "game/customers/GameManager.h"
#include "game/day/DayNightCycleVipPro.h"
#include "game/sound/AudioManager.h"
#include "game/sound/BackgroundMusicSelector.h"
#include "game/store/SceneReferences.h"

namespace game {
namespace {

class MusicTest : public testing::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    std::vector<BackgroundMusicSelector*> found;
    world->FindAll(found);
    ASSERT_EQ(found.size(), 1u);
    music_ = found.front();
    // A closed shop keeps the hour where the test puts it.
    SceneReferences::Get().gameManager->autoSpawn = false;
  }
  engine::AudioSource& source() const { return *music_->audioSource; }
  void SetHour(float hour) {
    DayNightCycleVipPro::Instance().hour = hour;
    Frames(2);
  }
  void EndTrack() { source().SetTime(source().Clip()->Length() - 0.02f); }
  static bool Among(const engine::AudioClip* clip, const std::vector<engine::Ref<engine::AudioClip>>& tracks) {
    return std::ranges::any_of(tracks, [&](const auto& t) { return t.TryGet() == clip; });
  }
  // How often the clip changed over `seconds`.
  int ClipChanges(float seconds) {
    int changes = 0;
    const engine::AudioClip* last = source().Clip().TryGet();
    for (float t = 0; t < seconds; t += testing::kFrame) {
      Frames(1);
      if (source().Clip().TryGet() != last) ++changes;
      last = source().Clip().TryGet();
    }
    return changes;
  }
  BackgroundMusicSelector* music_ = nullptr;
};

// An ended track is followed at once by one other track of its kind, faded in to the set volume.
TEST_F(MusicTest, AnEndedDayTrackGivesWayToOneNewDayTrackAtOnce) {
  SetHour(14);
  ASSERT_TRUE(source().IsPlaying());
  EndTrack();
  EXPECT_EQ(ClipChanges(0.5f), 1);
  EXPECT_TRUE(source().IsPlaying()) << "an ended track needs no fade-out";
  EXPECT_TRUE(Among(source().Clip().TryGet(), music_->dayTracks));
  EXPECT_EQ(ClipChanges(2), 0) << "one change at a time";
  EXPECT_FLOAT_EQ(source().Volume(), music_->volume);
}

TEST_F(MusicTest, NightFadesTheDayTrackOutForANightTrackAndMutedMusicStaysSilent) {
  // A customer still inside keeps the night's report, and the pause it brings, away.
  GameManager& customers = *SceneReferences::Get().gameManager;
  CustomerFSM& late = world->Instantiate(*customers.npcPrefab.front(), {0, 0, 0}, engine::QuatIdentity());
  late.GetNode().SetActive(false);
  customers.customers.emplace_back(late);
  SetHour(22);
  EXPECT_TRUE(music_->isPlayingNightTrack);
  Seconds(1);
  EXPECT_LT(source().Volume(), music_->volume) << "the day track fades out";
  for (float t = 0; t < 30 && !Among(source().Clip().TryGet(), music_->nightTracks); t += testing::kFrame) Frames(1);
  ASSERT_TRUE(Among(source().Clip().TryGet(), music_->nightTracks));
  EXPECT_TRUE(source().IsPlaying());

  AudioManager::Find()->SetMuteMusic(true);
  EndTrack();
  EXPECT_EQ(ClipChanges(2), 0);
  EXPECT_FALSE(source().IsPlaying());
}

}  // namespace
}  // namespace game
