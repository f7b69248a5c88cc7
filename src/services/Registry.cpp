/*
 * Keeps each port's implementation in a function-local static, empty until installed, and clears
 * them all on request.
 */
#include "services/Registry.h"

#include "services/AnalyticsPort.h"
#include "services/AttributionPort.h"
#include "services/ConsentPort.h"
#include "services/MediationPort.h"
#include "services/MobileAdsPort.h"
#include "services/RemoteConfigPort.h"
#include "services/ReviewPort.h"
#include "services/ToastPort.h"

namespace services {

namespace detail {
template <Port P>
std::unique_ptr<P>& Slot() {
  static std::unique_ptr<P> slot;
  return slot;
}
// Other files see only the declaration of Slot, so each port in Ports needs its instantiation here
// to link.
template std::unique_ptr<AnalyticsPort>& Slot<AnalyticsPort>();
template std::unique_ptr<AttributionPort>& Slot<AttributionPort>();
template std::unique_ptr<ConsentPort>& Slot<ConsentPort>();
template std::unique_ptr<MediationPort>& Slot<MediationPort>();
template std::unique_ptr<MobileAdsPort>& Slot<MobileAdsPort>();
template std::unique_ptr<RemoteConfigPort>& Slot<RemoteConfigPort>();
template std::unique_ptr<ReviewPort>& Slot<ReviewPort>();
template std::unique_ptr<ToastPort>& Slot<ToastPort>();
}  // namespace detail

void UninstallAll() {
  // mp_identity wraps each port because mp_for_each creates a value of every element, and abstract
  // classes cannot be created.
  boost::mp11::mp_for_each<boost::mp11::mp_reverse<boost::mp11::mp_transform<boost::mp11::mp_identity, Ports>>>(
      [](auto port) { detail::Slot<typename decltype(port)::type>().reset(); });
}

}  // namespace services
