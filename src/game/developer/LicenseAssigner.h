#pragma once
// Gives every licence of the catalogue documents a random set of products, each
// product to at most one licence; the same seed deals the same sets.

#include <cstdint>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Random.h"

namespace game {

class LicenseAssigner {
 public:
  explicit LicenseAssigner(uint64_t seed) : random_(seed) {}

  std::vector<engine::Json*> itemsCache;  // the product entries to deal out
  std::vector<engine::Json*> items;       // the pool still to be dealt
  std::vector<engine::Json*> licenses;

  // Replaces each licence's products, in order, by 5 to 7 drawn from the pool while it lasts.
  void AssignProduct();

 private:
  engine::Random random_;
};

}  // namespace game
