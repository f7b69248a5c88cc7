/*
 * Checks the customer figures by building them in a bare world and running frames: the shared
 * templates first, then the states that animator parameters lead to, then how still the feet stay
 * in a walk. Each test gets a fresh world with animation installed, and fails at its end if the
 * count of logged errors has moved since its start.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/People.h"
#include "engine/animation/Animated.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "game/customers/CustomerSkin.h"

namespace content::people {
namespace {
using engine::Node;
using engine::Vec3;

constexpr float kFrame = 1.0f / 60;

class PeopleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::animation::Install(world_);
    errors_ = engine::log::ErrorCount();
  }
  void TearDown() override { EXPECT_EQ(engine::log::ErrorCount(), errors_) << "errors were logged"; }

  // Walks the whole figure without stopping, so the last node of that name wins. The name must
  // exist, since the result is dereferenced unchecked.
  static Node& Bone(game::CustomerSkin& skin, std::string_view name) {
    Node* found = nullptr;
    skin.GetNode().Walk([&](Node& n) {
      if (n.Name() == name) found = &n;
    });
    return *found;
  }

  engine::World world_;
  int errors_ = 0;
};

TEST_F(PeopleTest, EveryLookIsItsOwnFigureWithBothHandsAndTheSharedController) {
  std::set<std::string> names;
  for (const auto& skin : CustomerSkins()) {
    ASSERT_TRUE(skin);
    names.insert(skin->GetNode().Name());
    EXPECT_EQ(skin->bag->GetNode().Name(), game::CustomerSkin::kLeftHand);
    EXPECT_EQ(skin->handSocket->GetNode().Name(), game::CustomerSkin::kRightHand);
    auto* animator = skin->GetComponent<engine::Animator>();
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->controller.TryGet(), &PeopleController());
    std::vector<engine::MeshRenderer*> parts;
    skin->GetNode().GetComponentsInChildren(parts, true);
    // Fifteen is three for head, torso and pelvis, and three for each of the four limbs.
    EXPECT_GE(parts.size(), 15u) << "head, torso, pelvis and two jointed arms and legs";
  }
  EXPECT_GE(names.size(), 6u);
  EXPECT_EQ(CustomerSkins().front(), CustomerSkins().front()) << "templates are made once per world";
}

// The motions the customers' states ask for, by the parameters they set.
TEST_F(PeopleTest, ParametersLeadToTheirMotions) {
  game::CustomerSkin& skin = BuildPerson(CustomerLooks()[0], nullptr);
  auto& animator = *skin.GetComponent<engine::Animator>();
  // Runs whole frames for about the given time and names the state then current. The calls build
  // on each other: each starts from the state and parameters the one before left.
  auto after = [&](float seconds) {
    for (float t = 0; t < seconds; t += kFrame) world_.RunFrame(kFrame);
    return std::string(animator.CurrentStateName());
  };
  EXPECT_EQ(after(0.1f), "Idle");
  animator.SetFloat("Speed", 1.2f);
  EXPECT_EQ(after(0.5f), "Walk");
  animator.SetFloat("Speed", 0);
  animator.SetBool("PickupMedium", true);
  EXPECT_EQ(after(0.5f), "Reach");
  animator.SetBool("PickupMedium", false);
  animator.SetTrigger("Expensive");
  EXPECT_EQ(after(0.5f), "Shrug");
  EXPECT_EQ(after(2), "Idle") << "the shrug ends by itself";
  animator.SetTrigger("Look");
  EXPECT_EQ(after(0.5f), "Look");
  animator.SetBool("HandMoney", true);
  // HandMoney is set while Look is current, so the three seconds cover leaving Look as well as
  // reaching HandOut, which must still hold at their end.
  EXPECT_EQ(after(3), "HandOut");
}

// A figure carried forward at the speed it is told it walks keeps its standing foot still.
TEST_F(PeopleTest, WalkingFeetDoNotSlide) {
  constexpr float kSpeed = 1.3f;
  game::CustomerSkin& skin = BuildPerson(CustomerLooks()[1], nullptr);
  skin.GetTransform().SetLocalScale(Vec3(0.94f));
  auto& animator = *skin.GetComponent<engine::Animator>();
  animator.SetFloat("Speed", kSpeed);
  engine::Transform& left = Bone(skin, "Foot.L").GetTransform();
  engine::Transform& right = Bone(skin, "Foot.R").GetTransform();
  for (int i = 0; i < 60; ++i) world_.RunFrame(kFrame);  // into the walk
  float slipped = 0, stood = 0;
  Vec3 last[2] = {left.Position(), right.Position()};
  for (int i = 0; i < 120; ++i) {
    // The figure is moved by hand, 1.3 / 60 or about 0.022 a frame, before the frame poses it. A
    // foot that stands must swing back by as much to keep its world position.
    skin.GetTransform().Translate({0, 0, kSpeed * kFrame}, engine::Space::World);
    world_.RunFrame(kFrame);
    Vec3 now[2] = {left.Position(), right.Position()};
    // The lower foot counts as the standing one, and is compared with its own place a frame
    // earlier, so a change of feet adds no false slip.
    int planted = now[0].y < now[1].y ? 0 : 1;
    slipped += std::abs(now[planted].z - last[planted].z);
    stood += kFrame;
    last[0] = now[0];
    last[1] = now[1];
  }
  // The 120 frames make two seconds, so the bound of 0.13 a second allows about 0.26 of slip in
  // all.
  EXPECT_LT(slipped / stood, 0.1f * kSpeed) << "the standing foot moves little against the floor";
}

}  // namespace
}  // namespace content::people
