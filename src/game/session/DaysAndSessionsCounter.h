#pragma once
// The counters of play: days with a session and starts on the current day. Here
// so far: the values that other parts read; the counting comes with the session start-up.

#include "engine/scene/World.h"

namespace game {

class DaysAndSessionsCounter : public engine::Component {
 public:
  inline static engine::Ref<DaysAndSessionsCounter> instance;

  // Days on which the game was started, counted from 1.
  int days = 0;
  // Starts on the current calendar day, this one included once counted.
  int todaySession = 0;

  ENGINE_CLASS(DaysAndSessionsCounter, engine::Component, (days, todaySession), (), ())
};

}  // namespace game
