#pragma once
// Where the app installs one implementation of each outside service, and where
// the game finds it. Main thread only; nothing is installed until the app does it.

#include <boost/mp11/algorithm.hpp>
#include <memory>
#include <string>

#include "engine/core/Error.h"

namespace services {

class AnalyticsPort;
class AttributionPort;
class ConsentPort;
class MediationPort;
class MobileAdsPort;
class RemoteConfigPort;
class ReviewPort;
class ToastPort;

using Ports = boost::mp11::mp_list<AnalyticsPort, AttributionPort, ConsentPort, MediationPort, MobileAdsPort,
                                   RemoteConfigPort, ReviewPort, ToastPort>;
template <class P>
concept Port = boost::mp11::mp_contains<Ports, P>::value;

namespace detail {
// The one slot of each port (defined beside the ports, which need not be complete here).
template <Port P>
std::unique_ptr<P>& Slot();
}  // namespace detail

// Replaces the installed implementation of the port (null uninstalls it).
template <Port P>
void Install(std::unique_ptr<P> implementation) {
  detail::Slot<P>() = std::move(implementation);
}

template <Port P>
bool IsInstalled() {
  return detail::Slot<P>() != nullptr;
}

// The installed implementation; throws InvalidOperationError when there is none.
template <Port P>
P& Get() {
  if (!detail::Slot<P>()) throw engine::InvalidOperationError(std::string("no ") + P::kName + " service is installed");
  return *detail::Slot<P>();
}

// Uninstalls every port, last in the list first (the end of the app; tests).
void UninstallAll();

}  // namespace services
