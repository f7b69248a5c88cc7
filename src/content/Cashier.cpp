// The cashier the player can hire: a person in the shop's apron behind the till,
// with the time left over its head. It waits out of sight until hired.

#include "content/OperationsParts.h"
#include "content/People.h"
#include "content/Theme.h"
#include "engine/animation/Animator.h"
#include "game/checkout/CashierNPC.h"
#include "game/checkout/CashierTable.h"
#include "game/customers/CustomerFSM.h"
#include "game/customers/CustomerSkin.h"
#include "game/customers/GameManager.h"
#include "game/store/SceneReferences.h"

namespace content {
namespace {
using engine::Vec3;

// Behind the till's right half, clear of where the player stands to work it.
constexpr Vec3 kStand{0.45f, 0, -0.72f};
constexpr Vec3 kHeadTextAt{0, 2.0f, 0};
constexpr engine::Vec2 kHeadTextSize{1.4f, 0.22f};
}  // namespace

void BuildHiredCashier(game::CashierTable& counter, const ShopHandles& shop, game::SceneReferences& refs) {
  const engine::Transform& till = shop.Spot(shop::kCounter);
  game::CustomerSkin& person = people::BuildPerson(people::CashierLook(), nullptr);
  engine::Node& node = person.GetNode();
  node.SetName("hired cashier");
  node.GetTransform().SetPositionAndRotation(till.TransformPoint(kStand), till.Rotation());
  node.GetTransform().SetLocalScale(Vec3(game::CustomerFSM::kSkinScale));
  engine::Text& head = WorldText(node.GetTransform(), "time left", kHeadTextAt / game::CustomerFSM::kSkinScale,
                                 kHeadTextSize, theme::kTextSmall);
  refs.gameManager->cashierNpc = node.AddComponent<game::CashierNPC>([&](game::CashierNPC& c) {
    c.cashierTable = counter;
    c.animator = node.GetComponent<engine::Animator>();
    c.headText = head;
  });
  node.SetActive(false);
}

}  // namespace content
