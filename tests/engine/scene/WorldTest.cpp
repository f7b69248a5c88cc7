/*
 * Checks the life cycle that a world gives to nodes and components: hook order, deferred
 * destruction, cloning of templates, scene changes and activation. Probe writes a line to the
 * journal from each hook it overrides, and the journal points at the fixture's vector. Tests
 * compare those lines with an expected sequence, often after clearing what the setup logged.
 */
#include <gtest/gtest.h>

#include "engine/core/AuthoredEvent.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Probes reach the running test's lines through this pointer, so SetUp has to set it before a
// Probe hook runs.
std::vector<std::string>* journal = nullptr;

class Probe : public Component {
 public:
  std::string label = "probe";
  Ref<Node> buddy;
  Ref<Probe> other;
  AuthoredEvent<> onPing;
  bool destroySelfInFrame = false;
  void Ping() { journal->push_back(label + ".Ping"); }

 protected:
  void Created() override { journal->push_back(label + ".Created"); }
  void Enabled() override { journal->push_back(label + ".Enabled"); }
  void FirstFrame() override { journal->push_back(label + ".FirstFrame"); }
  void Frame() override {
    journal->push_back(label + ".Frame");
    if (destroySelfInFrame) Destroy(GetNode());
  }
  void Disabled() override { journal->push_back(label + ".Disabled"); }
  void Destroyed() override { journal->push_back(label + ".Destroyed"); }

  ENGINE_CLASS(Probe, Component, (label, buddy, other, onPing, Ping), (), ())
};

class Quiet : public Component {
  ENGINE_CLASS_NOFIELDS(Quiet, Component)
};

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override { journal = &lines; }
  // Declared before the world and therefore destroyed after it, so hooks that run while the world
  // goes down still have a vector to write to.
  std::vector<std::string> lines;
  World world;
};

TEST_F(WorldTest, OnlyOverriddenHooksAreCalled) {
  // Hooks() is a bit mask of the overridden hooks: Quiet overrides none and gets 0, while Probe
  // has the frame bit but not the physics one.
  EXPECT_EQ(TypeOf<Quiet>().Hooks(), 0u);
  EXPECT_TRUE(TypeOf<Probe>().Hooks() & kHookFrame);
  EXPECT_FALSE(TypeOf<Probe>().Hooks() & kHookPhysicsStep);
}

TEST_F(WorldTest, SceneObjectsAreAllCreatedBeforeAnyFirstFrame) {
  world.AddScene("Main", [](Scene&) {
    Node& a = Node::Create("a");
    // The callback runs before Created, which is why the journal can show "a.Created" rather than
    // "probe.Created".
    a.AddComponent<Probe>([](Probe& p) { p.label = "a"; });
    Node& b = Node::Create("b", &a.GetTransform());
    b.AddComponent<Probe>([](Probe& p) { p.label = "b"; });
  });
  world.LoadSceneNow("Main");
  world.RunFrame(1 / 60.0f);
  // Creating and enabling go node by node during the load; the frame then finishes every
  // FirstFrame before the first Frame.
  std::vector<std::string> expected = {"a.Created",    "a.Enabled",    "b.Created", "b.Enabled",
                                       "a.FirstFrame", "b.FirstFrame", "a.Frame",   "b.Frame"};
  EXPECT_EQ(lines, expected);
}

TEST_F(WorldTest, DestroyInsideOwnFrameIsSafeAndTakesEffectAtFrameEnd) {
  Node& n = Node::Create("n");
  Ref<Probe> probe = &n.AddComponent<Probe>([](Probe& p) { p.destroySelfInFrame = true; });
  world.RunFrame(1 / 60.0f);
  EXPECT_FALSE(probe);
  // A Ref to a destroyed component tests false, and going through it throws instead of reaching
  // the dead object.
  EXPECT_THROW(probe->Ping(), NullReferenceError);
  EXPECT_EQ(lines.back(), "probe.Destroyed");
  world.RunFrame(1 / 60.0f);
}

TEST_F(WorldTest, CloneReferencesPointIntoTheClone) {
  Node& tpl = world.CreateTemplate("Shelf");
  Node& child = Node::Create("child", &tpl.GetTransform());
  Node& stranger = Node::Create("stranger");
  auto& root = tpl.AddComponent<Probe>();
  auto& inner = child.AddComponent<Probe>([](Probe& p) { p.label = "inner"; });
  // Three links stay inside the template (node, component and event target) and one leads out to
  // the stranger, so the clone has to tell them apart.
  root.buddy = &child;
  root.other = &inner;
  inner.buddy = &stranger;
  root.onPing.AddPersistent(inner, "Ping");
  EXPECT_TRUE(lines.empty()) << "templates are dormant";

  Node& copy = world.Instantiate(tpl);
  auto* copyRoot = copy.GetComponent<Probe>();
  ASSERT_NE(copyRoot, nullptr);
  EXPECT_EQ(copyRoot->buddy.Get(), &copy.Child(0));
  EXPECT_EQ(copyRoot->other.Get(), copy.Child(0).GetComponent<Probe>());
  EXPECT_EQ(copy.Child(0).GetComponent<Probe>()->buddy.Get(), &stranger) << "outside references stay";
  // Drops what instantiation logged, so that the ping is compared alone.
  lines.clear();
  copyRoot->onPing.Invoke();
  EXPECT_EQ(lines, std::vector<std::string>{"inner.Ping"});
}

TEST_F(WorldTest, SingleLoadKeepsOnlyPersistentNodes) {
  world.AddScene("A", [](Scene&) { Node::Create("fromA"); });
  world.AddScene("B", [](Scene&) { Node::Create("fromB"); });
  world.LoadSceneNow("A");
  Node& keeper = Node::Create("keeper");
  world.DontDestroyOnLoad(keeper);
  Ref<Node> fromA = world.ActiveScene().Roots().front();
  world.LoadScene("B");
  // Unlike LoadSceneNow, LoadScene is given a frame to take effect before the checks.
  world.RunFrame(1 / 60.0f);
  EXPECT_FALSE(fromA);
  EXPECT_TRUE(Ref<Node>(&keeper));
  EXPECT_EQ(world.ActiveScene().Name(), "B");
}

TEST_F(WorldTest, DeactivationDisablesTheSubtreeAndReactivationEnablesIt) {
  Node& parent = Node::Create("p");
  Node& child = Node::Create("c", &parent.GetTransform());
  child.AddComponent<Probe>();
  lines.clear();
  parent.SetActive(false);
  EXPECT_FALSE(child.ActiveInHierarchy());
  parent.SetActive(true);
  EXPECT_EQ(lines, (std::vector<std::string>{"probe.Disabled", "probe.Enabled"}));
}

}  // namespace
}  // namespace engine
