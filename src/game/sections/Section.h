#pragma once
// The scene side of a store section: the barrier that keeps it closed until it is opened.

#include "engine/scene/World.h"
#include "game/store/SectionSO.h"

namespace game {

class Section : public engine::Component {
 public:
  engine::Ref<SectionSO> sectionData;
  // The barrier that keeps the section closed.
  engine::Ref<engine::Node> toBeDisable;
  engine::Ref<engine::Node> saveTrigger;

  // Takes the barrier away.
  void OpenSection() {
    if (engine::Node* barrier = toBeDisable.TryGet()) barrier->SetActive(false);
  }
  // Set-up tool: the barrier is the section's second child.
  void Grab() {
    if (GetNode().ChildCount() > 1) toBeDisable = GetNode().Child(1);
  }

  ENGINE_CLASS(Section, engine::Component, (sectionData, toBeDisable, saveTrigger, OpenSection, Grab), (), ())
};

}  // namespace game
