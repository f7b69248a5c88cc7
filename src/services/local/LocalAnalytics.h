#pragma once
// The analytics stand-in: every call becomes a line of the analytics journal.

#include <memory>
#include <thread>

#include "services/AnalyticsPort.h"
#include "services/local/AnalyticsJournal.h"

namespace services::local {

class LocalAnalytics final : public AnalyticsPort {
 public:
  // `status` is what the dependency check will report.
  explicit LocalAnalytics(std::shared_ptr<AnalyticsJournal> journal,
                          DependencyStatus status = DependencyStatus::Available);

  void SetUserId(std::string_view userId) override;
  // Reports from a thread of its own, as the vendor's kit does.
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;

 private:
  std::shared_ptr<AnalyticsJournal> journal_;
  DependencyStatus status_;
  std::jthread checker_;  // declared last: joined before the rest goes
};

}  // namespace services::local
