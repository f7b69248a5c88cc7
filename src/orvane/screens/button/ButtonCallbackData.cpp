/*
 * Tells whether a button's callbacks are present, not which listeners they hold.
 */
#include "orvane/screens/button/ButtonCallbackData.h"

namespace Orvane::UI {

std::string ValueText(const ButtonCallbackDataPtr& value) { return value ? "ButtonCallbackData" : "null"; }

}  // namespace Orvane::UI
