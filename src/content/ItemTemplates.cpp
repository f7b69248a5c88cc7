/*
 * Turns the entries of the store data's `productLooks` into template recipes and picture recipes.
 * MakeUnit builds the template: a root with the Item and its collider, and a `graphic` child that
 * holds the model. A garment has a second, hung model beside the folded one, and an animator whose
 * two states switch between them. The clips and their controller are looked up by name before they
 * are made, so all garments share one set.
 */
#include "content/ProductModels.h"
#include "content/Templates.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics/Collider.h"
#include "engine/render/Outline.h"
#include "engine/scene/World.h"
#include "game/inventory/Item.h"

// Product units: an Item with its model (a garment also hung, switched by its "Fold" and "Open" states).
namespace content {
namespace {
using engine::Node;

// Shoes show three quarters of their side on a shelf.
constexpr float kShoeTurn = 20;
constexpr float kSwitchSeconds = 0.02f;

// A state's clip: shows one of the model's two forms and hides the other.
engine::AnimationClip& FormClip(const char* name, bool hung) {
  if (auto* made = engine::assets::Find<engine::AnimationClip>(name)) return *made;
  auto& clip = engine::assets::Store().Create<engine::AnimationClip>(name);
  // The curves find their targets by path, so `graphic`, `model` and `hung` must stay the node
  // names that MakeUnit gives.
  clip.SetCurve("graphic/model", engine::AnimatedProperty::Active,
                engine::AnimationCurve::Constant(0, kSwitchSeconds, hung ? 0.0f : 1.0f));
  clip.SetCurve("graphic/hung", engine::AnimatedProperty::Active,
                engine::AnimationCurve::Constant(0, kSwitchSeconds, hung ? 1.0f : 0.0f));
  return clip;
}

engine::AnimatorController& GarmentForms() {
  if (auto* made = engine::assets::Find<engine::AnimatorController>("garment forms")) return *made;
  auto& controller = engine::assets::Store().Create<engine::AnimatorController>("garment forms");
  controller.AddState("Fold", &FormClip("garment folded", false));
  controller.AddState("Open", &FormClip("garment hung", true));
  // Agrees with MakeUnit, which starts the hung form inactive.
  controller.defaultState = "Fold";
  return controller;
}

bool IsShoe(models::ProductKind kind) {
  using enum models::ProductKind;
  return kind == Trainer || kind == Heel || kind == Boot;
}

Node* MakeUnit(const std::string& name, models::ProductKind kind, engine::Color color) {
  Node& root = engine::World::Current().CreateTemplate("item/" + name);
  Node& graphic = Node::Create("graphic", &root.GetTransform());
  if (IsShoe(kind)) graphic.GetTransform().SetLocalEulerAngles({0, kShoeTurn, 0});
  graphic.AddComponent<engine::Outline>([](engine::Outline& o) { o.SetEnabled(false); });
  engine::Mesh& folded = kit::MeshNamed("product/" + name, [&] { return models::Product(kind, color); });
  kit::Show(folded, kit::Painted(), "model", graphic.GetTransform());
  auto& item = root.AddComponent<game::Item>([&](game::Item& i) {
    i.itemData = engine::assets::Find<game::ItemSO>(name);
    i.graphic = graphic.GetTransform();
  });
  if (models::IsGarment(kind)) {
    engine::Mesh& hung = kit::MeshNamed("product hung/" + name, [&] { return models::HungGarment(kind, color); });
    auto& hanging = kit::Show(hung, kit::Painted(), "hung", graphic.GetTransform());
    hanging.SetContactShadow(false);
    hanging.GetNode().SetActive(false);
    item.shift = root.AddComponent<engine::Animator>([](engine::Animator& a) { a.controller = &GarmentForms(); });
  }
  // The box is measured on the folded mesh, for garments too, and stays disabled in the template.
  engine::Bounds bounds = folded.LocalBounds();
  item.itemCollider = root.AddComponent<engine::BoxCollider>([&](engine::BoxCollider& c) {
    c.SetCenter(bounds.center);
    c.SetSize(bounds.Size());
    c.SetEnabled(false);
  });
  return &root;
}
}  // namespace

void RegisterProductTemplates(const StoreData& data) {
  const engine::Json* looks = data.store.Find("productLooks");
  if (!looks) return;
  for (const auto& [name, look] : looks->Members()) {
    const engine::Json* model = look.Find("model");
    auto kind = model ? models::KindNamed(model->AsString()) : std::nullopt;
    // An entry with no model, or with an unknown model name, gets neither template nor picture; a
    // missing colour means white.
    if (!kind) continue;
    engine::Color color = kit::ParseColor(look.Find("colour") ? look.Find("colour")->AsString() : "#FFFFFF");
    // The recipes copy the name, kind and colour, since they may run after this loop and `data`
    // are gone.
    engine::resources::RegisterTemplate("item/" + name, [name, kind, color] { return MakeUnit(name, *kind, color); });
    kit::PictureOf(name, [kind, color] { return models::Product(*kind, color); });
  }
}

}  // namespace content
