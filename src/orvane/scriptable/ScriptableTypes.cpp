/*
 * Gathers the registration of the four asset families into one call.
 */
#include "orvane/scriptable/ScriptableTypes.h"

#include "orvane/scriptable/Events.h"
#include "orvane/scriptable/Lists.h"
#include "orvane/scriptable/ScriptableConstant.h"
#include "orvane/scriptable/Variables.h"

namespace Orvane::Scriptable {

// No guard here: a repeated call runs all four again.
void RegisterTypes() {
  RegisterVariables();
  RegisterConstants();
  RegisterEvents();
  RegisterLists();
}

}  // namespace Orvane::Scriptable
