#pragma once
// A world with animation installed, a small jointed figure, and clips and
// controllers owned by the test; it fails on any error the test did not expect.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/Animated.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Log.h"

namespace engine {

// Counts the calls of an animation event.
class StepCounter : public Component {
 public:
  int steps = 0;
  void Step() { ++steps; }
  ENGINE_CLASS(StepCounter, Component, (steps, Step), (), ())
};

class AnimationFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.25f;  // a binary fraction, so sums of frames are exact

  void SetUp() override {
    animation::Install(world);
    errors = log::ErrorCount();
  }
  void TearDown() override { EXPECT_EQ(log::ErrorCount(), errors) << "errors were logged"; }

  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) world.RunFrame(kFrame);
  }
  template <class T>
  T& Make(std::string name) {
    auto asset = std::make_unique<T>();
    asset->SetName(std::move(name));
    T& ref = *asset;
    owned.push_back(std::move(asset));
    return ref;
  }
  AnimationClip& Clip(std::string name, bool loop = false) {
    AnimationClip& clip = Make<AnimationClip>(std::move(name));
    clip.loop = loop;
    return clip;
  }
  // Figure > Arm.L > Forearm.
  Node& Figure() {
    Node& figure = Node::Create("Figure");
    Node& arm = Node::Create("Arm.L", &figure.GetTransform());
    Node::Create("Forearm", &arm.GetTransform());
    return figure;
  }
  static Transform& Arm(Node& figure) { return figure.Child(0).GetTransform(); }

  World world;
  std::vector<std::unique_ptr<Asset>> owned;
  int errors = 0;
};

}  // namespace engine
