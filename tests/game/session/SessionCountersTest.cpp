// The counters of days and sessions over several starts, and the rating that a
// start offers from the second session on.

#include "engine/core/Clock.h"
#include "game/GameFixture.h"
#include "game/hud/RateBox.h"
#include "game/hud/UIManager.h"
#include "game/objectives/ObjectiveManager.h"
#include "game/save/SaveManager.h"
#include "game/session/DaysAndSessionsCounter.h"
#include "game/store/SceneReferences.h"

namespace game {
namespace {

class SessionCountersTest : public testing::GameTest {
 public:
  // The calendar stands still, so that the starts of one test never straddle midnight.
  SessionCountersTest() {
    engine::clock::SetSource([] { return kNoon; });
  }
  ~SessionCountersTest() override { engine::clock::SetSource({}); }

 protected:
  static constexpr double kNoon = 1'767'268'800.0;  // 2026-01-01 12:00 UTC
  struct Counts {
    int days, sessions, todaySession;
    bool operator==(const Counts&) const = default;
  };
  static Counts Counted() {
    const DaysAndSessionsCounter& counter = *DaysAndSessionsCounter::instance;
    return {counter.days, counter.sessions, counter.todaySession};
  }
  static bool RatingShown() { return SceneReferences::Get().uiManager->rateBox->panel->GetNode().ActiveSelf(); }
  // Past the loading screen and the half second after it.
  void Settle() { Seconds(1); }
};

TEST_F(SessionCountersTest, StartsAreCountedPerDayAndTheSecondOneOffersARating) {
  Settle();
  EXPECT_EQ(Counted(), (Counts{1, 1, 1}));
  EXPECT_FALSE(RatingShown()) << "a first start offers no rating";

  // Past the tutorial, so that only the start itself can offer the rating.
  engine::prefs::SetInt(SaveManager::kObjectiveIndexKey, ObjectiveManager::kDefaultLastTutorialIndex + 1);
  Restart();
  Settle();
  EXPECT_EQ(Counted(), (Counts{1, 2, 2}));
  EXPECT_TRUE(RatingShown());

  engine::prefs::SetString(DaysAndSessionsCounter::kLastDayKey, "a day gone by");
  Restart();
  EXPECT_EQ(Counted(), (Counts{2, 3, 1})) << "a new day starts its own count";
}

}  // namespace
}  // namespace game
