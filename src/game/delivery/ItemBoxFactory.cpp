/*
 * Turns a product into an object in the scene. BoxFor maps a box family and package size to a
 * model, and the three-argument SpawnBox instantiates that model at the spawn point and fills it.
 * The other two overloads go through it: one reads family and size from the product, the other
 * moves the result afterwards.
 */
#include "game/delivery/ItemBoxFactory.h"

#include "engine/input/Input.h"

namespace game {
namespace {
constexpr float kSpawnGap = 0.5f;

// The first of `limits` (an upper size and its model) that the size fits, else `above`.
ItemBox* BySize(int size, std::initializer_list<std::pair<int, const engine::Ref<ItemBox>*>> limits,
                const engine::Ref<ItemBox>& above) {
  // The first match wins, so limits must be listed in ascending order. A T-shirt size of 10 passes
  // 8 and stops at 12; 20 passes all three and takes `above`.
  for (auto [limit, box] : limits)
    if (size <= limit) return box->TryGet();
  return above.TryGet();
}
}  // namespace

ItemBox* ItemBoxFactory::BoxFor(BoxType boxType, int size) const {
  switch (boxType) {
    case BoxType::BoxTshirt:
      return BySize(size, {{8, &boxtshirt8}, {12, &boxtshirt12}, {16, &boxtshirt16}}, boxtshirt24);
    case BoxType::BoxBag:
      // Exactly 5 takes the small bag; 4 or 7 takes the model for up to 10.
      return size == 5 ? boxBag5.TryGet() : BySize(size, {{10, &boxBag10}}, boxBag15);
    case BoxType::BoxShoe:
      // The limits decide, not the numbers in the field names: size 8 takes boxShoe5 and size 16
      // boxShoe15.
      return BySize(size, {{8, &boxShoe5}, {12, &boxShoe6}, {16, &boxShoe15}}, boxShoe20);
    case BoxType::BoxGlass:
      return BySize(size, {{8, &boxglass8}, {15, &boxglass16}}, boxglass24);
    case BoxType::BoxHat:
      return BySize(size, {{10, &boxhat10}, {15, &boxhat15}}, boxhat20);
    case BoxType::Boxfume:
      return BySize(size, {{6, &boxPerfume6}, {12, &boxPerfume12}}, boxPerfume20_24);
    case BoxType::boxBelt:
      return BySize(size, {{12, &boxBelt12}}, boxBelt24);
    // Any family not named above uses the jeans boxes.
    default:
      return BySize(size, {{5, &boxjean5}, {10, &boxjean10}, {15, &boxjean15}}, boxjean20);
  }
}

Pickable* ItemBoxFactory::SpawnBox(ItemSO* itemData, BoxType boxType, int size) {
  engine::Vec3 at = spawnPos->Position();
  engine::Quat turn = spawnPos->Rotation();
  // Box family and size play no part for these items. A null product skips this branch and yields
  // an empty box.
  if (itemData && itemData->type != ItemType::Product) {
    auto* piece = itemData->Spawn1(at, turn).GetComponent<Pickable>();
    if (piece) piece->Body().SetKinematic(false);
    // Null when the spawned piece has no Pickable, so callers must check the result.
    return piece;
  }
  ItemBox* model = BoxFor(boxType, size);
  if (!model) throw engine::NullReferenceError("no box model for that family and size");
  ItemBox& box = GetWorld().Instantiate(*model, at, turn);
  if (itemData) FillBox(box, *itemData);
  return &box;
}

Pickable* ItemBoxFactory::SpawnBox(ItemSO* itemData, BoxType boxType, engine::Vec3 position, engine::Vec3 rotation,
                                   int packageSize) {
  Pickable* spawned = SpawnBox(itemData, boxType, packageSize);
  if (spawned) {
    spawned->Body().SetPosition(position);
    spawned->Body().SetRotation(engine::EulerToQuat(rotation));
  }
  return spawned;
}

Pickable* ItemBoxFactory::SpawnBox(ItemSO& itemData) {
  return SpawnBox(&itemData, itemData.boxData.boxType, itemData.packageSize);
}

// The list is taken by value because the routine reads it across its waits, after the caller may
// have dropped its own.
engine::Routine ItemBoxFactory::SpawnBoxes(std::vector<engine::Ref<ItemSO>> items) {
  for (const auto& item : items) {
    if (ItemSO* product = item.TryGet()) SpawnBox(*product);
    co_await engine::WaitSeconds{kSpawnGap};
  }
}

// Developer keys: F1 spawns a box of the chosen product (none outside the list), F2 chooses the next.
void ItemBoxFactory::Frame() {
  engine::Input& input = engine::input::Get();
  if (input.GetKeyDown(engine::Key::F1) && itemIndex >= 0 && static_cast<size_t>(itemIndex) < itemDatas.size())
    if (ItemSO* product = itemDatas[static_cast<size_t>(itemIndex)].TryGet()) SpawnBox(*product);
  if (input.GetKeyDown(engine::Key::F2)) ++itemIndex;
}

}  // namespace game
