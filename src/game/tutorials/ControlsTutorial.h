#pragma once
// The introduction of the first session: the language, the greeting, the store's
// name, then a second of looking and a second of walking, each with its tip; it
// then starts the objective chain.

#include "engine/async/Routine.h"
#include "game/store/Singleton.h"

namespace game {

class ChangeStoreName;

class ControlsTutorial : public Singleton<ControlsTutorial> {
 public:
  static constexpr float kStartDelay = 5;
  static constexpr float kHeldInput = 0.1f;
  static constexpr float kStepSeconds = 1;

  engine::Ref<engine::Node> greeting, lookTut, moveTut, tutorialForce, tutorialBorder, pn_Language, changeStoreName;
  float lookTime = 0, moveTime = 0;
  // 0 before the look tip, 1 looking, 2 walking, 3 done.
  int step = 0;
  // 1 once the greeting has been shown.
  int id = 0;

  void Welcome();
  void GreetingDone();
  void SetNameDone();

 protected:
  void FirstFrame() override;
  void Frame() override;

 private:
  engine::Routine IE_Start();
  void ShowHud(bool shown) const;
  ChangeStoreName* NameDialog() const;
  static void Completed();

  ENGINE_CLASS(ControlsTutorial, Singleton<ControlsTutorial>,
               (greeting, lookTut, moveTut, tutorialForce, tutorialBorder, pn_Language, changeStoreName, lookTime,
                moveTime, step, id, Welcome, GreetingDone, SetNameDone),
               (), ())
};

}  // namespace game
