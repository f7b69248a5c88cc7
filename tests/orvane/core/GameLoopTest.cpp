#include <gtest/gtest.h>

#include <stdexcept>

#include "orvane/core/AppFixture.h"
#include "orvane/core/GameLoop.h"
#include "orvane/core/GameUnit.h"
#include "orvane/core/PlayerLoopHelper.h"

namespace Orvane::testing {

std::vector<std::string>* journal = nullptr;

// Notes the engine's frame and after-frame calls beside the framework's.
class Unit final : public GameUnit, public IDisposable {
 public:
  void OnUpdate() override { journal->push_back("unit update"); }
  void OnLateUpdate() override { journal->push_back("unit late"); }
  void Dispose() override { journal->push_back("disposed"); }

 protected:
  void Frame() override { journal->push_back("frame"); }
  void AfterFrame() override { journal->push_back("after frame"); }
  ENGINE_CLASS_NOFIELDS(Unit, GameUnit)
};

namespace {

using PlayerLoop::GameLoop;
using PlayerLoop::PlayerLoopHelper;
using PlayerLoop::PlayerLoopTiming;

class GameLoopTest : public AppFixture {
 protected:
  GameLoopTest() {
    journal = &notes;
    GameLoop::Init(world);
  }
  // A callable owned by a node of its own, so that each has a target.
  engine::Callback<> Note(std::string text) {
    engine::Node& owner = engine::Node::Create(text);
    return engine::Callback<>::Function(&owner, [this, text] { notes.push_back(text); }, "note");
  }
  std::vector<std::string> SubSystems(std::type_index phase) const {
    std::vector<std::string> names;
    for (const auto& p : world.Loop())
      if (p.type == phase)
        for (const auto& s : p.subSystems) names.push_back(s.name);
    return names;
  }
  std::vector<std::string> notes;
};

TEST_F(GameLoopTest, TheTwelveSystemsSitAroundTheEnginesOwn) {
  namespace loop = engine::loop;
  using V = std::vector<std::string>;
  EXPECT_EQ(SubSystems(typeid(loop::TimeUpdate)), (V{"GameLoopPreTimeUpdate", "UpdateTime", "GameLoopPostTimeUpdate"}));
  EXPECT_EQ(SubSystems(typeid(loop::Initialization)), (V{"GameLoopPreInitialization", "GameLoopPostInitialization"}));
  EXPECT_EQ(SubSystems(typeid(loop::EarlyUpdate)),
            (V{"ReadInput", "GameLoopPreStart", "RunFirstFrames", "GameLoopPostStart"}));
  EXPECT_EQ(SubSystems(typeid(loop::FixedUpdate)).at(0), "GameLoopPreFixedUpdate");
  EXPECT_EQ(SubSystems(typeid(loop::FixedUpdate)).at(2), "GameLoopPostFixedUpdate");
  EXPECT_EQ(SubSystems(typeid(loop::Update)).at(0), "GameLoopPreUpdate");
  EXPECT_EQ(SubSystems(typeid(loop::Update)).at(1), "RunFrameCallbacks");
  EXPECT_EQ(SubSystems(typeid(loop::Update)).at(2), "GameLoopPostUpdate");
  EXPECT_EQ(SubSystems(typeid(loop::PreLateUpdate)), (V{"RunLateFirstFrames", "RunAnimation", "GameLoopPreLateUpdate",
                                                        "RunAfterFrameCallbacks", "GameLoopPostLateUpdate"}));
}

TEST_F(GameLoopTest, StartTimingsRunOnceAndUpdateTimingsUntilUnregistered) {
  engine::Callback<> start = Note("start");
  engine::Callback<> update = Note("update");
  GameLoop::Register(start, PlayerLoopTiming::PreStart);
  GameLoop::Register(update, PlayerLoopTiming::PreUpdate);
  Frames(2);
  EXPECT_EQ(notes, (std::vector<std::string>{"start", "update", "update"}));
  GameLoop::Unregister(*engine::objects::Find(update.Target()), PlayerLoopTiming::PreUpdate);
  Frames(1);
  EXPECT_EQ(notes.size(), 3u);
}

TEST_F(GameLoopTest, RunsWorkOnASnapshot) {
  engine::Node& late = engine::Node::Create("late");
  engine::Callback<> second = Note("second");
  engine::Node& secondTarget = *static_cast<engine::Node*>(engine::objects::Find(second.Target()));
  GameLoop::Register(
      engine::Callback<>::Function(&late,
                                   [&] {
                                     notes.push_back("first");
                                     GameLoop::Unregister(secondTarget, PlayerLoopTiming::PreInitialization);
                                     GameLoop::Register(Note("dropped"), PlayerLoopTiming::PreInitialization);
                                   }),
      PlayerLoopTiming::PreInitialization);
  GameLoop::Register(second, PlayerLoopTiming::PreInitialization);
  Frames(2);
  EXPECT_EQ(notes, (std::vector<std::string>{"first", "second"}))
      << "an item unregistered during the run still runs; one registered into a self-clearing runner is dropped";
}

TEST_F(GameLoopTest, OneItemPerTargetAndTiming) {
  engine::Node& target = engine::Node::Create("target");
  auto say = [&](std::string text) {
    return engine::Callback<>::Function(&target, [this, text] { notes.push_back(text); });
  };
  GameLoop::Register(target, say("kept"), PlayerLoopTiming::PreUpdate);
  GameLoop::Register(target, say("ignored"), PlayerLoopTiming::PreUpdate);
  GameLoop::Register(target, say("post"), PlayerLoopTiming::PostUpdate);
  Frames(1);
  EXPECT_EQ(notes, (std::vector<std::string>{"kept", "post"}));
  EXPECT_THROW(GameLoop::Register(target, say("x"), static_cast<PlayerLoopTiming>(12)), engine::IndexOutOfRangeError);
  EXPECT_THROW(GameLoop::Register(engine::Callback<>::Function(nullptr, [] {}), PlayerLoopTiming::PreUpdate),
               engine::ArgumentNullError);
}

TEST_F(GameLoopTest, AThrowingItemEndsItsRunAndASelfClearingRunnerKeepsItsItems) {
  ExpectErrors(1);
  engine::Node& target = engine::Node::Create("thrower");
  bool thrown = false;
  GameLoop::Register(target,
                     engine::Callback<>::Function(&target,
                                                  [&] {
                                                    if (!std::exchange(thrown, true))
                                                      throw std::runtime_error("broken item");
                                                  }),
                     PlayerLoopTiming::PostStart);
  GameLoop::Register(Note("after"), PlayerLoopTiming::PostStart);
  Frames(1);
  EXPECT_TRUE(notes.empty());
  EXPECT_EQ(GameLoop::LoopRunner(PlayerLoopTiming::PostStart).ItemCount(), 2);
  Frames(1);
  EXPECT_EQ(notes, std::vector<std::string>{"after"});
  EXPECT_EQ(GameLoop::LoopRunner(PlayerLoopTiming::PostStart).ItemCount(), 0);
}

TEST_F(GameLoopTest, AGameUnitRunsBeforeTheComponentsWhileEnabledAndRejoinsAtTheEnd) {
  engine::Node& node = engine::Node::Create("unit");
  node.AddComponent<Unit>([](Unit& u) { u.gameLoop = GameLoopType::Update | GameLoopType::LateUpdate; });
  GameLoop::Register(Note("other"), PlayerLoopTiming::PreUpdate);
  Frames(1);
  EXPECT_EQ(notes, (std::vector<std::string>{"unit update", "other", "frame", "unit late", "after frame"}));
  EXPECT_EQ(GameLoop::LoopRunner(PlayerLoopTiming::PreFixedUpdate).ItemCount(), 0);

  node.SetActive(false);
  node.SetActive(true);
  notes.clear();
  Frames(1);
  EXPECT_EQ(notes, (std::vector<std::string>{"other", "unit update", "frame", "unit late", "after frame"}));
  EXPECT_NE(engine::TypeOf<Unit>().FindMarker<EnumFlagsAttribute>("gameLoop"), nullptr);
}

TEST_F(GameLoopTest, QuitClearsTheRunnersAndDisposesWhatRegistered) {
  engine::Node& node = engine::Node::Create("unit");
  Unit& unit = node.AddComponent<Unit>();
  GameLoop::Register(unit);
  EXPECT_EQ(GameLoop::LoopRunner(PlayerLoopTiming::PreUpdate).ItemCount(), 1);
  EXPECT_EQ(GameLoop::LoopRunner(PlayerLoopTiming::PreFixedUpdate).ItemCount(), 1);
  EXPECT_EQ(GameLoop::LoopRunner(PlayerLoopTiming::PreLateUpdate).ItemCount(), 1);
  world.SendQuit();
  EXPECT_EQ(notes, std::vector<std::string>{"disposed"});
  EXPECT_EQ(GameLoop::LoopRunner(PlayerLoopTiming::PreUpdate).ItemCount(), 0);

  GameLoop::Register(unit);
  GameLoop::Unregister(unit);
  EXPECT_EQ(notes, (std::vector<std::string>{"disposed", "disposed"}));
  world.SendQuit();
  EXPECT_EQ(notes.size(), 2u) << "an unregistered target is disposed once";
}

struct A {
  static constexpr const char* kName = "A";
};
struct B {
  static constexpr const char* kName = "B";
};

TEST(PlayerLoopHelperTest, InsertsByIndexOrBesideTheLastSystemOfAType) {
  engine::LoopSystem phase = engine::LoopSystem::Make<B>({}, "phase");
  PlayerLoopHelper::AppendSubSystem(phase, engine::LoopSystem::Make<A>({}, "a1"));
  PlayerLoopHelper::AppendSubSystem(phase, engine::LoopSystem::Make<A>({}, "a2"));
  PlayerLoopHelper::InsertSubSystem(phase, typeid(A), PlayerLoopHelper::InsertPosition::Before,
                                    PlayerLoopHelper::CreateLoopSystem<B>({}));
  PlayerLoopHelper::InsertSubSystem(phase, std::nullopt, PlayerLoopHelper::InsertPosition::After,
                                    engine::LoopSystem::Make<B>({}, "first"));
  PlayerLoopHelper::InsertSubSystem(phase, 4, engine::LoopSystem::Make<B>({}, "end"));
  std::vector<std::string> names;
  for (const auto& s : phase.subSystems) names.push_back(s.name);
  EXPECT_EQ(names, (std::vector<std::string>{"first", "a1", "B", "a2", "end"}));

  try {
    PlayerLoopHelper::InsertSubSystem(phase, 6, engine::LoopSystem::Make<B>());
    FAIL() << "no error";
  } catch (const engine::ArgumentError& e) {
    EXPECT_STREQ(e.what(), "The insertIndex must be in the range 0 to 5 for phase.");
  }
  engine::LoopSystem empty = engine::LoopSystem::Make<B>();
  try {
    PlayerLoopHelper::InsertSubSystem(empty, typeid(engine::loop::Draw), PlayerLoopHelper::InsertPosition::After,
                                      engine::LoopSystem::Make<A>());
    FAIL() << "no error";
  } catch (const engine::ArgumentError& e) {
    EXPECT_STREQ(e.what(), "engine::loop::Draw has not found in current system.");
  }
}

}  // namespace
}  // namespace Orvane::testing
