#pragma once
// What a vendor kit's dependency check reports: whether the service can run on this device.

#include <boost/describe/enum.hpp>

namespace services {

// Described, so that a log line can name it (boost::describe::enum_to_string).
enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdating,
  UnavailableUpdaterequired,
  UnavailableOther,
};
BOOST_DESCRIBE_ENUM(DependencyStatus, Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing,
                    UnavailablePermission, UnavailableUpdating, UnavailableUpdaterequired, UnavailableOther)

}  // namespace services
