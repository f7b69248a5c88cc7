// The customers: one template that every customer is copied from (its states, its
// walker, its bag, its cash and card and its speech line), the station stairs they
// come up and go down, and the notes they pay with.

#include "content/Catalogue.h"
#include "content/CounterModels.h"
#include "content/Models.h"
#include "content/OperationsParts.h"
#include "content/People.h"
#include "content/Theme.h"
#include "engine/core/Error.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/Outline.h"
#include "game/checkout/MoneyReceiveMethod.h"
#include "game/customers/CustomerFSM.h"
#include "game/customers/CustomerSkin.h"
#include "game/customers/CustomerStates.h"
#include "game/customers/GameManager.h"
#include "game/props/MarkerMotion.h"
#include "game/store/SceneReferences.h"

namespace content {
namespace {
using engine::Node;
using engine::Vec3;

constexpr const char* kTemplate = "Customer";
constexpr float kWalkSpeed = 1.25f, kAcceleration = 6, kTurnRate = 360, kRadius = 0.2f, kHeight = 1.7f;
// The speech line floats over the head; the money is held at the fingers.
constexpr Vec3 kSpeechAt{0, 2.02f, 0};
constexpr engine::Vec2 kSpeechSize{1.8f, 0.24f};
constexpr Vec3 kHeld{0, -0.09f, 0.03f};
constexpr Vec3 kTapBox{0.2f, 0.16f, 0.12f};
constexpr Vec3 kInBag{0, -0.12f, 0};

std::vector<float> CashAmounts() {
  std::vector<float> amounts;
  if (const engine::Json* list = Store().store.Find("cashAmountToGive"))
    for (const engine::Json& v : list->Items()) amounts.push_back(static_cast<float>(v.AsNumber()));
  return amounts;
}

// The cash or the card, hidden until the customer offers it; a tap on its box takes it.
template <class Method>
Node& Payment(const char* name, engine::Transform& hand, game::CustomerFSM& fsm,
              const std::function<void(engine::MeshBuilder&)>& model) {
  Node& node = Node::Create(name, &hand);
  node.GetTransform().SetLocalPosition(kHeld);
  models::Show(models::Cached(std::string("customer/") + name, model), "model", &node.GetTransform())
      .SetContactShadow(false);
  node.AddComponent<engine::BoxCollider>([](engine::BoxCollider& c) { c.SetSize(kTapBox); });
  auto& glow = node.AddComponent<engine::Outline>([](engine::Outline& o) { o.SetColor(theme::kGold); });
  node.AddComponent<Method>([&](Method& m) {
    m.npc = fsm;
    m.outlines.emplace_back(glow);
  });
  node.SetActive(false);
  return node;
}

// The shopping bag in the left hand: its first child is where taken goods go.
engine::Transform& ShoppingBag(Node& root) {
  Node& bag = Node::Create("shopping bag", &root.GetTransform());
  Node::Create("contents", &bag.GetTransform()).GetTransform().SetLocalPosition(kInBag);
  auto& tote = models::Show(models::Cached("customer/tote", counter::PaperBag), "tote", &bag.GetTransform());
  tote.GetTransform().SetLocalScale(Vec3(0.6f));
  tote.GetTransform().SetLocalPosition({0, -0.04f, 0});
  tote.SetContactShadow(false);
  return bag.GetTransform();
}

template <class State>
State& Add(Node& root, const std::function<void(State&)>& init = {}) {
  return root.AddComponent<State>(init);
}

void States(Node& root, game::CustomerFSM& fsm, Vec3 exit) {
  auto& collect = Add<game::CustomerCollectState>(root, [](auto& s) { s.text = {"Hud", "tooExpensive"}; });
  auto& queued = Add<game::CustomerWaitQueue>(root);
  auto& paying = Add<game::CustomerWaitForPayment>(root);
  auto& gone = Add<game::CustomerIdleState>(root, [](auto& s) { s.destroy = true; });
  auto walk = [&](game::CustomerStateBase& next) -> game::CustomerMoveState& {
    return Add<game::CustomerMoveState>(root, [&](game::CustomerMoveState& s) {
      s.nextState = next;
      s.text = {"Hud", "givingUp"};
    });
  };
  fsm.moveToCollectState = walk(collect);
  fsm.moveToQueueState = walk(queued);
  fsm.moveToCashierState = walk(paying);
  game::CustomerMoveState& out = walk(gone);
  out.targetDestination = exit;
  fsm.moveToZero = out;
}

game::CustomerFSM& BuildTemplate(Vec3 exit) {
  Node& root = engine::World::Current().CreateTemplate(kTemplate);
  auto& agent = root.AddComponent<engine::NavAgent>([](engine::NavAgent& a) {
    a.SetSpeed(kWalkSpeed);
    a.SetAcceleration(kAcceleration);
    a.SetAngularSpeed(kTurnRate);
    a.SetRadius(kRadius);
    a.SetHeight(kHeight);
    a.SetUpdateRotation(false);
  });
  auto& fsm = root.AddComponent<game::CustomerFSM>([&](game::CustomerFSM& c) {
    c.skinPrefabs = people::CustomerSkins();
    c.agent = agent;
    c.cashAmountToGive = CashAmounts();
  });
  fsm.bag = ShoppingBag(root);
  Node& hand = Node::Create("payment", &root.GetTransform());
  fsm.paymentMethodParent = hand.GetTransform();
  fsm.cash = Payment<game::CashReceiveMethod>("cash", hand.GetTransform(), fsm, counter::CashInHand);
  fsm.card = Payment<game::CardReceiveMethod>("card", hand.GetTransform(), fsm, counter::Card);
  fsm.speechText = WorldText(root.GetTransform(), "speech", kSpeechAt, kSpeechSize, theme::kText);
  // The line stays in sight when the customer stands close under a low view, as at the till.
  engine::Node& speechHolder = fsm.speechText->GetTransform().Parent()->Parent()->GetNode();
  speechHolder.AddComponent<game::StayBelowViewTop>([&](game::StayBelowViewTop& s) {
    s.halfHeight = kSpeechSize.y / 2;
    s.words = fsm.speechText;
  });
  States(root, fsm, exit);
  return fsm;
}
}  // namespace

void BuildCustomers(const ShopHandles& shop, game::SceneReferences& refs) {
  engine::World& world = engine::World::Current();
  Vec3 exit = shop.Spot(shop::kCustomerExit).Position();
  Node* made = world.FindTemplate(kTemplate);
  game::CustomerFSM* found = made ? made->GetComponent<game::CustomerFSM>() : &BuildTemplate(exit);
  if (!found) throw engine::InvalidOperationError("the customer template has no customer on it");
  game::CustomerFSM& model = *found;
  game::GameManager& manager = *refs.gameManager;
  manager.npcPrefab = {model};
  for (const shop::Spot& spawn : shop::kCustomerSpawns) manager.npcSpawnPoses.emplace_back(shop.Spot(spawn));
}

}  // namespace content
