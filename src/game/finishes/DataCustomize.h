#pragma once
// One floor or wall finish: its picture, how it is unlocked and its price in game cash.

#include "engine/scene/Asset.h"
#include "engine/ui/Sprite.h"

namespace game {

class DataCustomize final : public engine::Asset {
 public:
  // How a finish is unlocked: a rewarded ad or game cash.
  enum class Type { Ads, Cash };

  engine::Ref<engine::Sprite> icon;
  Type typeUnlock = Type::Ads;
  int value = 0;  // the price of a Cash finish

  ENGINE_CLASS(DataCustomize, engine::Asset, (icon, typeUnlock, value), (), ())
};

}  // namespace game
