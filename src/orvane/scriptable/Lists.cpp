/*
 * Offers the five concrete list assets in the create-asset menu, each with a menu path and an
 * asset file name.
 */
#include "orvane/scriptable/Lists.h"

#include "orvane/scriptable/AssetMenu.h"

namespace Orvane::Scriptable {

void RegisterLists() {
  // Nothing ties the strings to the class, so a mismatched pair still compiles.
  AssetMenu::Add<ListAction>("Orvane/Scriptable/Lists/action", "list_action.asset");
  AssetMenu::Add<ListSceneNode>("Orvane/Scriptable/Lists/scenenode", "list_scenenode.asset");
  AssetMenu::Add<ListTransform>("Orvane/Scriptable/Lists/transform", "list_transform.asset");
  AssetMenu::Add<ListVector2>("Orvane/Scriptable/Lists/vector2", "list_vector2.asset");
  AssetMenu::Add<ListVector3>("Orvane/Scriptable/Lists/vector3", "list_vector3.asset");
}

}  // namespace Orvane::Scriptable
