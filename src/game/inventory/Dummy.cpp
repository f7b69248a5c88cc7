/*
 * Tints the ghost and tests its check box against the colliders of given layers.
 */
#include "game/inventory/Dummy.h"

#include "engine/physics/PhysicsWorld.h"

namespace game {

void Dummy::SetColor(const engine::Color& color) {
  for (const auto& renderer : renderers)
    if (engine::MeshRenderer* r = renderer.TryGet()) r->SetColor(color);
}

bool Dummy::CheckForHit(int32_t checkLayer) {
  const engine::Transform& box = *checkBox;
  auto filter = engine::QueryFilter::Layers(checkLayer);
  // The query takes half extents: a box scaled 2, 1, 4 is passed as 1, 0.5, 2.
  return engine::physics::Get().OverlapBox(box.Position(), box.LossyScale() * 0.5f, box.Rotation(), colliders_,
                                           filter) > 0;
}

}  // namespace game
