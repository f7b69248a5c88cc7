#pragma once
// The trash bin: it swallows carried objects thrown into it, lifting its lid.

#include <vector>

#include "engine/core/Event.h"
#include "engine/physics/Collision.h"
#include "engine/render/Outline.h"

namespace game {

class TrashBin : public engine::Component {
 public:
  // Where swallowed objects go, inside the bin.
  engine::Ref<engine::Transform> pos;
  // The lid, and its resting local height (read on the first frame).
  engine::Ref<engine::Transform> cap;
  float baseCapPos = 0;
  // Raised for each swallowed object.
  engine::Event<> getTrash;
  std::vector<engine::Ref<engine::Outline>> outlines;

  // While a carried object aims at the bin.
  void OnPointed() { SetOutlines(true); }
  void OnStopPointing() { SetOutlines(false); }

 protected:
  void FirstFrame() override;
  void CollisionBegan(const engine::Collision& collision) override { Take(*collision.collider); }
  void TriggerEntered(engine::Collider& other) override { Take(other); }

 private:
  void SetOutlines(bool on);
  // Swallows the object of the collider when it is a destroyable pickable.
  void Take(engine::Collider& collider);
  void LiftLid();

  ENGINE_CLASS(TrashBin, engine::Component, (pos, cap, baseCapPos, outlines), (), ())
};

}  // namespace game
