/*
 * Checks the simple transition, the routine that plays it and the entries that choose a transition
 * by partner. Most tests call Setup on one shared target, which puts it in the starting state,
 * then either set the time by hand or let a routine advance it with the frames, and read place,
 * scale and alpha back from the target. Because the target and its canvas group are reused within
 * a test, a value must be read before the next Setup overwrites it.
 */
#include "orvane/screens/ScreenFixture.h"
#include "orvane/screens/ScreenRoutines.h"
#include "orvane/screens/TransitionEntries.h"
#include "orvane/screens/TransitionRoutine.h"

namespace Orvane::UI::testing {
namespace {

class TransitionTest : public ScreenFixture {
 protected:
  // The group is added to the target's node, so target has to be declared and initialised before
  // it. The size matters to the tests: an alignment moves the target by its own width, here 1080.
  TransitionTest()
      : target(static_cast<engine::RectTransform&>(
            engine::Node::Create<engine::RectTransform>("target", &world.ActiveScene().Roots()[0]->GetTransform())
                .GetTransform())),
        group(target.GetNode().AddComponent<engine::CanvasGroup>()) {
    target.SetSizeDelta({1080, 600});
  }
  std::shared_ptr<SimpleUITransitionAnimationSO> Simple(const SimpleTransitionParams& params, float delay = 0) {
    auto made = SimpleUITransitionAnimationSO::CreateInstance(params);
    made->delay = delay;
    return made;
  }
  // Creates the asset in the store, as entries refer to assets by pointer, whereas Simple makes a
  // loose instance.
  SimpleUITransitionAnimationSO& Asset(const std::string& name, float duration) {
    auto& asset = engine::assets::Store().Create<SimpleUITransitionAnimationSO>(name);
    asset.duration = duration;
    return asset;
  }

  engine::RectTransform& target;
  engine::CanvasGroup& group;
};

TEST_F(TransitionTest, ASimpleTransitionEasesPlaceScaleAndAlphaAfterItsDelay) {
  auto move = Simple({.duration = 0.5f,
                      .easeType = engine::Ease::Linear,
                      .beforeAlignment = Alignment::Right,
                      .beforeScale = engine::Vec3(0.5f),
                      .beforeAlpha = 0},
                     0.2f);
  move->Setup(target);
  // The delay counts as part of the duration: 0.2 + 0.5.
  EXPECT_FLOAT_EQ(move->Duration(), 0.7f);
  EXPECT_EQ(target.AnchoredPosition(), engine::Vec2(1080, 0)) << "Right is one width off centre";
  struct Sample {
    float time, progress;
  };
  // Progress is (time - 0.2) / 0.5, held between 0 and 1. At 0.45 it is 0.5, so x is 540, the
  // scale 0.75 and the alpha 0.5; 0.1 is still within the delay and 2 is far past the end.
  for (Sample s : {Sample{0.1f, 0}, Sample{0.45f, 0.5f}, Sample{0.7f, 1}, Sample{2, 1}}) {
    move->SetTime(s.time);
    EXPECT_NEAR(target.AnchoredPosition().x, 1080 * (1 - s.progress), 1e-3f) << s.time;
    EXPECT_NEAR(target.LocalScale().x, 0.5f + 0.5f * s.progress, 1e-5f) << s.time;
    EXPECT_NEAR(group.Alpha(), s.progress, 1e-5f) << s.time;
  }
  // No duration is given, so Setup alone must leave the target in its final state; SetTime is not
  // called.
  auto jump = Simple({.beforeAlpha = 0});
  jump->Setup(target);
  EXPECT_EQ(group.Alpha(), 1) << "no length: the end at once";
}

TEST_F(TransitionTest, AnOvershootingCurveKeepsPlaceAndScaleWithinTheirEnds) {
  auto back = Simple({.duration = 1,
                      .easeType = engine::Ease::OutBack,
                      .beforeAlignment = Alignment::Left,
                      .beforeScale = engine::Vec3(0.5f),
                      .beforeAlpha = 0,
                      .afterAlpha = 0.5f});
  back->Setup(target);
  float highest = 0;
  // An out-back curve rises above 1 before it settles. Place and scale must stop at their ends, x
  // at 0 and scale at 1, while the alpha may go on: a curve value of 1.1 would give 0.55 on the
  // way to 0.5.
  for (float t = 0; t <= 1; t += 0.05f) {
    back->SetTime(t);
    EXPECT_LE(target.AnchoredPosition().x, 0);
    EXPECT_LE(target.LocalScale().x, 1);
    highest = std::max(highest, group.Alpha());
  }
  EXPECT_GT(highest, 0.5f) << "the alpha follows the curve past its end";

  auto quad = Simple({.duration = 1, .easeType = engine::Ease::OutQuad, .beforeAlpha = 0});
  auto fallback = Simple({.duration = 1, .easeType = engine::Ease::Custom, .beforeAlpha = 0});
  quad->Setup(target);
  quad->SetTime(0.3f);
  // Kept in a variable because both transitions write to the same group. Out-quad at 0.3 is 1 -
  // 0.7 * 0.7 = 0.51.
  float quadAlpha = group.Alpha();
  fallback->Setup(target);
  fallback->SetTime(0.3f);
  EXPECT_FLOAT_EQ(group.Alpha(), quadAlpha) << "Default and Custom play as out-quad";
}

TEST_F(TransitionTest, ATransitionRunsOnUnscaledTimeAndReportsItsProgress) {
  // With scaled time standing still, only unscaled time can move the transition forward.
  world.GetTime().timeScale = 0;
  std::vector<float> reports;
  auto fade = Simple({.duration = 0.5f, .easeType = engine::Ease::Linear, .beforeAlpha = 0});
  fade->Setup(target);
  engine::Node& owner = target.GetNode();
  auto handle =
      ScreenRoutines::Start(owner, TransitionExtension::CreateRoutine(fade, [&](float p) { reports.push_back(p); }));
  Frames(6, 0.1f);
  ASSERT_TRUE(handle->IsTerminated());
  // The reports are 0 at the start, then 0.2, 0.4, 0.6, 0.8 and 1, as each frame is a fifth of the
  // duration. The sixth frame adds no report.
  EXPECT_EQ(reports.size(), 6u);
  EXPECT_EQ(reports.front(), 0);
  EXPECT_FLOAT_EQ(reports[2], 0.4f);
  EXPECT_EQ(reports.back(), 1);
  EXPECT_EQ(group.Alpha(), 1);

  reports.clear();
  auto instant = Simple({});
  instant->Setup(target);
  auto none =
      ScreenRoutines::Start(owner, TransitionExtension::CreateRoutine(instant, [&](float p) { reports.push_back(p); }));
  EXPECT_TRUE(none->IsTerminated()) << "a transition of no length ends at once";
  // A transition without length reports its start and no closing 1, so a listener has to take the
  // end from the handle.
  EXPECT_EQ(reports, std::vector<float>{0});
}

TEST_F(TransitionTest, AnEntryAppliesToThePartnersItsPatternMatches) {
  SimpleUITransitionAnimationSO& slide = Asset("slide", 0.3f);
  std::vector<TransitionEntry> entries(2);
  entries[0].partnerIdRegex = "^Shop";
  entries[0].type = AnimationAssetType::Asset;
  entries[0].uiTransitionAnimationSo = &slide;
  entries[1].type = AnimationAssetType::Asset;
  entries[1].uiTransitionAnimationSo = &slide;
  EXPECT_TRUE(entries[0].IsValid("ShopFront"));
  EXPECT_FALSE(entries[0].IsValid("TheShop"));
  EXPECT_FALSE(entries[0].IsValid("")) << "no partner";
  EXPECT_TRUE(entries[1].IsValid("")) << "an empty pattern fits any partner and none";
  // FirstValid goes through the entries in order. "TheShop" fails the anchored pattern of the
  // first entry and falls to the second, whose empty pattern accepts it.
  TransitionPtr chosen = FirstValid(entries, "TheShop");
  ASSERT_TRUE(chosen);
  EXPECT_NE(chosen.get(), static_cast<ITransitionAnimation*>(&slide)) << "a fresh copy for each use";
  EXPECT_FLOAT_EQ(chosen->Duration(), 0.3f);

  TransitionEntry broken = entries[1];
  broken.partnerIdRegex = "Shop(";
  // Caught by hand because the message is checked too: it must quote the pattern that does not
  // compile. The group opened in "Shop(" is never closed.
  try {
    broken.IsValid("Shop");
    FAIL();
  } catch (const engine::ArgumentError& e) {
    EXPECT_NE(std::string(e.what()).find("\"Shop(\" does not compile"), std::string::npos) << e.what();
  }
  // The empty pattern would fit, so the exception can only come from the missing asset.
  entries[1].uiTransitionAnimationSo = nullptr;
  EXPECT_THROW(entries[1].IsValid(""), engine::ArgumentError) << "an asset entry without an asset";
}

}  // namespace
}  // namespace Orvane::UI::testing
