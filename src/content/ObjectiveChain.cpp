// The objective panel of the HUD and the chain behind it: the tutorial steps and
// the regular objectives of assets/store/objectives.json, with the arrow template
// that points at each step's target.

#include <functional>
#include <map>

#include "content/Catalogue.h"
#include "content/HidesWhileShown.h"
#include "content/HudParts.h"
#include "content/Introduction.h"
#include "content/OperationsParts.h"
#include "content/ShopLayout.h"
#include "content/Templates.h"
#include "content/Theme.h"
#include "content/UiKit.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Layers.h"
#include "game/checkout/CashierTab.h"
#include "game/checkout/CashierTable.h"
#include "game/computer/PC.h"
#include "game/hud/UIManager.h"
#include "game/inventory/Container.h"
#include "game/inventory/ItemBox.h"
#include "game/objectives/ObjectiveManager.h"
#include "game/objectives/Objectives.h"
#include "game/props/StoreBoard.h"
#include "game/props/TrashBin.h"
#include "game/store/SceneReferences.h"
#include "game/tutorials/TutorialArrow.h"
#include "game/tutorials/TutorialSteps.h"

namespace content {
namespace {
using engine::RectTransform;
// Adds the kind to the node and reads its authored fields.
using Maker = std::function<game::Objective&(engine::Node&, const engine::Json&, engine::JsonContext&)>;

constexpr engine::Vec2 kPanel{640, 170};
// The position is the panel's centre, measured from the top left corner. With a size of 640 by 170
// it is (360, -300), so the panel spans 40 to 680 across and 215 to 385 down.
constexpr engine::Vec2 kPanelAt{40 + kPanel.x / 2, -300};
// These checks tie the panel to the HUD's shared layout constants. The width may shrink freely,
// but the lower edge must match exactly, so moving or resizing the panel means changing
// kObjectiveCardBottom with it or the build stops.
static_assert(40 + kPanel.x <= hud::kLeftColumnRight);
static_assert(-kPanelAt.y + kPanel.y / 2 == hud::kObjectiveCardBottom);
constexpr engine::Color kArrowColour = theme::kCoral;
constexpr int kArrowSides = 12;

// Turns a component type into a function that can be chosen at run time. Errors met while reading
// the fields are collected in the context, not thrown here, so the caller has to look at it
// afterwards.
template <class T>
Maker Make() {
  return [](engine::Node& node, const engine::Json& fields, engine::JsonContext& context) -> game::Objective& {
    T& objective = node.AddComponent<T>();
    engine::field::ReadMembers(objective, fields, context);
    return objective;
  };
}

// Built once, on first use. The keys are matched against each entry's "kind", so a new objective
// class needs a line here before the file can name it; BuildObjectiveChain throws on a kind it
// can't find.
const std::map<std::string, Maker>& Kinds() {
  static const std::map<std::string, Maker> kinds{
      {"PickUpItemBoxTutorial", Make<game::PickUpItemBoxTutorial>()},
      {"OpenBoxTutorial", Make<game::OpenBoxTutorial>()},
      {"DisplaceItemTutorial", Make<game::DisplaceItemTutorial>()},
      {"SetPriceItemTutorial", Make<game::SetPriceItemTutorial>()},
      {"ThrowToTrashTutorial", Make<game::ThrowToTrashTutorial>()},
      {"OpenStoreTutorial", Make<game::OpenStoreTutorial>()},
      {"OpenPCTutorial", Make<game::OpenPCTutorial>()},
      {"CheckoutTutorial", Make<game::CheckoutTutorial>()},
      {"OrderAProductTutorial", Make<game::OrderAProductTutorial>()},
      {"CheckoutProcessTutorial", Make<game::CheckoutProcessTutorial>()},
      {"CheckoutProcess", Make<game::CheckoutProcess>()},
      {"OrderAProduct", Make<game::OrderAProduct>()},
      {"OrderFurniture", Make<game::OrderFurniture>()},
      {"ReachStoreLevelObjective", Make<game::ReachStoreLevelObjective>()},
      {"BuyLicense", Make<game::BuyLicense>()},
      {"BuySection", Make<game::BuySection>()},
      {"UseGarbageCollection", Make<game::UseGarbageCollection>()},
      {"UseHireCashier", Make<game::UseHireCashier>()},
  };
  return kinds;
}

// The scene objects that a step may point at, by the names the chain's file uses.
engine::Node* Target(const std::string& name, game::SceneReferences& refs) {
  // The bin and the sign are looked up in the current world, the counter and the computer through
  // the locator, so all four must be in place before a step names them.
  engine::World& world = engine::World::Current();
  if (name == "recyclingBin") return &world.FindFirst<game::TrashBin>(true)->GetNode();
  if (name == "openSign") return &world.FindFirst<game::StoreBoard>(true)->GetNode();
  if (name == "checkoutCounter") return &refs.cashierTable->GetNode();
  if (name == "shopComputer") return &refs.pC->GetNode();
  throw engine::KeyNotFoundError("objectives.json: no target named \"" + name + "\"");
}

game::TutorialArrow& ArrowTemplate() {
  engine::Node& root = engine::World::Current().CreateTemplate("TutorialArrow");
  engine::Mesh& mesh = kit::MeshNamed("tutorial arrow", [] {
    // Pairs of radius and height, turned about the vertical axis. The tip is at the origin, the
    // head widens to 0.16 at height 0.24, and a shaft of radius 0.06 runs up to 0.55, so the arrow
    // points down and its origin is the spot it touches.
    const engine::Vec2 profile[] = {{0, 0}, {0.16f, 0.24f}, {0.06f, 0.24f}, {0.06f, 0.55f}, {0, 0.55f}};
    engine::MeshBuilder builder;
    builder.Lathe(profile, kArrowSides, kArrowColour);
    return builder;
  });
  kit::Show(mesh, kit::Painted(), "model", root.GetTransform());
  // Pointing at a price tag, an arrow would fill the price editor's close view.
  int layer = engine::layers::NameToLayer("TutorialArrow");
  // Done after the model is attached, so that the model's node gets the layer too; a part added
  // later would keep its own.
  root.Walk([layer](engine::Node& part) { part.SetLayer(layer); });
  return root.AddComponent<game::TutorialArrow>();
}

engine::Transform& SpawnPoint(const char* name, const shop::Spot& spot, engine::Transform& parent) {
  engine::Node& node = engine::Node::Create(name, &parent);
  node.GetTransform().SetPosition(spot.position);
  node.GetTransform().SetEulerAngles(spot.rotation);
  return node.GetTransform();
}

// The fields that are plain values; targets, offsets and assets are found by name.
engine::Json PlainFields(const engine::Json& entry) {
  // Only the listed keys are copied, and a missing one is skipped so that the member keeps its
  // default. An entry with "kind", "targetObject" and "requiredStoreLevel" gives an object with
  // the level alone. A new plain member needs its key in this list, or its value in the file is
  // silently ignored.
  engine::Json fields = engine::Json::MakeObject();
  for (const char* plain : {"objectiveTitleString", "objectiveDescriptionString", "numberOfCheckout", "numberOfOrder",
                            "requiredStoreLevel"})
    if (const engine::Json* value = entry.Find(plain)) fields.Set(plain, *value);
  return fields;
}

// Gives a step its arrow, offset and target. Kinds not derived from ObjectTurorial are left
// untouched, even when their entry holds an offset or a target.
void Point(game::Objective& objective, const engine::Json& entry, game::SceneReferences& refs,
           game::TutorialArrow& arrow) {
  auto* pointing = dynamic_cast<game::ObjectTurorial*>(&objective);
  if (!pointing) return;
  pointing->arrowPrefab = arrow;
  // Without an "offset" the class's own default stays; when present it must hold three numbers, in
  // the order x, y, z.
  if (const engine::Json* offset = entry.Find("offset"))
    pointing->offset = {static_cast<float>(offset->At(0).AsNumber()), static_cast<float>(offset->At(1).AsNumber()),
                        static_cast<float>(offset->At(2).AsNumber())};
  if (const engine::Json* target = entry.Find("targetObject"))
    pointing->targetObject = Target(target->AsString(), refs);
}

RectTransform& BuildPanel(game::ObjectiveManager& manager, game::SceneReferences& refs) {
  RectTransform& card = kit::Card("objective panel", Overlay(refs), {0, 1}, kPanel, theme::kCard, kPanelAt);
  RectTransform& flash = kit::Stretch("splash", card);
  // White with zero alpha: the flash covers the card but can't be seen until its alpha is raised,
  // and it takes no raycasts meanwhile.
  manager.splash = kit::Rounded(flash, {1, 1, 1, 0}, theme::kRadius);
  manager.splash->SetRaycastTarget(false);
  // Taking 48 off the panel's width leaves a margin of 24 on either side; the text below uses the
  // same width so that both line up at the left.
  RectTransform& title = kit::Place("title", card, {0.5f, 1}, {kPanel.x - 48, 50}, {0, -38});
  manager.objectiveTitle = kit::Label(title, "", theme::kText, theme::kTeal, engine::TextAnchor::MiddleLeft);
  manager.objectiveTitle->SetFontStyle(engine::FontStyle::Bold);
  RectTransform& text = kit::Place("text", card, {0.5f, 0}, {kPanel.x - 48, 100}, {0, 62});
  manager.objectiveText = kit::Label(text, "", theme::kTextSmall, theme::kCharcoal, engine::TextAnchor::MiddleLeft);
  manager.objectiveText->SetBestFit(true, theme::kTextSmall, theme::kText);
  manager.objectivePanel = card;
  refs.uiManager->objectivePanel = card.GetNode();
  // The counter's drawer and keypad open in the card's corner.
  auto& group = card.GetNode().AddComponent<engine::CanvasGroup>();
  // The tab is optional here: if it hasn't been set on the UI manager yet, the panel is built
  // without the hiding. Build the tab first when the two share a scene.
  if (game::CashierTab* till = refs.uiManager->cashierTab.TryGet())
    till->GetNode().AddComponent<HidesWhileShown>([&](HidesWhileShown& h) { h.hidden = group; });
  return card;
}
}  // namespace

// Reads the file, builds the panel, then makes one child node per entry in file order, filling
// each objective before it joins the manager's list. The scene objects and item assets that the
// entries name must exist by now. An unknown kind, target or bad field throws partway, leaving the
// nodes made so far in the world.
void BuildObjectiveChain(game::SceneReferences& refs) {
  engine::Json document = ReadDocument(engine::World::Current().App().assetsPath + "/store/objectives.json");
  engine::Node& node = engine::Node::Create("objectives");
  auto& manager = node.AddComponent<game::ObjectiveManager>();
  manager.lastTutorialIndex = static_cast<int>(document.Find("lastTutorialIndex")->AsNumber());
  manager.defaultObjectiveString = {"Objectives", "defaultTitle"};
  manager.defaultObjectiveDescriptionString = {"Objectives", "defaultText"};
  BuildPanel(manager, refs);
  refs.objectiveManager = manager;
  game::TutorialArrow& arrow = ArrowTemplate();
  game::PickUpItemBoxTutorial* first = nullptr;
  for (const engine::Json& entry : document.Find("objectives")->Items()) {
    const std::string kind = entry.Find("kind")->AsString();
    auto maker = Kinds().find(kind);
    if (maker == Kinds().end()) throw engine::DataError("objectives.json: no objective kind \"" + kind + "\"");
    // Children are created in file order and nothing else is parented to this node, so a child's
    // place equals its index in manager.objectives.
    engine::Node& child = engine::Node::Create(kind, &node.GetTransform());
    // A fresh context for each entry, so the errors checked below belong to this entry alone; just
    // the first is reported.
    engine::JsonContext context;
    game::Objective& objective = maker->second(child, PlainFields(entry), context);
    if (!context.errors.empty()) throw engine::DataError("objectives.json: " + context.errors.front());
    objective.objectiveManager = manager;
    Point(objective, entry, refs, arrow);
    manager.objectives.emplace_back(objective);
    if (auto* pick = dynamic_cast<game::PickUpItemBoxTutorial*>(&objective)) {
      first = pick;
      pick->firstItemToSpawn = engine::assets::Find<game::ItemSO>(entry.Find("firstItemToSpawn")->AsString());
      pick->firstContainerToSpawn = engine::assets::Find<game::ItemSO>(entry.Find("firstContainerToSpawn")->AsString());
      // Under the step itself: a task's number is its place among the manager's children.
      pick->containerSpawnPos = SpawnPoint("starting shelf spot", shop::kStartingShelf, child.GetTransform());
      pick->itemSpawnPos = SpawnPoint("starting box spot", shop::kStartingBox, child.GetTransform());
    }
    // The links run from the pick-up step to later ones, so the open, displace and price steps
    // must come after it in the file. In the order pick-up, open, displace, price all three are
    // linked; an open step placed before the pick-up would be passed over here.
    if (!first) continue;
    if (auto* open = dynamic_cast<game::OpenBoxTutorial*>(&objective)) first->openBoxTutorial = open;
    if (auto* place = dynamic_cast<game::DisplaceItemTutorial*>(&objective)) first->displaceItemTutorial = place;
    if (auto* price = dynamic_cast<game::SetPriceItemTutorial*>(&objective)) first->setPriceItemTutorial = price;
  }
}

}  // namespace content
