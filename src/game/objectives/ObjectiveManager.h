#pragma once
// The chain of objectives in the HUD's panel: it starts the current one, moves on
// when it is done, and saves the place and the progress so that the chain resumes.

#include <vector>

#include "engine/locale/LocalizedString.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/objectives/Objective.h"

namespace game {

class ObjectiveManager : public engine::Component {
 public:
  static constexpr int kDefaultLastTutorialIndex = 10;
  static constexpr const char* kFinishedTitle = "Objective";
  static constexpr const char* kFinishedText = "Expand your store, earn a lot of maney";

  engine::Ref<engine::Transform> objectivePanel;
  engine::Ref<engine::Image> splash;
  engine::Ref<engine::Text> objectiveTitle, objectiveText;
  // The chain, in order; the objectives are the manager's children.
  std::vector<engine::Ref<Objective>> objectives;
  // The first regular objective; the entries before it are tutorial steps.
  int lastTutorialIndex = kDefaultLastTutorialIndex;
  int currentObjectiveIndex = 0;
  int currentProgress = 0;
  engine::LocalizedString defaultObjectiveString, defaultObjectiveDescriptionString;

  // Starts the chain in a session that loaded nothing of it.
  void Init();
  // Resumes the chain from the save; never inside the tutorial.
  void LoadObjectiveSave(int currentIndex, int currentProgress);
  void LoadObjective();
  void UpdateProgress(int progress);
  void SaveObjective() const;
  void OnObjectiveComplete();
  void UpdateTexts(const std::string& title, const std::string& description);
  void UpdateTitle(const std::string& title);
  void UpdateDescription(const std::string& description);
  // The current objective, or none once the chain is finished.
  Objective* Current() const;

 protected:
  void FirstFrame() override;
  void Frame() override;

 private:
  void Follow(engine::LocalizedString& title, engine::LocalizedString& description, bool on);
  // Spawns the starting shelf and box when no container stands in the store.
  void EnsureStartingProps();

  // The closing texts of a finished chain, in the player's language.
  engine::LocalizedString finishedTitle_{"Literals", kFinishedTitle};
  engine::LocalizedString finishedText_{"Literals", kFinishedText};

  ENGINE_CLASS(ObjectiveManager, engine::Component,
               (objectivePanel, splash, objectiveTitle, objectiveText, objectives, lastTutorialIndex,
                currentObjectiveIndex, currentProgress, defaultObjectiveString, defaultObjectiveDescriptionString),
               (), ())
};

}  // namespace game
