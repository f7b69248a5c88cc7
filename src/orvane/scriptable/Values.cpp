/*
 * Gives each kind of scriptable value its text form for `ValueText` callers and finds a display
 * name for an object known only by its base type. Vectors and colours are built from their
 * components, floats passing through `Shortest` here as they do alone. References yield the name
 * of the node they reach.
 */
#include "orvane/scriptable/Values.h"

#include <fmt/format.h>

#include "engine/core/Format.h"

namespace Orvane::Scriptable {

using engine::format::Shortest;

std::string ValueText(bool value) { return value ? "True" : "False"; }
std::string ValueText(int value) { return std::to_string(value); }
std::string ValueText(float value) { return Shortest(value); }

std::string ValueText(engine::Vec2 value) { return fmt::format("({}, {})", Shortest(value.x), Shortest(value.y)); }
std::string ValueText(engine::Vec2i value) { return fmt::format("({}, {})", value.x, value.y); }

std::string ValueText(engine::Vec3 value) {
  return fmt::format("({}, {}, {})", Shortest(value.x), Shortest(value.y), Shortest(value.z));
}

std::string ValueText(const engine::Color& value) {
  return fmt::format("RGBA({}, {}, {}, {})", Shortest(value.r), Shortest(value.g), Shortest(value.b),
                     Shortest(value.a));
}

std::string ValueText(const engine::Ref<engine::Node>& value) {
  const engine::Node* node = value.TryGet();
  return node ? node->Name() : std::string();
}

std::string ValueText(const engine::Ref<engine::Transform>& value) {
  const engine::Transform* transform = value.TryGet();
  return transform ? transform->GetNode().Name() : std::string();
}

std::string ObjectName(const engine::Object* object) {
  // A null pointer fails all three casts and ends as "Missing", as does an object of some other
  // kind, whereas an absent reference in `ValueText` gives an empty text.
  if (auto* node = dynamic_cast<const engine::Node*>(object)) return node->Name();
  if (auto* component = dynamic_cast<const engine::Component*>(object)) return component->GetNode().Name();
  if (auto* asset = dynamic_cast<const engine::Asset*>(object)) return asset->Name();
  return "Missing";
}

}  // namespace Orvane::Scriptable
