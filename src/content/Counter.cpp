// The checkout counter: its model on the shop's counter spot, the till's screen,
// the slots the goods are laid out on, the bag, the change and the counter camera.

#include <algorithm>

#include "content/CounterModels.h"
#include "content/HidesWhileShown.h"
#include "content/HudParts.h"
#include "content/Models.h"
#include "content/OperationsParts.h"
#include "content/Theme.h"
#include "content/UiKit.h"
#include "content/ViewTakeover.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/checkout/CashierTable.h"
#include "game/gifts/OnlineGift.h"
#include "game/hud/LocalizedText.h"
#include "game/hud/UIManager.h"
#include "game/player/Player.h"
#include "game/store/SceneReferences.h"

namespace content {
namespace {
using engine::Node;
using engine::Transform;
using engine::Vec3;

// Goods on the counter are shown at 5 times the slot's scale (content's rule for counter slots).
constexpr float kSlotScale = 0.2f;
constexpr float kSlotsFront = 0.2f, kSlotsBack = -0.14f, kSlotSpacing = 0.35f;
constexpr int kShirtSlots = 3, kOtherSlots = 3;
constexpr float kSlotsLeft = -0.65f;
// Change appears at the till's drawer and is stacked by the till on the customers' side.
constexpr Vec3 kChangeSpawn{0.66f, counter::kTopHeight + 0.14f, -0.3f};
constexpr Vec3 kChangeStack{0.66f, counter::kTopHeight + 0.004f, 0.28f};
constexpr float kCameraDepth = 2;
// The counter's view: behind the player and above a head, turned towards the queue and looking
// down less than the player does, so that the counter, the till's screen and all nine spots of
// the queue (which runs off to the right towards the shop front) are in sight under the HUD.
constexpr float kCameraStepBack = 0.67f;
constexpr float kCameraHeight = 2.3f;
constexpr float kCameraTurn = 12;
constexpr float kCameraPitch = 22;
// The screen: a world canvas this many units wide, whatever the screen's size in metres.
constexpr float kScreenUnits = 500;
constexpr engine::Color kScreenInk = engine::Color::Hex(0xEAF4F2);
constexpr float kLineWidth = 450;

engine::Node& Template(const std::string& name, const std::function<void(Node&)>& build) {
  engine::World& world = engine::World::Current();
  if (Node* made = world.FindTemplate(name)) return *made;
  Node& root = world.CreateTemplate(name);
  build(root);
  return root;
}

// A note or coin of a value, made once per world and put out by the counter.
engine::Ref<Node> Change(float value, bool coin) {
  std::string name = std::string(coin ? "counter/coin " : "counter/note ") + std::to_string(value);
  return Template(name, [&](Node& root) {
    auto& mesh = models::Cached(name, [&](engine::MeshBuilder& b) {
      if (coin)
        counter::Coin(b, value);
      else
        counter::Note(b, value);
    });
    models::Show(mesh, "money", &root.GetTransform()).SetContactShadow(false);
  });
}

Transform& Marker(const char* name, Transform& parent, Vec3 at, Vec3 euler = Vec3(0), float scale = 1) {
  Node& node = Node::Create(name, &parent);
  node.GetTransform().SetLocalPosition(at);
  node.GetTransform().SetLocalEulerAngles(euler);
  node.GetTransform().SetLocalScale(Vec3(scale));
  return node.GetTransform();
}

std::vector<engine::Ref<Transform>> Slots(Transform& counter, const char* name, float z, int count) {
  std::vector<engine::Ref<Transform>> slots;
  slots.reserve(static_cast<size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i)
    slots.emplace_back(Marker(name, counter,
                              {kSlotsLeft + kSlotSpacing * static_cast<float>(i), counter::kTopHeight, z}, Vec3(0),
                              kSlotScale));
  return slots;
}

// The bag's mouth opens a little as each item drops in.
engine::AnimatorController& BagMotion() {
  constexpr const char* kName = "counter/bag motion";
  if (auto* made = engine::assets::Find<engine::AnimatorController>(kName)) return *made;
  auto& clip = engine::assets::Store().Create<engine::AnimationClip>("counter/bag open");
  auto pulse = [](float rest, float peak) {
    return engine::AnimationCurve::Smooth({{0, rest}, {0.12f, peak}, {0.4f, rest}});
  };
  clip.SetCurve("paper bag", engine::AnimatedProperty::ScaleX, pulse(1, 1.1f))
      .SetCurve("paper bag", engine::AnimatedProperty::ScaleZ, pulse(1, 1.12f))
      .SetCurve("paper bag", engine::AnimatedProperty::ScaleY, pulse(1, 0.95f));
  auto& c = engine::assets::Store().Create<engine::AnimatorController>(kName);
  c.AddState("Idle", nullptr);
  c.AddState("BagOpen", &clip);
  c.AddTransition("BagOpen", "Idle").AfterExitTime(1).FadeOver(0);
  return c;
}

Transform& Bag(Transform& counter, game::CashierTable& table) {
  Transform& mouth = Marker("bag", counter, counter::kBagMouth);
  models::Show(models::Cached("counter/paper bag", counter::PaperBag), "paper bag", &mouth);
  table.baganim =
      mouth.GetNode().AddComponent<engine::Animator>([](engine::Animator& a) { a.controller = &BagMotion(); });
  return mouth;
}

// One line of the screen: the value (the label the counter writes and shows) on the right, and its
// caption on the left, as large, which shows and hides with it; smaller captions could not be read
// from the counter's camera.
engine::Text& ScreenLine(engine::RectTransform& screen, const char* key, float y, float size, bool shown) {
  engine::RectTransform& row = kit::Place(key, screen, {0.5f, 1}, {kLineWidth, size * 1.4f}, {0, y}, {0.5f, 1});
  engine::Text& value = kit::Label(row, "", size, kScreenInk, engine::TextAnchor::MiddleRight);
  value.SetFontStyle(engine::FontStyle::Bold);
  engine::RectTransform& caption = kit::Stretch("caption", value.GetTransform());
  hud::LocalLabel(caption, "Hud", key, size, theme::kGold, engine::TextAnchor::MiddleLeft);
  value.GetNode().SetActive(shown);
  return value;
}

void Screen(Transform& counter, game::CashierTable& table) {
  const Vec3 turn{counter::kScreenTilt, counter::kScreenYaw, 0};
  Node& node = Node::Create<engine::RectTransform>("till screen", &counter);
  auto& screen = static_cast<engine::RectTransform&>(node.GetTransform());
  node.AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
  const float unitsPerMetre = kScreenUnits / counter::kScreenSize.x;
  screen.SetSizeDelta(counter::kScreenSize * unitsPerMetre);
  screen.SetLocalPosition(counter::kScreenCentre - engine::EulerToQuat(turn) * Vec3(0, 0, 0.004f));
  screen.SetLocalEulerAngles(turn);
  screen.SetLocalScale(Vec3(1 / unitsPerMetre));
  engine::RectTransform& head = kit::Place("title", screen, {0.5f, 1}, {kLineWidth, 56}, {0, -12}, {0.5f, 1});
  table.title = hud::LocalLabel(head, "Literals", "Waiting", 40, theme::kWhite);
  table.title->SetFontStyle(engine::FontStyle::Bold);
  table.price = ScreenLine(screen, "checkoutTotal", -74, 54, false);
  table.receive = ScreenLine(screen, "checkoutReceived", -158, 36, false);
  table.change = ScreenLine(screen, "checkoutChange", -210, 36, false);
  table.give = ScreenLine(screen, "checkoutGiven", -262, 36, false);
  engine::RectTransform& card = kit::Place("card", screen, {0.5f, 1}, {kLineWidth, 56}, {0, -170}, {0.5f, 1});
  table.cardTitle = hud::LocalLabel(card, "Hud", "cardCharge", 40, theme::kGold);
  table.cardTitle->GetNode().SetActive(false);
}

void Camera(Transform& counter, game::CashierTable& table, const Transform& playerSpot, game::SceneReferences& refs) {
  engine::Camera& eye = *refs.mainCam;
  Node& node = Node::Create("counter camera", &counter);
  Vec3 forward = playerSpot.Rotation() * Vec3(0, 0, 1);
  Vec3 back = -engine::SafeNormalize(Vec3(forward.x, 0, forward.z)) * kCameraStepBack;
  Vec3 foot{playerSpot.Position().x, 0, playerSpot.Position().z};
  node.GetTransform().SetPosition(foot + Vec3(0, kCameraHeight, 0) + back);
  float yaw = playerSpot.EulerAngles().y + kCameraTurn;
  node.GetTransform().SetRotation(engine::EulerToQuat({kCameraPitch, yaw, 0}));
  node.AddComponent<engine::Camera>([&](engine::Camera& c) {
    c.SetFieldOfView(eye.FieldOfView());
    c.SetDepth(kCameraDepth);
  });
  node.AddComponent<ViewTakeover>();
  // The gift button would cover the till's screen, whose total the player reads from here.
  if (game::OnlineGift* gift = refs.onlineGift.TryGet()) {
    auto& group = gift->GetNode().AddComponent<engine::CanvasGroup>();
    node.AddComponent<HidesWhileShown>([&](HidesWhileShown& h) { h.hidden = group; });
  }
  node.SetActive(false);
  table.cashierCam = node;
}

void Money(game::CashierTable& t) {
  t.cash1USDPrefab = Change(1, false);
  t.cash5USDPrefab = Change(5, false);
  t.cash10USDPrefab = Change(10, false);
  t.cash20USDPrefab = Change(20, false);
  t.cash50USDPrefab = Change(50, false);
  t.coin1cPrefab = Change(0.01f, true);
  t.coin5cPrefab = Change(0.05f, true);
  t.coin10cPrefab = Change(0.1f, true);
  t.coin25cPrefab = Change(0.25f, true);
  t.coin50cPrefab = Change(0.5f, true);
}
}  // namespace

game::CashierTable& BuildCounter(const ShopHandles& shop, game::SceneReferences& refs) {
  const Transform& spot = shop.Spot(shop::kCounter);
  Node& root = Node::Create("checkout counter");
  root.SetLayer(engine::layers::NameToLayer("Interactable"));
  Transform& counter = root.GetTransform();
  counter.SetPositionAndRotation(spot.Position(), spot.Rotation());
  models::Show(models::Cached("counter/body", counter::Body), "body", &counter);
  models::Show(models::Cached("counter/terminal", counter::Terminal), "card terminal", &counter)
      .GetTransform()
      .SetLocalPosition(counter::kTerminal);
  root.AddComponent<engine::BoxCollider>([](engine::BoxCollider& c) {
    c.SetSize(counter::kBodySize);
    c.SetCenter({0, counter::kBodySize.y / 2, 0});
  });
  auto& outline = root.AddComponent<engine::Outline>([](engine::Outline& o) { o.SetColor(theme::kGold); });
  outline.SetEnabled(false);
  auto& table = root.AddComponent<game::CashierTable>([&](game::CashierTable& t) {
    t.outline = outline;
    t.itemPos = Slots(counter, "shirt slot", kSlotsFront, kShirtSlots);
    t.itemPosBag = Slots(counter, "slot", kSlotsBack, kOtherSlots);
    t.itemPosDone = Marker("done", counter, counter::kBagMouth);
    t.cashSpawnPos = Marker("change appears", counter, kChangeSpawn);
    t.cashDisplacePos = Marker("change stack", counter, kChangeStack);
    t.cardPos = Marker("card on terminal", counter, counter::kTerminal + Vec3(0, 0.045f, -0.01f), {90, 0, 0});
    t.playerPos = shop.Spot(shop::kCounterPlayer);
    for (int i = 0; i < shop::kQueueLength; ++i) t.queuePos.emplace_back(shop.Spot(shop::QueueSpot(i)));
    Money(t);
  });
  table.posBag = Bag(counter, table);
  Screen(counter, table);
  Camera(counter, table, shop.Spot(shop::kCounterPlayer), refs);
  refs.cashierTable = table;
  return table;
}

}  // namespace content
