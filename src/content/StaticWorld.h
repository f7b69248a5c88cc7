#pragma once
// The tools the shop's builders share: a gatherer that merges the static world into
// one mesh for each chunk and material (a room costs a few draws, and what lies behind
// a wall can be culled with it), and the colliders, triggers and occluders it stands on.

#include <deque>
#include <string>
#include <string_view>

#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"

namespace content::shop {

class StaticWorld {
 public:
  // The builder for one chunk (a room, the street...) in one material.
  engine::MeshBuilder& Into(std::string_view chunk, engine::Material& material);
  // A renderer for every mesh gathered, under `parent`. Merged meshes stand on much
  // more than one footprint, so they get no contact shadow of their own.
  void Build(engine::Transform* parent);

 private:
  struct Part {
    std::string chunk;
    engine::Material* material;
    engine::MeshBuilder builder;
  };
  std::deque<Part> parts_;
};

// A node at `centre` with a box collider of `size` on `layer` (and `tag`), turned by `yaw` degrees.
engine::Node& Solid(std::string name, engine::Vec3 centre, engine::Vec3 size, int layer, engine::Transform* parent,
                    std::string_view tag = {}, float yaw = 0);
// A thin solid (glass, a board, a railing) that also carves the navigation mesh: a box thinner
// than two of the mesh's cells may carve nothing, so customers would walk through it.
engine::Node& Barrier(std::string name, engine::Vec3 centre, engine::Vec3 size, engine::Transform* parent,
                      float yaw = 0);
// The same as a trigger, which stops nothing.
engine::Node& Trigger(std::string name, engine::Vec3 centre, engine::Vec3 size, int layer, engine::Transform* parent);
// An occluder standing on `base` (its bottom centre), `size` wide and high, facing along ±z turned by `yaw`.
void Occlude(engine::Vec3 base, engine::Vec2 size, float yaw, engine::Transform* parent);
// A mesh renderer for a model of its own (instanced with every other user of the mesh).
engine::MeshRenderer& Place(engine::Mesh& mesh, engine::Material& material, engine::Vec3 at, float yaw,
                            engine::Transform* parent, std::string name = {});
// A mesh made once per process from a model, found by name afterwards.
engine::Mesh& SharedMesh(std::string_view name, const std::function<engine::MeshBuilder()>& model);

}  // namespace content::shop
