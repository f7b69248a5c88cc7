#pragma once
// A template named in a data asset: known by name, made on first use, and
// checked when the asset loads, so a broken name stops the load with its key.

#include <string>

#include "engine/core/Reflection.h"

namespace engine {
class Node;
}

namespace game {

class Prefab {
 public:
  Prefab() = default;
  explicit Prefab(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  explicit operator bool() const { return !name_.empty(); }
  // The template; throws NullReferenceError when none is named or none has that name.
  engine::Node& Get() const;

  friend bool operator==(const Prefab&, const Prefab&) = default;

 private:
  std::string name_;
};

void Read(Prefab& prefab, const engine::Json& json, engine::JsonContext& context);
engine::Json Write(const Prefab& prefab, engine::JsonContext& context);
inline void Remap(Prefab&, const engine::RefMap&) {}

}  // namespace game
