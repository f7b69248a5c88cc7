#include "orvane/scriptable/ScriptableTypes.h"

#include "orvane/scriptable/Events.h"
#include "orvane/scriptable/ScriptableConstant.h"
#include "orvane/scriptable/Variables.h"

namespace Orvane::Scriptable {

void RegisterTypes() {
  RegisterVariables();
  RegisterConstants();
  RegisterEvents();
}

}  // namespace Orvane::Scriptable
