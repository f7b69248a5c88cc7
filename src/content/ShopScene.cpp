/*
 * Builds the shop's scene and returns the handles that the rest of content uses. One ShopBuild
 * passes through the builders, which pour geometry into its shared meshes and leave lamps and
 * hoardings in its lists; what must outlast it is copied into ShopHandles.
 */
#include "content/ShopScene.h"

#include <string>

#include "content/ShopBuild.h"
#include "engine/core/Error.h"

namespace content {
using namespace engine;
using namespace shop;

namespace {

void MakeSpots(ShopHandles& handles) {
  Node& root = Node::Create("Spots");
  for (const shop::Spot& spot : AllSpots()) {
    Node& node = Node::Create(std::string(spot.name), &root.GetTransform());
    node.GetTransform().SetPosition(spot.position);
    node.GetTransform().SetEulerAngles(spot.rotation);
    handles.spots.emplace(std::string(spot.name), &node.GetTransform());
  }
}

void MakeSections(ShopBuild& build, ShopHandles& handles) {
  Node& root = Node::Create("Sections");
  for (size_t i = 0; i < kSections.size(); ++i) {
    build.sections[i] = &Node::Create("Section " + std::string(kSections[i].asset), &root.GetTransform());
    handles.sections[i].plan = &kSections[i];
    handles.sections[i].root = build.sections[i];
  }
}

}  // namespace

// The map's transparent comparison finds the name without making a string first.
Transform& ShopHandles::Spot(const shop::Spot& spot) const {
  auto it = spots.find(spot.name);
  if (it == spots.end()) throw KeyNotFoundError("the shop has no spot " + std::string(spot.name));
  return *it->second;
}

ShopHandles BuildShop() {
  ShopHandles handles;
  ShopBuild build;
  build.materials = MakeMaterials();
  build.statics = &Node::Create("Shop").GetTransform();
  build.props = &Node::Create("Shop fittings").GetTransform();
  // Has to come before BuildRooms, which hangs each section's floor collider and placing area on
  // these nodes.
  MakeSections(build, handles);
  BuildHoardings(build);
  BuildRooms(build);
  BuildShopFront(build);
  Node& streetLights = Node::Create("Street lights");
  BuildStreet(build, streetLights);
  BuildGarden(build);
  // Comes after the last builder that adds geometry; anything poured in later would miss this
  // call.
  build.world.Build(build.statics);
  handles.lighting = BuildLighting(build, streetLights);
  for (size_t i = 0; i < kSections.size(); ++i) handles.sections[i].hoarding = build.hoardings[i];
  handles.floorAndWalls = build.materials.floorAndWalls;
  handles.walls = build.materials.walls;
  MakeSpots(handles);
  return handles;
}

}  // namespace content
