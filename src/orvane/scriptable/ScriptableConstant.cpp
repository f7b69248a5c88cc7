/*
 * Offers the int, float and string constants in the create-asset menu.
 */
#include "orvane/scriptable/ScriptableConstant.h"

#include "orvane/scriptable/AssetMenu.h"

namespace Orvane::Scriptable {

void RegisterConstants() {
  // A further constant class needs its own line here to join them.
  AssetMenu::Add<IntConstant>("Orvane/Scriptable/Constants/int", "const_int.asset");
  AssetMenu::Add<FloatConstant>("Orvane/Scriptable/Constants/float", "const_float.asset");
  AssetMenu::Add<StringConstant>("Orvane/Scriptable/Constants/string", "const_string.asset");
}

}  // namespace Orvane::Scriptable
