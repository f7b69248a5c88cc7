// The timed gift box: its spawner at the shop's gift spot, and the effect that
// marks the box, golden sparkles with the time left on a plate above it.

#include "content/Gifts.h"
#include "content/Theme.h"
#include "content/UiKit.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gifts/RewardedItemBoxSpawner.h"

namespace content {
namespace {
using engine::Node;
using engine::Vec2;
using engine::Vec3;

constexpr Vec2 kPlate{220, 84};
constexpr float kPlateScale = 0.0022f;
constexpr float kPlateHeight = 0.6f;
constexpr float kText = 52;
constexpr float kSparkleRate = 14;
constexpr float kSparkleLife = 1.2f;

void Sparkles(Node& effect) {
  Node& node = Node::Create("sparkles", &effect.GetTransform());
  node.GetTransform().SetLocalRotation(engine::EulerToQuat({-90, 0, 0}));
  node.AddComponent<engine::ParticleSystem>([](engine::ParticleSystem& p) {
    p.SetEmissionRate(kSparkleRate);
    p.SetLifetime(kSparkleLife);
    p.SetSpeed(0.45f);
    p.SetSpread(35);
    p.SetGravity({0, -0.1f, 0});
    p.SetSizeOverLife(0.07f, 0.01f);
    p.SetColorOverLife(theme::kGold, theme::kGold.WithAlpha(0));
    p.SetPlayOnEnable(true);
  });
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
  Sparkles(effect);
  Countdown(effect);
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
