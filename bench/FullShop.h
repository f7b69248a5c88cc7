#pragma once
// The full shop, made in the running game with the game's own operations: every
// section open, 40 containers filled with goods, 60 boxes, 9 customers and the
// hired cashier, and the player walking the aisles.

#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/World.h"

namespace bench {

struct ShopCounts {
  int containers = 40;
  int items = 2000;  // on display, and the rest of them in the boxes
  int boxes = 60;
  int customers = 9;
};

class FullShop {
 public:
  // `endFrame` ends each frame the building runs, as the host ends the game's frames.
  explicit FullShop(engine::World& world, std::function<void()> endFrame = {})
      : world_(world), endFrame_(std::move(endFrame)) {}

  // Opens every section, stands the containers and the boxes and hires the cashier.
  void Build(const ShopCounts& counts);
  // Units on display and in boxes.
  int Items() const;
  int Displayed() const;
  int Containers() const;
  // One frame of the open shop: customers are topped up to the count and the player walks on.
  void Step(float dt);
  // Takes units away (boxes first, then shelves) until `count` are left.
  void ThinOut(int count);
  // The player starts the walk again from its first point, so that two measures see the same views.
  void RestartWalk() { walked_ = 0; }
  // The end of the day: no more customers, those in the shop gone, the player standing still.
  void Close();
  // The next morning, with the cashier hired again.
  void NextDay();
  // Stands a new shelf in the hall as a player places one.
  void PlaceShelf();
  // A paid order of a few boxes, delivered at once.
  void Deliver();
  // The player taps the computer, or leaves it.
  void UseComputer(bool use);

 private:
  void OpenSections();
  void StandContainers();
  void FillBoxes();
  void Walk(float dt);
  void RunFrame();

  engine::World& world_;
  std::function<void()> endFrame_;
  ShopCounts counts_;
  bool open_ = true;
  float sinceSpawn_ = 0;
  float walked_ = 0;
};

}  // namespace bench
