#pragma once
// The store's name on the signs in the world: shown as typed, never as markup,
// and kept in step with every rename and, for the default name, the language.

#include "engine/locale/Localization.h"
#include "engine/ui/Text.h"

namespace game {

class MapGeometry : public engine::Component {
 public:
  engine::Ref<engine::Text> storeNameLabel1;

  void ShowName();

 protected:
  void FirstFrame() override;
  void Destroyed() override;

 private:
  void LanguageChanged(const engine::Locale&) { ShowName(); }

  ENGINE_CLASS(MapGeometry, engine::Component, (storeNameLabel1, ShowName), (), ())
};

}  // namespace game
