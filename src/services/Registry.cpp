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

void UninstallAll() {
  boost::mp11::mp_for_each<boost::mp11::mp_reverse<boost::mp11::mp_transform<boost::mp11::mp_identity, Ports>>>(
      [](auto port) { detail::Slot<typename decltype(port)::type>().reset(); });
}

}  // namespace services
