/*
 * Drives the chain one objective at a time. LoadObjective shows the current entry, subscribes to
 * its completion, saves the place and starts it; OnObjectiveComplete unsubscribes, advances the
 * index and calls LoadObjective again, until the index runs past the list. Follow keeps the two
 * labels in step with a pair of localized strings. A pair has to be released before the next is
 * followed, or both would write to the same labels.
 */
#include "game/objectives/ObjectiveManager.h"

#include "engine/async/Tween.h"
#include "engine/core/Log.h"
#include "game/hud/RateBox.h"
#include "game/hud/UIManager.h"
#include "game/save/SaveManager.h"
#include "game/sound/AudioManager.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"
#include "game/tutorials/TutorialSteps.h"

namespace game {
namespace {
constexpr engine::Color kSplashColour{1, 0.9215686f, 0.0156863f, 1};
constexpr float kSplashSeconds = 0.7f;
constexpr float kTextPunchScale = 2.5f;
constexpr float kTextPunchSeconds = 0.4f;
}  // namespace

void ObjectiveManager::FirstFrame() {
  UpdateTexts(defaultObjectiveString.Text(), defaultObjectiveDescriptionString.Text());
  Follow(defaultObjectiveString, defaultObjectiveDescriptionString, true);
}

void ObjectiveManager::Frame() {
  if (Objective* objective = Current()) objective->OnUpdateObjective();
}

Objective* ObjectiveManager::Current() const {
  // An index equal to the list's size means a finished chain: with 12 objectives, index 11 is the
  // last and 12 gives none.
  if (currentObjectiveIndex < 0 || static_cast<size_t>(currentObjectiveIndex) >= objectives.size()) return nullptr;
  return objectives[static_cast<size_t>(currentObjectiveIndex)].TryGet();
}

void ObjectiveManager::Follow(engine::LocalizedString& title, engine::LocalizedString& description, bool on) {
  auto titleHandler = engine::Bind<&ObjectiveManager::UpdateTitle>(this);
  auto textHandler = engine::Bind<&ObjectiveManager::UpdateDescription>(this);
  // Removing first keeps a pair that is followed twice from being handled twice, and is all that
  // switching off needs.
  title.changed.Remove(titleHandler);
  description.changed.Remove(textHandler);
  if (!on) return;
  title.changed.Add(titleHandler);
  description.changed.Add(textHandler);
}

// A failure to spawn the starting props must not stop the chain.
void ObjectiveManager::EnsureStartingProps() {
  if (!SceneReferences::Get().storeDatabase->spawnedContainers.empty() || objectives.empty()) return;
  try {
    // Only a chain that begins with this tutorial step can spawn the props; with another first
    // entry nothing happens.
    if (auto* first = dynamic_cast<PickUpItemBoxTutorial*>(objectives.front().TryGet())) first->SpawnStartingProps();
  } catch (const std::exception& e) {
    engine::log::Message(std::string("the starting props were not spawned: ") + e.what());
  }
}

void ObjectiveManager::Init() {
  currentObjectiveIndex = 0;
  if (!SceneReferences::Get().saveManager->isFirstSession) {
    // A later session with nothing loaded skips the tutorial: with a lastTutorialIndex of 10 it
    // starts at the eleventh entry.
    if (lastTutorialIndex >= 1) currentObjectiveIndex = lastTutorialIndex;
    EnsureStartingProps();
  }
  Follow(defaultObjectiveString, defaultObjectiveDescriptionString, false);
  LoadObjective();
}

void ObjectiveManager::LoadObjectiveSave(int currentIndex, int progress) {
  EnsureStartingProps();
  // With a lastTutorialIndex of 10, a saved index of 4 resumes at 10 with progress 0, since the
  // saved progress belongs to a skipped step. A saved 12 with progress 3 is kept as it is.
  bool inTutorial = currentIndex < lastTutorialIndex;
  currentObjectiveIndex = inTutorial ? lastTutorialIndex : currentIndex;
  currentProgress = inTutorial ? 0 : progress;
  Follow(defaultObjectiveString, defaultObjectiveDescriptionString, false);
  LoadObjective();
}

// The manager listens before it starts an objective, so that one done at once moves the chain on.
void ObjectiveManager::LoadObjective() {
  if (engine::Transform* panel = objectivePanel.TryGet()) panel->GetNode().SetActive(true);
  if (AudioManager* audio = AudioManager::Find()) audio->PlayAtPlayer(audio->notiSoundComplete);
  if (engine::Image* flash = splash.TryGet()) {
    flash->SetColor(kSplashColour);
    engine::Ref<engine::Image> image(flash);
    // The tween holds a reference that it checks on each step, because the image may be gone
    // before the fade ends.
    engine::tween::Float(1, 0, kSplashSeconds, [image](float alpha) {
      if (engine::Image* i = image.TryGet()) i->SetColor({kSplashColour.r, kSplashColour.g, kSplashColour.b, alpha});
    });
  }
  Objective* objective = Current();
  if (!objective) {
    UpdateTexts(finishedTitle_.Text(), finishedText_.Text());
    Follow(finishedTitle_, finishedText_, true);
    return;
  }
  // True when the tutorial has just ended, and again when a session resumes at this entry.
  if (currentObjectiveIndex == lastTutorialIndex)
    if (RateBox* rating = SceneReferences::Get().uiManager->rateBox.TryGet()) rating->OpenRateBox();
  UpdateTexts(objective->objectiveTitleString.Text(), objective->objectiveDescriptionString.Text());
  Follow(objective->objectiveTitleString, objective->objectiveDescriptionString, true);
  objective->objectiveComplete.Add(engine::Bind<&ObjectiveManager::OnObjectiveComplete>(this));
  SaveObjective();
  // An objective done at once re-enters LoadObjective from inside this call. When it returns, the
  // index may already be further on, so the lines below must not treat this objective as the
  // current one.
  objective->OnStartObjective();
  if (engine::Text* text = objectiveText.TryGet()) {
    text->GetTransform().SetLocalScale(engine::Vec3(kTextPunchScale));
    engine::tween::Scale(text->GetTransform(), 1, kTextPunchSeconds);
  }
}

void ObjectiveManager::OnObjectiveComplete() {
  Objective* objective = Current();
  if (!objective) return;
  // Unhooked before the next objective loads, so that a late raise by this one cannot advance the
  // chain again.
  objective->objectiveComplete.Remove(engine::Bind<&ObjectiveManager::OnObjectiveComplete>(this));
  Follow(objective->objectiveTitleString, objective->objectiveDescriptionString, false);
  ++currentObjectiveIndex;
  // The next counted objective starts from this value. Without the reset, one that ended at 3
  // would hand its 3 on to the next.
  currentProgress = 0;
  LoadObjective();
}

void ObjectiveManager::UpdateProgress(int progress) {
  currentProgress = progress;
  SaveObjective();
}

void ObjectiveManager::SaveObjective() const {
  SceneReferences::Get().saveManager->SaveObjective(currentObjectiveIndex, currentProgress);
}

void ObjectiveManager::UpdateTexts(const std::string& title, const std::string& description) {
  UpdateTitle(title);
  UpdateDescription(description);
}

void ObjectiveManager::UpdateTitle(const std::string& title) {
  if (engine::Text* label = objectiveTitle.TryGet()) label->SetText(title);
}

void ObjectiveManager::UpdateDescription(const std::string& description) {
  if (engine::Text* label = objectiveText.TryGet()) label->SetText(description);
}

}  // namespace game
