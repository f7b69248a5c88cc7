/*
 * Deals from a fresh copy of the cache on each run; a drawn entry leaves the pool, so later
 * licences may get fewer products or none.
 */
#include "game/developer/LicenseAssigner.h"

namespace game {
namespace {

constexpr int kFewestProducts = 5;
constexpr int kMostProducts = 7;

}  // namespace

void LicenseAssigner::AssignProduct() {
  items = itemsCache;
  for (engine::Json* license : licenses) {
    engine::Json products = engine::Json::MakeArray();
    // Range leaves out its upper end, so 1 is added to make 7 possible.
    int count = random_.Range(kFewestProducts, kMostProducts + 1);
    for (int n = 0; n < count && !items.empty(); ++n) {
      auto picked = items.begin() + random_.Range(0, static_cast<int>(items.size()));
      products.Push((**picked)["name"]);
      items.erase(picked);
    }
    license->Set("items", std::move(products));
  }
}

}  // namespace game
