#pragma once
// A world with physics, and helpers that build the few shapes the physics tests need.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/World.h"

namespace engine::testing {

class PhysicsFixture : public ::testing::Test {
 protected:
  // One physics step per frame.
  static constexpr float kStep = 0.02f;

  void SetUp() override { errorsBefore_ = log::ErrorCount(); }
  void TearDown() override { EXPECT_EQ(log::ErrorCount(), errorsBefore_) << "a call logged an error"; }

  void RunFrames(int frames, float delta = kStep) {
    for (int i = 0; i < frames; ++i) world.RunFrame(delta);
  }
  void RunSeconds(float seconds, float delta = kStep) { RunFrames(static_cast<int>(seconds / delta + 0.5f), delta); }

  // A box collider of `size` centred on `position`, static unless a body is asked for.
  BoxCollider& Box(std::string name, Vec3 position, Vec3 size, int layer = 0, Transform* parent = nullptr) {
    Node& node = Node::Create(std::move(name), parent);
    node.SetLayer(layer);
    node.GetTransform().SetPosition(position);
    return node.AddComponent<BoxCollider>([size](BoxCollider& box) { box.SetSize(size); });
  }
  Rigidbody& Body(Collider& collider, bool kinematic = false) {
    return collider.GetNode().AddComponent<Rigidbody>([kinematic](Rigidbody& body) { body.SetKinematic(kinematic); });
  }
  // A floor whose top is at y = 0.
  BoxCollider& Floor(float size = 40) { return Box("floor", {0, -0.5f, 0}, {size, 1, size}); }

  World world;
  PhysicsWorld& physics = physics::Install(world);

 private:
  int errorsBefore_ = 0;
};

}  // namespace engine::testing
