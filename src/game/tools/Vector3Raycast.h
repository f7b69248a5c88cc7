#pragma once
// A segment ray cast kept in a field: from where something was to where it is now,
// for what a fast mover passed through between two frames.

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"

namespace game {

class Vector3Raycast {
 public:
  engine::Vec3 before{0};
  engine::Vec3 now{0};
  engine::Vec3 direction{0};
  engine::RaycastHit hit;
  bool hited = false;
  float distance = 0;

  // Clears the segment; the last hit is kept.
  void Reset();
  // The direction and length from `before` to `now`, the length lengthened by `distanceOffset`.
  void Calculate(float distanceOffset);
  // Casts along the segment; `hit` is set only on a hit.
  bool Raycast(int32_t layerMask, engine::QueryTriggers triggerInteraction);
  // Casts along the segment; without a hit, `hit` is made up at the segment's end, facing back.
  bool Raycast(int32_t layerMask);
  // As above, with the segment lengthened by `distanceOffset`.
  bool Raycast(float distanceOffset, int32_t layerMask);

 private:
  bool Cast(float length, int32_t layerMask, engine::QueryTriggers triggers, bool makeUpMiss);
};

}  // namespace game
