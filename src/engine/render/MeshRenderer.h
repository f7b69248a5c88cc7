#pragma once
// Draws a mesh with a material at its node, on its node's layer.

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  Mesh* GetMesh() const { return mesh_.TryGet(); }
  void SetMesh(Mesh* mesh);
  Material* GetMaterial() const { return material_.TryGet(); }
  void SetMaterial(Material* material);
  // Into the shadow map, where the quality has one.
  bool CastShadows() const { return castShadows_; }
  void SetCastShadows(bool cast);
  bool ReceiveShadows() const { return receiveShadows_; }
  void SetReceiveShadows(bool receive);
  // A soft shadow on what the object stands on, at every quality (off for hung or floating things).
  bool ContactShadow() const { return contactShadow_; }
  void SetContactShadow(bool contact);
  // Multiplies the vertex colours (sRGB, as picked).
  Color GetColor() const { return color_; }
  void SetColor(const Color& color);

 protected:
  void Enabled() override;
  void Disabled() override;

 private:
  friend class RendererRegistry;
  // Tells the registry, while enabled, that its record is out of date.
  void Changed() const;
  int renderSlot_ = -1;
  Ref<Mesh> mesh_;
  Ref<Material> material_;
  bool castShadows_ = true;
  bool receiveShadows_ = true;
  bool contactShadow_ = true;
  Color color_ = Color::White();
  ENGINE_CLASS(MeshRenderer, Component, (), (),
               (mesh_, material_, castShadows_, receiveShadows_, contactShadow_, color_))
};

// The world box of a local box under a matrix.
Bounds TransformBounds(const Bounds& local, const Mat4& m);

}  // namespace engine
