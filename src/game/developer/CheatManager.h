#pragma once
// The developer panel's back end: money, energy, experience, the level, boxes, and
// the frame-rate counter and the log console.

#include "engine/scene/World.h"

namespace game {

class CheatManager : public engine::Component {
 public:
  engine::Ref<engine::Node> fps;
  engine::Ref<engine::Node> console;

  void AddMoney(float amount);
  void AddEnergy(int amount);
  void AddExp(int amount);
  // Sets the level (1 at least) and lets the kept experience level up at once.
  void SetLevel(int level);
  // A box of entry itemID of the factory's development list; nothing for an index outside it.
  void SpawnItemBox(int itemID);
  void ToggleFPS() { Toggle(fps); }
  void ToggleConsole() { Toggle(console); }

 private:
  static void Toggle(const engine::Ref<engine::Node>& node);

  ENGINE_CLASS(CheatManager, engine::Component,
               (fps, console, AddMoney, AddEnergy, AddExp, SetLevel, SpawnItemBox, ToggleFPS, ToggleConsole), (), ())
};

}  // namespace game
