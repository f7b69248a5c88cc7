#pragma once
// The open/closed sign at the door: a tap (or Q) opens or closes the store for customers.

#include "game/player/Interactable.h"

namespace game {

class StoreBoard : public Interactable {
 public:
  // The sign; the last one created.
  inline static engine::Ref<StoreBoard> Instance;

  // The store is open for customers.
  bool isStoreOpen = false;
  // Toggles since the last full-screen ad request.
  int count = 0;

  void ToggleStore();
  void OnTapped() override;

 protected:
  void Created() override { Instance = this; }
  void OnUpdate() override;

  ENGINE_CLASS(StoreBoard, Interactable, (isStoreOpen, count, ToggleStore), (), ())
};

}  // namespace game
