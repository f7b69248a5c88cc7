#pragma once
// A store section that can be opened: its name (also its save key), price and requirements.

#include <string>

#include "engine/scene/Asset.h"

namespace game {

class SectionSO final : public engine::Asset {
 public:
  std::string sectionName;
  float price = 0;  // game cash
  int requiredLevel = 0;
  // The section that must be open first, or none.
  engine::Ref<SectionSO> requiredSection;
  std::string des;  // description

  ENGINE_CLASS(SectionSO, engine::Asset, (sectionName, price, requiredLevel, requiredSection, des), (), ())
};

}  // namespace game
