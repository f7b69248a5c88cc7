/*
 * Turns analytics calls into records and appends each to a shared journal within the call. The
 * dependency check writes nothing: it reports the status given at construction.
 */
#include "services/local/LocalAnalytics.h"

namespace services::local {

LocalAnalytics::LocalAnalytics(std::shared_ptr<AnalyticsJournal> journal, DependencyStatus status)
    : journal_(std::move(journal)), status_(status) {}

void LocalAnalytics::SetUserId(std::string_view userId) {
  engine::Json record = AnalyticsJournal::Record("analytics", "setUserId");
  record.Set("userId", userId);
  journal_->Append(record);
}

void LocalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  // Assigning over a running thread joins it, so a second check waits here until the first
  // callback has returned. The status is copied, so the thread reads no member.
  checker_ = std::jthread([done = std::move(done), status = status_] { done(status); });
}

void LocalAnalytics::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
  engine::Json record = AnalyticsJournal::Record("analytics", "logEvent");
  record.Set("name", name);
  // This refers to the object inside the record, so what the loop sets is written with it.
  engine::Json& values = record["parameters"] = engine::Json::MakeObject();
  for (const AnalyticsParameter& p : parameters)
    std::visit([&](const auto& value) { values.Set(p.name, value); }, p.value);
  journal_->Append(record);
}

void LocalAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  engine::Json record = AnalyticsJournal::Record("analytics", "setUserProperty");
  record.Set("name", name);
  record.Set("value", value);
  journal_->Append(record);
}

}  // namespace services::local
