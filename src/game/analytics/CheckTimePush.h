#pragma once
// Counts seconds of play in game time and reports them to the attribution
// service every hour, and what is left when the app is paused or quits.

#include "engine/async/Routine.h"
#include "engine/scene/World.h"

namespace game {

class CheckTimePush : public engine::Component {
 public:
  static constexpr int kReportSeconds = 3600;
  // Seconds of play counted since the last report.
  int timeRun = 0;

 protected:
  void FirstFrame() override;
  void Paused(bool paused) override;
  void Quitting() override { Report(); }

 private:
  engine::Routine IE_Count();
  void Report();
  static void Send(int seconds);

  ENGINE_CLASS(CheckTimePush, engine::Component, (timeRun), (), ())
};

}  // namespace game
