#include "orvane/scriptable/ScriptableTypes.h"

#include "orvane/scriptable/Variables.h"

namespace Orvane::Scriptable {

void RegisterTypes() {
  RegisterVariables();
}

}  // namespace Orvane::Scriptable
