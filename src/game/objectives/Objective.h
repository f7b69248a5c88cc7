#pragma once
// One entry of the objective chain: a title numbered by its place, a description
// whose arguments the kind fills, and the event that it is done.

#include "engine/core/Event.h"
#include "engine/locale/LocalizedString.h"
#include "engine/scene/World.h"

namespace game {

class ObjectiveManager;

class Objective : public engine::Component {
 public:
  engine::LocalizedString objectiveTitleString;
  engine::LocalizedString objectiveDescriptionString;
  engine::Event<> objectiveComplete;
  engine::Ref<ObjectiveManager> objectiveManager;

  // Numbers the title by the objective's place among its siblings.
  virtual void OnStartObjective();
  virtual void OnUpdateObjective() {}
  // Raises objectiveComplete; a kind stops listening to its trigger first.
  virtual void OnCompleteObjective() { objectiveComplete.Invoke(); }

 protected:
  void Created() override;
  ObjectiveManager& Manager();

  ENGINE_CLASS(Objective, engine::Component, (objectiveTitleString, objectiveDescriptionString, objectiveManager), (),
               ())
};

}  // namespace game
