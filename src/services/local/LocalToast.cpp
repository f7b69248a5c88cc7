/*
 * Passes a toast to the view for kShortSeconds, or logs it without one.
 */
#include "services/local/LocalToast.h"

#include "engine/core/Log.h"

namespace services::local {

void LocalToast::Show(std::string_view message) {
  if (view_)
    view_->Show(message, kShortSeconds);
  else
    engine::log::Messagef("toast: {}", message);
}

}  // namespace services::local
