// The timed gift box: its spawner at the shop's gift spot, and the effect that
// marks the box: a burst of gold as it appears, golden sparkles, the time left on
// a plate above it and a turning arrow over the plate.

#include "content/Gifts.h"
#include "content/Models.h"
#include "content/Theme.h"
#include "content/UiKit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gifts/RewardedItemBoxSpawner.h"
#include "game/hud/UIMotion.h"
#include "game/props/MarkerMotion.h"

namespace content {
namespace {
using engine::Node;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kPlate{220, 84};
constexpr float kPlateScale = 0.0022f;
constexpr float kPlateHeight = 0.6f;
constexpr float kText = 52;
constexpr float kArrowHeight = 0.8f;  // the arrow's tip, just over the countdown plate
// The burst's node goes once its last spark has faded.
constexpr float kBurstSeconds = 0.8f;

// How a spray of gold sparks rises from the box.
struct Spray {
  float rate;  // sparks a second
  int burst;   // sparks at once when shown
  float life, speed, spread, fall, startSize;
};
constexpr Spray kSparkles{14, 0, 1.2f, 0.45f, 35, 0.1f, 0.07f};
constexpr Spray kBurst{0, 28, 0.5f, 1.4f, 80, 1.5f, 0.09f};

Node& GoldSpray(Node& effect, const char* name, const Spray& spray) {
  Node& node = Node::Create(name, &effect.GetTransform());
  node.GetTransform().SetLocalRotation(engine::EulerToQuat({-90, 0, 0}));
  node.AddComponent<engine::ParticleSystem>([&](engine::ParticleSystem& p) {
    p.SetEmissionRate(spray.rate);
    p.SetBurst(spray.burst);
    p.SetLifetime(spray.life);
    p.SetSpeed(spray.speed);
    p.SetSpread(spray.spread);
    p.SetGravity({0, -spray.fall, 0});
    p.SetSizeOverLife(spray.startSize, 0.01f);
    p.SetColorOverLife(theme::kGold, theme::kGold.WithAlpha(0));
    p.SetPlayOnEnable(true);
  });
  return node;
}

void Burst(Node& effect) {
  GoldSpray(effect, "burst", kBurst).AddComponent<game::DisableAfterInit>([](game::DisableAfterInit& d) {
    d.delay = kBurstSeconds;
  });
}

// A flat arrow pointing down, its tip at the origin.
void ArrowModel(engine::MeshBuilder& b) {
  const Vec2 head[] = {{-0.1f, 0.1f}, {0.1f, 0.1f}, {0.0f, 0.0f}};
  b.Extrude(head, 0.03f, 0.004f, theme::kGold);
  b.Box({0.07f, 0.12f, 0.03f}, 0.004f, theme::kGold, {{0, 0.16f, 0}});
}

void Arrow(Node& effect) {
  Node& node = Node::Create("arrow", &effect.GetTransform());
  node.GetTransform().SetLocalPosition({0, kArrowHeight, 0});
  models::Show(models::Cached("gift arrow", ArrowModel), "model", &node.GetTransform()).SetContactShadow(false);
  node.AddComponent<game::Rotate>();
}

void Countdown(Node& effect) {
  engine::RectTransform& rect =
      kit::WorldCanvas("countdown", effect.GetTransform(), {0, kPlateHeight, 0}, 1 / kPlateScale);
  rect.SetSizeDelta(kPlate);
  Node& node = rect.GetNode();
  node.AddComponent<engine::Image>([](engine::Image& plate) {
    plate.SetSprite(&engine::CanvasSystem::Get().RoundedRect(kPlate.y / 2));
    plate.SetType(engine::ImageType::Sliced);
    plate.SetColor(theme::kCoral);
  });
  Node& label = Node::Create<engine::RectTransform>("time", &node.GetTransform());
  auto& labelRect = static_cast<engine::RectTransform&>(label.GetTransform());
  labelRect.SetSizeDelta(kPlate);
  label.AddComponent<engine::Text>([](engine::Text& t) {
    t.SetFontSize(kText);
    t.SetAlignment(engine::TextAnchor::MiddleCenter);
    t.SetColor(theme::kWhite);
    t.SetFontStyle(engine::FontStyle::Bold);
  });
}
}  // namespace

void BuildGiftBox(const std::vector<engine::Ref<game::ItemSO>>& products, Vec3 spot, float yaw) {
  Node& effect = Node::Create("gift box effect");
  GoldSpray(effect, "sparkles", kSparkles);
  Burst(effect);
  Countdown(effect);
  Arrow(effect);
  effect.SetActive(false);
  Node& node = Node::Create("gift box spawner");
  node.GetTransform().SetPosition(spot);
  node.GetTransform().SetRotation(engine::EulerToQuat({0, yaw, 0}));
  node.AddComponent<game::RewardedItemBoxSpawner>([&](game::RewardedItemBoxSpawner& s) {
    s.productDatas = products;
    s.spawnPoint = node.GetTransform();
    s.effect = effect;
  });
}

}  // namespace content
