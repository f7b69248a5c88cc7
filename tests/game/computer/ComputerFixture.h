#pragma once
// The real scene with the player at the store's computer: opening it by a tap,
// finding the screen's buttons by name and pressing them as a player does.

#include <functional>
#include <string>

#include "engine/core/Format.h"
#include "game/ads/AdsManager.h"
#include "game/computer/BankPanel.h"
#include "game/computer/CataloguePanels.h"
#include "game/computer/PC.h"
#include "game/computer/StorePanel.h"
#include "game/inventory/InventoryFixture.h"
#include "game/player/InputManager.h"

namespace game::testing {

class ComputerTest : public InventoryTest {
 protected:
  PC& pc() const { return *SceneReferences::Get().pC; }
  StorePanel& shop() const { return *world->FindFirst<StorePanel>(true); }
  engine::Node& screen() const { return pc().canvasPC->GetNode(); }

  // Stands at the computer, looks at its screen and taps it; the screen opens a second later.
  void OpenComputer() {
    StandAt(content::shop::kComputerPlayer.position);
    LookAt(screen().GetTransform().Position());
    ASSERT_EQ(player().pointingObject.TryGet(), &pc()) << "the crosshair is not on the computer";
    Tap(Centre(), 0.1f);
    Seconds(1.2f);
    ASSERT_TRUE(pc().usingPC);
  }
  // The first active node of that name on the screen, searched depth first.
  engine::Node& Find(const std::string& name, engine::Node* under = nullptr) const {
    engine::Node* found = nullptr;
    (under ? *under : screen()).Walk([&](engine::Node& n) {
      if (!found && n.Name() == name && n.ActiveInHierarchy()) found = &n;
    });
    if (!found) throw engine::KeyNotFoundError("nothing named " + name + " on the screen");
    return *found;
  }
  void Press(const std::string& name, engine::Node* under = nullptr) {
    TapNode(Find(name, under));
    Seconds(0.5f);
  }
  // The product page's first cell of a product.
  ProductCell& Cell(const std::string& product) const {
    for (const engine::Ref<engine::Node>& node : world->FindFirst<ProductsPanel>(true)->products)
      if (auto* cell = node->GetComponent<ProductCell>(); cell->itemData == &Product(product)) return *cell;
    throw engine::KeyNotFoundError("no cell of " + product);
  }
  // Cash and energy as a later session would have them.
  void Fund(float cash, int energy = 0) {
    store().cash = cash;
    store().energy = energy;
  }
  // A message of the "Messages" table as the notice shows it.
  std::string Shown(const char* key) const { return Message(key); }
};

}  // namespace game::testing
