/*
 * Follows rigid bodies and colliders through moving, parenting, sleeping, disabling and
 * destruction, and checks both where they end up and which contact calls their nodes receive.
 * ContactProbe components write the calls into a shared journal, which the fixture points at its
 * own list before each test. Since whole lists are compared, a repeated or extra call fails a test
 * just as a lost one does. Several tests query right after moving a transform, with no frame
 * between, so the physics world must take up such changes by itself.
 */
#include <gmock/gmock.h>

#include "PhysicsFixture.h"

namespace engine::testing {
namespace {

// Probes reach the list through this pointer, so it must be set before the first contact; SetUp
// does that for each test's own fixture.
std::vector<std::string>* journal = nullptr;

// Writes every contact call it gets as "<node>.<call>(<other node>)".
class ContactProbe : public Component {
 protected:
  void CollisionBegan(const Collision& c) override { Note("CollisionBegan", *c.collider); }
  void CollisionEnded(const Collision& c) override { Note("CollisionEnded", *c.collider); }
  void TriggerEntered(Collider& other) override { Note("TriggerEntered", other); }
  void TriggerExited(Collider& other) override { Note("TriggerExited", other); }
  // Counted and not written down, because it comes again with the steps and would swamp the exact
  // lists.
  void TriggerStayed(Collider&) override { ++stays; }

 public:
  int stays = 0;

 private:
  void Note(const char* call, Collider& other) {
    journal->push_back(GetNode().Name() + "." + call + "(" + other.GetNode().Name() + ")");
  }
  ENGINE_CLASS_NOFIELDS(ContactProbe, Component)
};

class PhysicsBodiesTest : public PhysicsFixture {
 protected:
  void SetUp() override {
    // The base records the error count that TearDown compares with; without this call, errors from
    // earlier tests would count against this one.
    PhysicsFixture::SetUp();
    journal = &lines;
  }
  std::vector<std::string> lines;
};

TEST_F(PhysicsBodiesTest, AChildColliderMovesWithItsParent) {
  // One child under a kinematic body, one under a plain node: both follow their parent.
  Node& carrier = Node::Create("carrier");
  Body(carrier.AddComponent<BoxCollider>(), true);
  BoxCollider& onBody = Box("onBody", {0, 0, 3}, Vec3(1), 0, &carrier.GetTransform());
  Node& plain = Node::Create("plain");
  BoxCollider& onPlain = Box("onPlain", {20, 0, 3}, Vec3(1), 0, &plain.GetTransform());
  RunFrames(1);
  EXPECT_EQ(onBody.AttachedRigidbody(), carrier.GetComponent<Rigidbody>());
  EXPECT_EQ(onPlain.AttachedRigidbody(), nullptr);

  carrier.GetTransform().SetPosition({0, 5, 0});
  plain.GetTransform().SetPosition({0, 5, 0});
  // No frame has run since the parents moved, so the query itself has to see the new places. The
  // ray comes from z = 10 and meets the unit box centred at z = 3 on its near face, at 3.5.
  auto hit = physics.Raycast(Ray({0, 5, 10}, -axis::forward));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.Get(), &onBody);
  EXPECT_EQ(hit->rigidbody.Get(), carrier.GetComponent<Rigidbody>());
  // For a collider under a body, the hit names the body's transform and not that of the child that
  // was struck.
  EXPECT_EQ(hit->transform.Get(), &carrier.GetTransform());
  EXPECT_NEAR(hit->point.z, 3.5f, 1e-4f);
  hit = physics.Raycast(Ray({20, 5, 10}, -axis::forward));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.Get(), &onPlain);
  EXPECT_FALSE(physics.Raycast(Ray({0, 0, 10}, -axis::forward))) << "nothing is left at the old place";
}

TEST_F(PhysicsBodiesTest, ACarriedKinematicBodyFallsWhenReleased) {
  Floor();
  BoxCollider& box = Box("box", {0, 0.25f, 0}, Vec3(0.5f));
  Rigidbody& body = Body(box);
  RunSeconds(0.5f);
  EXPECT_NEAR(box.GetTransform().Position().y, 0.25f, 0.02f) << "it rests on the floor";

  Node& hand = Node::Create("hand");
  hand.GetTransform().SetPosition({0, 1.5f, 0});
  // Made kinematic before it goes into the hand, so that gravity does not pull it away while it is
  // carried.
  body.SetKinematic(true);
  box.GetNode().SetParent(&hand, false);
  box.GetTransform().SetLocalPosition({0, 0, 0.5f});
  for (int i = 0; i < 25; ++i) {
    hand.GetTransform().SetPosition({i * 0.04f, 1.5f, 0});
    RunFrames(1);
  }
  EXPECT_NEAR(box.GetTransform().Position().y, 1.5f, 1e-4f) << "held, it stays in the hand";

  box.GetNode().SetParent(nullptr, true);
  // Kinematic goes off first, since the impulse is meant for a body that forces can move.
  body.SetKinematic(false);
  body.AddForce({0, 0, 2}, ForceMode::Impulse);
  RunSeconds(2);
  Vec3 rest = box.GetTransform().Position();
  EXPECT_NEAR(rest.y, 0.25f, 0.05f) << "it fell back onto the floor";
  // The box is released about 0.5 ahead of the hand's z = 0, so passing 1.0 takes real flight and
  // not just the drop.
  EXPECT_GT(rest.z, 1.0f) << "and flew along the impulse";
}

TEST_F(PhysicsBodiesTest, ASweepFindsWhatTheBodyWouldHit) {
  Floor();
  BoxCollider& box = Box("box", {0, 1, 0}, Vec3(1));
  Rigidbody& body = Body(box, true);
  auto hit = body.SweepTest(-axis::up, 1);
  ASSERT_TRUE(hit);
  // The box's underside is at 0.5 and the floor's top at 0, so the sweep travels 0.5. The body's
  // own collider must not count as a hit.
  EXPECT_NEAR(hit->distance, 0.5f, 1e-3f);
  EXPECT_EQ(hit->collider->GetNode().Name(), "floor");
  box.GetTransform().SetPosition({0, 2, 0});
  // From y = 2 the underside is at 1.5, out of reach for a sweep of length 1.
  EXPECT_FALSE(body.SweepTest(-axis::up, 1));
}

TEST_F(PhysicsBodiesTest, ATriggerReportsEnterAndExitOnce) {
  BoxCollider& zone = Box("zone", {0, 2, 0}, {2, 1, 2});
  zone.SetTrigger(true);
  auto& zoneProbe = zone.GetNode().AddComponent<ContactProbe>();
  // The ball's collider sits on a child; the body's node hears the calls too.
  Node& ball = Node::Create("ball");
  ball.GetTransform().SetPosition({0, 4, 0});
  ball.AddComponent<Rigidbody>();
  ball.AddComponent<ContactProbe>();
  Node& shell = Node::Create("shell", &ball.GetTransform());
  shell.AddComponent<SphereCollider>([](SphereCollider& s) { s.SetRadius(0.2f); });
  RunSeconds(1.5f);
  // Has to be an assert, because the slices below are valid only if there are four lines.
  ASSERT_EQ(lines.size(), 4u);
  using ::testing::UnorderedElementsAre;
  // The two sides of one contact may be told in either order, but both enter calls must come
  // before the exit calls.
  EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 2),
              UnorderedElementsAre("zone.TriggerEntered(shell)", "ball.TriggerEntered(zone)"));
  EXPECT_THAT(std::vector(lines.begin() + 2, lines.end()),
              UnorderedElementsAre("zone.TriggerExited(shell)", "ball.TriggerExited(zone)"));
  EXPECT_GT(zoneProbe.stays, 0);
  EXPECT_LT(ball.GetTransform().Position().y, 0) << "a trigger does not stop what passes";
}

TEST_F(PhysicsBodiesTest, ABodyLandingOnTheFloorBeginsOneCollisionOnBothSides) {
  BoxCollider& floor = Floor();
  floor.GetNode().AddComponent<ContactProbe>();
  BoxCollider& box = Box("box", {0, 1, 0}, Vec3(0.5f));
  Body(box);
  box.GetNode().AddComponent<ContactProbe>();
  RunSeconds(1.5f);
  // The box goes on resting after it lands, so a contact that flickered would add ended and begun
  // lines here.
  EXPECT_THAT(lines, ::testing::UnorderedElementsAre("floor.CollisionBegan(box)", "box.CollisionBegan(floor)"));
}

// Nothing static is tested against a box asleep on the floor any more; the box still
// touches the floor and lies in its zone until something moves it.
TEST_F(PhysicsBodiesTest, ABoxAsleepOnTheFloorKeepsItsContactsUntilItIsMoved) {
  BoxCollider& floor = Floor();
  floor.GetNode().AddComponent<ContactProbe>();
  BoxCollider& zone = Box("zone", {0, 0.5f, 0}, {2, 1, 2});
  zone.SetTrigger(true);
  auto& zoneProbe = zone.GetNode().AddComponent<ContactProbe>();
  // The underside starts at 0.05, just above the floor and already inside the zone, which reaches
  // from 0 to 1.
  BoxCollider& box = Box("box", {0, 0.3f, 0}, Vec3(0.5f));
  Rigidbody& body = Body(box);
  RunSeconds(4);
  ASSERT_TRUE(body.IsSleeping());
  // Taken once the box is asleep, so growth after this comes from the sleeping box alone.
  int stays = zoneProbe.stays;
  RunSeconds(1);
  EXPECT_GT(zoneProbe.stays, stays) << "the zone goes on seeing the sleeping box";
  EXPECT_THAT(lines, ::testing::UnorderedElementsAre("floor.CollisionBegan(box)", "zone.TriggerEntered(box)"));
  box.GetTransform().SetPosition({5, 0.3f, 0});
  RunSeconds(0.5f);
  // Other lines may follow as the box leaves and meets the floor again, so just this one is looked
  // for.
  EXPECT_THAT(lines, ::testing::Contains("zone.TriggerExited(box)")) << "moved, it wakes and leaves the zone";
}

TEST_F(PhysicsBodiesTest, LayersThatDoNotCollideLetBodiesThrough) {
  constexpr int kGhost = 12;
  Floor();
  BoxCollider& box = Box("ghost", {0, 1, 0}, Vec3(0.5f), kGhost);
  Body(box);
  physics.SetLayersCollide(0, kGhost, false);
  // Asked with the layers the other way round: the setting belongs to the pair, not to an order.
  EXPECT_FALSE(physics.LayersCollide(kGhost, 0));
  RunSeconds(1);
  EXPECT_LT(box.GetTransform().Position().y, -1.0f);
  // Back on a colliding layer it lands on the next floor.
  box.GetNode().SetLayer(0);
  // Its top is at -20, so a box of half height 0.25 comes to rest at -19.75.
  Box("lower", {0, -20.5f, 0}, {40, 1, 40});
  RunSeconds(3);
  EXPECT_NEAR(box.GetTransform().Position().y, -19.75f, 0.05f);
}

TEST_F(PhysicsBodiesTest, DisabledAndDestroyedCollidersLeaveCleanly) {
  BoxCollider& zone = Box("zone", {0, 0, 0}, Vec3(4));
  zone.SetTrigger(true);
  auto& probe = zone.GetNode().AddComponent<ContactProbe>();
  BoxCollider& mover = Box("mover", {0, 0, 0}, Vec3(1));
  Body(mover, true);
  RunFrames(3);
  // The mover has no probe, so a contact writes one line, from the zone's side.
  ASSERT_EQ(lines.size(), 1u);
  // Three steps make one enter and then two stays, as the entering step does not count as a stay.
  EXPECT_EQ(probe.stays, 2) << "a kinematic body standing in a trigger stays there every step";
  mover.SetEnabled(false);
  // Triggers are ignored because the zone is still there and would be hit; no frame has run since
  // the collider was disabled.
  EXPECT_FALSE(physics.Raycast(Ray({0, 0, -10}, axis::forward), 20, QueryFilter::Layers(1, QueryTriggers::Ignore)));
  RunFrames(2);
  EXPECT_EQ(lines.size(), 1u) << "leaving the simulation ends a contact without a call";
  mover.SetEnabled(true);
  RunFrames(2);
  EXPECT_EQ(lines.size(), 2u) << "coming back enters again";
  Destroy(mover.GetNode());
  RunFrames(3);
  EXPECT_EQ(lines.size(), 2u);
  EXPECT_FALSE(physics.Raycast(Ray({0, 0, -10}, axis::forward), 20, QueryFilter::Layers(1, QueryTriggers::Ignore)));
}

}  // namespace
}  // namespace engine::testing
