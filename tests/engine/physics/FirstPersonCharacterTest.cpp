/*
 * Drives a character through small box and mesh scenes by setting its input by hand, running
 * frames of a fixed length and reading back its position and state. Spawn hooks the landed and
 * jumped events to counters in the fixture, which add up over all walkers of a test. Positions are
 * compared within the character's own tuning, such as radius and skin width, so changed defaults
 * shift the limits with them.
 */
#include "PhysicsFixture.h"
#include "engine/physics/FirstPersonCharacter.h"

namespace engine::testing {
namespace {

// Passed to each run call here, because the fixture would otherwise use its own 0.02 s step;
// RunSeconds(2, kFrame) is 120 frames.
constexpr float kFrame = 1 / 60.0f;

// A character whose input a test sets.
class Walker : public FirstPersonCharacter {
 public:
  CharacterInput input;

 protected:
  // The input stays as set until the test changes it, so a single press needs a frame with it on
  // and then a reset.
  CharacterInput ReadInput() override { return input; }
  ENGINE_CLASS_NOFIELDS(Walker, FirstPersonCharacter)
};

class FirstPersonCharacterTest : public PhysicsFixture {
 protected:
  Walker& Spawn(Vec3 feet) {
    Node& node = Node::Create("player");
    node.GetTransform().SetPosition(feet);
    Walker& walker = node.AddComponent<Walker>();
    walker.landed += Callback<>::Function(nullptr, [this] { ++landings; });
    walker.jumped += Callback<>::Function(nullptr, [this] { ++jumps; });
    return walker;
  }
  Vec3 Feet(const Walker& walker) const { return walker.GetTransform().Position(); }
  int landings = 0;
  int jumps = 0;
};

TEST_F(FirstPersonCharacterTest, WalksIntoAWallAndStaysOutsideIt) {
  Floor();
  Box("wall", {0, 1.5f, 3.1f}, {10, 3, 0.2f});  // its face at z = 3
  // At 300 a frame covers 300 / 60 = 5 units, more than the whole way to the wall and through it,
  // so a move that only tested its end point would come out behind it.
  for (float speed : {4.0f, 300.0f}) {
    Walker& walker = Spawn({0, 0, 0});
    walker.Tuning().walkSpeed = speed;
    walker.input.move = axis::forward;
    RunSeconds(2, kFrame);
    EXPECT_LE(Feet(walker).z + walker.Tuning().radius, 3.0f) << "at speed " << speed;
    EXPECT_NEAR(Feet(walker).x, 0, 1e-3f);
    if (speed < 5) EXPECT_LT(walker.Speed(), 1.0f) << "pressing on a wall is no walk";
    EXPECT_NEAR(glm::length(walker.Velocity()), 0, 1e-3f);
    Destroy(walker.GetNode());
    RunFrames(1, kFrame);
  }
}

TEST_F(FirstPersonCharacterTest, SlidesAlongAWallItMeetsAtAnAngle) {
  Floor();
  Box("wall", {0, 1.5f, 3.1f}, {40, 3, 0.2f});
  // The start is one unit from the wall's face, so most of the second is spent against it. The x
  // part of the input must survive while the z part is blocked.
  Walker& walker = Spawn({0, 0, 2});
  walker.input.move = glm::normalize(Vec3(1, 0, 1));
  RunSeconds(1, kFrame);
  EXPECT_GT(Feet(walker).x, 1.5f);
  EXPECT_LE(Feet(walker).z + walker.Tuning().radius, 3.0f);
}

TEST_F(FirstPersonCharacterTest, ClimbsASmallStepWithoutAHopAndStopsAtATallOne) {
  Floor();
  Box("step", {0, 0.1f, 3}, {4, 0.2f, 2});       // top at 0.2, from z = 2 to 4
  Box("ledge", {0, 0.35f, 4.5f}, {4, 0.7f, 1});  // half a metre higher, from z = 4
  Walker& walker = Spawn({0, 0, 0});
  walker.input.move = axis::forward;
  // A few frames to settle, so that the grounded check does not depend on the first one.
  RunFrames(5, kFrame);
  ASSERT_TRUE(walker.IsGrounded());
  float highest = 0;
  for (int i = 0; i < 150; ++i) {
    RunFrames(1, kFrame);
    highest = std::max(highest, Feet(walker).y);
    // The step begins at z = 2; by 2.4 the climb should be over, and any frame in the air from
    // there on is a hop.
    if (Feet(walker).z > 2.4f) EXPECT_TRUE(walker.IsGrounded()) << "frame " << i;
  }
  // The character may rest up to its skin width above a surface, hence the tolerance.
  EXPECT_NEAR(Feet(walker).y, 0.2f, walker.Tuning().skinWidth + 1e-3f);
  EXPECT_LE(highest, 0.2f + walker.Tuning().skinWidth + 1e-3f) << "no hop above the step";
  EXPECT_LE(Feet(walker).z + walker.Tuning().radius, 4.0f + 1e-3f) << "the ledge stops it";
  EXPECT_EQ(landings, 0) << "walking up a step is no landing";
}

TEST_F(FirstPersonCharacterTest, LandsAfterAFallAndSaysSoOnce) {
  Floor();
  Walker& walker = Spawn({0, 3, 0});
  RunFrames(1, kFrame);
  EXPECT_FALSE(walker.IsGrounded());
  RunSeconds(2, kFrame);
  EXPECT_TRUE(walker.IsGrounded());
  EXPECT_EQ(landings, 1);
  EXPECT_NEAR(Feet(walker).y, 0, walker.Tuning().skinWidth + 1e-3f);
}

TEST_F(FirstPersonCharacterTest, JumpsToItsJumpHeightAndLandsAgain) {
  Floor();
  Walker& walker = Spawn({0, 0, 0});
  RunFrames(5, kFrame);
  // Drops any landing counted while settling, so the one expected at the end belongs to the jump.
  landings = 0;
  walker.input.jump = true;
  RunFrames(1, kFrame);
  // Released after one frame, or the walker could jump again on landing and spoil both counts.
  walker.input.jump = false;
  EXPECT_EQ(jumps, 1);
  float peak = 0;
  // The 120 frames are two seconds, which must hold the whole arc. The peak is sampled once a
  // frame and can miss the true top a little, so the tolerance is wider.
  for (int i = 0; i < 120; ++i) {
    RunFrames(1, kFrame);
    peak = std::max(peak, Feet(walker).y);
  }
  EXPECT_NEAR(peak, walker.Tuning().jumpHeight, 0.1f);
  EXPECT_TRUE(walker.IsGrounded());
  EXPECT_EQ(landings, 1);
}

TEST_F(FirstPersonCharacterTest, CrouchesUnderALowBeamAndStandsOnlyWhereThereIsRoom) {
  Floor();
  Box("beam", {0, 2, 3}, {10, 1, 2});  // its underside at 1.5, from z = 2 to 4
  Walker& walker = Spawn({0, 0, 0});
  walker.input.move = axis::forward;
  RunSeconds(1.5f, kFrame);
  EXPECT_LE(Feet(walker).z + walker.Tuning().radius, 2.0f + 1e-3f) << "standing, the beam stops it";
  // The forward input is still on, so these 0.3 seconds also bring the walker in under the beam.
  walker.input.crouch = true;
  RunSeconds(0.3f, kFrame);
  EXPECT_TRUE(walker.IsCrouching());
  EXPECT_FALSE(walker.IsSprinting());
  walker.input.crouch = false;
  // Without this the walker would go on moving and might leave the beam before the check for room.
  walker.input.move = Vec3(0);
  RunFrames(1, kFrame);
  EXPECT_TRUE(walker.IsCrouching()) << "no room to stand under the beam";
  // Crouch is already released, so standing up beyond the beam has to happen without new input.
  walker.input.move = axis::forward;
  RunSeconds(1.5f, kFrame);
  EXPECT_GT(Feet(walker).z, 4.0f);
  EXPECT_FALSE(walker.IsCrouching()) << "past the beam it stands up";
  walker.input.sprint = true;
  RunSeconds(0.5f, kFrame);
  EXPECT_TRUE(walker.IsSprinting());
  EXPECT_NEAR(walker.Speed(), walker.Tuning().sprintSpeed, 0.01f);
}

TEST_F(FirstPersonCharacterTest, TheCameraHeadingTurnsTheInput) {
  Floor();
  Walker& walker = Spawn({0, 0, 0});
  Node& camera = Node::Create("camera");
  // The yaw of 90 turns forward into +x. The pitch of 30 must not tilt or bend the walk, which the
  // z check below would show.
  camera.GetTransform().SetEulerAngles({30, 90, 0});  // looking right and a little down
  walker.SetCamera(&camera.GetTransform());
  walker.input.move = axis::forward;
  RunSeconds(0.5f, kFrame);
  EXPECT_GT(Feet(walker).x, 1.0f);
  EXPECT_NEAR(Feet(walker).z, 0, 1e-3f);
}

TEST_F(FirstPersonCharacterTest, NeverFallsThroughTheFloor) {
  Floor();
  Walker& sunk = Spawn({0, -0.3f, 0});  // started inside the floor: pushed out
  Node& thin = Node::Create("thin floor");
  thin.AddComponent<MeshCollider>().SetMesh({{-5, -10, -5}, {-5, -10, 5}, {5, -10, 5}, {5, -10, -5}},
                                            {0, 1, 2, 0, 2, 3});
  Walker& faller = Spawn({40, 200, 0});
  // Moves the thin floor under the faller, away from the box floor, which ends at x = 20. Its
  // surface lies at y = -10, so the fall is 210 units and has to fit into the 8 seconds.
  thin.GetTransform().SetPosition({40, 0, 0});
  RunSeconds(8, kFrame);
  EXPECT_GE(Feet(sunk).y, 0);
  EXPECT_NEAR(Feet(faller).y, -10, 0.05f) << "a fast fall onto a surface without thickness still lands";
  EXPECT_TRUE(faller.IsGrounded());
}

TEST(FirstPersonCharacterRuns, TheSameInputsGiveTheSameWalk) {
  auto run = [] {
    World world;
    physics::Install(world);
    Node::Create("floor").AddComponent<BoxCollider>([](BoxCollider& b) { b.SetSize({40, 1, 40}); });
    // Root 0 is the floor because it is the first node created here; adding a node before it would
    // move the wrong one.
    world.ActiveScene().Roots()[0]->GetTransform().SetPosition({0, -0.5f, 0});
    Node::Create("crate").AddComponent<BoxCollider>().GetTransform().SetPosition({0.4f, 0.5f, 2});
    Walker& walker = Node::Create("player").AddComponent<Walker>();
    for (int i = 0; i < 240; ++i) {
      walker.input.move = {std::sin(i * 0.05f), 0, 1};
      // Presses jump on frames 0, 70, 140 and 210, so the walk mixes steering, flight and contact
      // with the crate.
      walker.input.jump = i % 70 == 0;
      world.RunFrame(kFrame);
    }
    return walker.GetTransform().Position();
  };
  Vec3 first = run();
  Vec3 second = run();
  // Compared exactly and not within a tolerance, since any difference between the two fresh worlds
  // means the result depends on more than the input.
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace engine::testing
