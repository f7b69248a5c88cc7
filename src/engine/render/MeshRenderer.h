#pragma once
// Draws a mesh with a material at its node, on its node's layer.

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Registered.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  Mesh* GetMesh() const { return mesh_.TryGet(); }
  void SetMesh(Mesh* mesh);
  Material* GetMaterial() const { return material_.TryGet(); }
  void SetMaterial(Material* material) { material_ = material; }
  // Into the shadow map, where the quality has one.
  bool CastShadows() const { return castShadows_; }
  void SetCastShadows(bool cast) { castShadows_ = cast; }
  bool ReceiveShadows() const { return receiveShadows_; }
  void SetReceiveShadows(bool receive) { receiveShadows_ = receive; }
  // A soft shadow on what the object stands on, at every quality (off for hung or floating things).
  bool ContactShadow() const { return contactShadow_; }
  void SetContactShadow(bool contact) { contactShadow_ = contact; }
  // Multiplies the vertex colours (sRGB, as picked).
  Color GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }

  // The mesh's bounds in the world; recomputed only when the transform or the mesh changed.
  const Bounds& WorldBounds() const;

  ENGINE_RENDER_REGISTERED
  Ref<Mesh> mesh_;
  Ref<Material> material_;
  bool castShadows_ = true;
  bool receiveShadows_ = true;
  bool contactShadow_ = true;
  Color color_ = Color::White();
  mutable Bounds worldBounds_;
  mutable uint32_t seenStamp_ = 0;
  mutable uint32_t seenMeshVersion_ = 0;
  ENGINE_CLASS(MeshRenderer, Component, (), (),
               (mesh_, material_, castShadows_, receiveShadows_, contactShadow_, color_))
};

// The world box of a local box under a matrix.
Bounds TransformBounds(const Bounds& local, const Mat4& m);

}  // namespace engine
