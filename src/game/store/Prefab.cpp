/*
 * Resolves template names to nodes and converts them to and from JSON, with an empty name stored
 * as null.
 */
#include "game/store/Prefab.h"

#include "engine/scene/Asset.h"
#include "engine/scene/Node.h"

namespace game {

engine::Node& Prefab::Get() const {
  if (auto* node = engine::resources::Load<engine::Node>(name_)) return *node;
  throw engine::NullReferenceError("no template named \"" + name_ + "\"");
}

void Read(Prefab& prefab, const engine::Json& json, engine::JsonContext& context) {
  if (json.IsNull()) {
    prefab = Prefab();
    return;
  }
  // A failed read returns before the assignment, so the prefab keeps its former value.
  if (!json.IsString()) return context.Fail("expected a template name");
  if (!engine::resources::Has(json.AsString())) return context.Fail("no template named \"" + json.AsString() + "\"");
  prefab = Prefab(json.AsString());
}

engine::Json Write(const Prefab& prefab, engine::JsonContext&) {
  // Null here matches the null case in Read, so an unnamed prefab survives saving and loading.
  return prefab ? engine::Json(prefab.Name()) : engine::Json();
}

}  // namespace game
