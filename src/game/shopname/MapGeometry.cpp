/*
 * Keeps one sign label in step with the store name: it draws once at start, then again on each
 * rename or language change.
 */
#include "game/shopname/MapGeometry.h"

#include "game/shopname/ChangeStoreName.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game {

void MapGeometry::FirstFrame() {
  ShowName();
  SceneReferences::Get().storeDatabase->onStoreNameChanged.Add(engine::Bind<&MapGeometry::ShowName>(this));
  engine::localization::Changed().Add(engine::Bind<&MapGeometry::LanguageChanged>(this));
}

void MapGeometry::Destroyed() {
  engine::localization::Changed().Remove(engine::Bind<&MapGeometry::LanguageChanged>(this));
}

void MapGeometry::ShowName() {
  engine::Text& label = *storeNameLabel1;
  // Rich text goes off before the text is set, so a typed tag is drawn literally.
  label.SetRichText(false);
  label.SetText(ShownStoreName());
}

}  // namespace game
