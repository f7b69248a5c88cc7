/*
 * Recomputes the camera's field of view each frame from its current aspect ratio.
 */
#include "content/KeepsWideView.h"

#include <cmath>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace content {

void KeepsWideView::Frame() {
  auto* camera = GetNode().GetComponent<engine::Camera>();
  if (!camera) return;
  constexpr float kWide = 2;
  float aspect = camera->Aspect();
  float field = wideFieldOfView;
  // At 4:3 with 60 degrees, tan(30°) = 0.577 times 2 / 1.333 gives 0.866, so the field becomes
  // about 81.8 degrees. An aspect of 0 never reaches the division.
  if (aspect > 0 && aspect < kWide)
    field = 2 * std::atan(std::tan(field * engine::kDeg2Rad / 2) * kWide / aspect) / engine::kDeg2Rad;
  if (camera->FieldOfView() != field) camera->SetFieldOfView(field);
}

}  // namespace content
