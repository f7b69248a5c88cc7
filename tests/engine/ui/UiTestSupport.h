#pragma once
// A world with the interface installed, a canvas at a chosen screen size, and a
// batch that records what the interface draws instead of drawing it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/UiBatch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Ui.h"

namespace engine::testing {

class RecordingBatch final : public UiBatch {
 public:
  struct DrawCall {
    const Texture* texture;
    bool text;
    std::vector<UiVertex> vertices;
    std::vector<uint16_t> indices;
    float outlineWidth;
  };
  void BeginCanvas(const Mat4& t, bool) override { transform = t; }
  void Draw(const Texture* texture, std::span<const UiVertex> v, std::span<const uint16_t> i) override {
    draws.push_back({texture, false, {v.begin(), v.end()}, {i.begin(), i.end()}, 0});
    log.push_back("draw");
  }
  void DrawText(const Texture* atlas, std::span<const UiVertex> v, std::span<const uint16_t> i, float, float outline,
                const Color&) override {
    draws.push_back({atlas, true, {v.begin(), v.end()}, {i.begin(), i.end()}, outline});
    log.push_back("text");
  }
  void PushClip(const Rect&) override { log.push_back("clip"); }
  void PopClip() override { log.push_back("/clip"); }
  void PushMask() override { log.push_back("mask"); }
  void EndMaskShape() override { log.push_back("shape"); }
  void PopMask() override { log.push_back("/mask"); }
  void EndCanvas() override {}

  Mat4 transform{1};
  std::vector<DrawCall> draws;
  std::vector<std::string> log;
};

class UiTest : public ::testing::Test {
 protected:
  UiTest() : canvases(ui::Install(world)), input(input::Get()) { SetScreen({1920, 1080}); }
  // An error the interface logs is a failure unless the test expects it.
  void TearDown() override { EXPECT_EQ(log::ErrorCount(), errorsBefore) << "the interface logged an error"; }

  void SetScreen(Vec2 pixels) { input.SetScreenSize(pixels); }
  // A screen canvas scaled from 1920x1080, matching width and height alike.
  Canvas& MakeCanvas() {
    Node& node = Node::Create<RectTransform>("Canvas");
    node.AddComponent<CanvasScaler>();
    return node.AddComponent<Canvas>();
  }
  static RectTransform& MakeRect(const std::string& name, Transform& parent, Vec2 size = Vec2(100)) {
    auto& rect = static_cast<RectTransform&>(Node::Create<RectTransform>(name, &parent).GetTransform());
    rect.SetSizeDelta(size);
    return rect;
  }
  void Frame() { world.RunFrame(1 / 60.0f); }
  RecordingBatch DrawScreen() {
    RecordingBatch batch;
    canvases.Draw(batch, nullptr, input.ScreenSize());
    return batch;
  }
  // A finger that goes down for a frame and lifts where it went down.
  void Tap(int finger, Vec2 at) {
    input.PointerDown(finger, at);
    Frame();
    input.PointerUp(finger, at);
    Frame();
  }

  int errorsBefore = log::ErrorCount();
  World world;
  CanvasSystem& canvases;
  Input& input;
};

}  // namespace engine::testing
