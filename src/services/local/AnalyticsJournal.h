#pragma once
// The local record of what the analytics and attribution stand-ins were asked to
// send: one JSON object a line in analytics.jsonl, rotated at a size limit
// (analytics.1.jsonl is the newest old file) so that only the last few stay.

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "engine/core/Json.h"

namespace services::local {

class AnalyticsJournal {
 public:
  static constexpr size_t kDefaultMaxFileBytes = size_t{1} << 20;
  static constexpr int kDefaultKeptFiles = 3;
  static constexpr const char* kFileName = "analytics.jsonl";

  explicit AnalyticsJournal(std::filesystem::path folder, size_t maxFileBytes = kDefaultMaxFileBytes,
                            int keptFiles = kDefaultKeptFiles);
  ~AnalyticsJournal();
  AnalyticsJournal(const AnalyticsJournal&) = delete;
  AnalyticsJournal& operator=(const AnalyticsJournal&) = delete;

  // A record that begins with the time and the service's name, for the caller to fill in.
  static engine::Json Record(std::string_view service, std::string_view call);
  // Writes the record as one line and flushes it. A failure is logged once and the line is lost.
  void Append(const engine::Json& record);
  std::filesystem::path Path(int generation = 0) const;

 private:
  bool Open();
  void Rotate();
  void Fail(std::string_view what);

  std::filesystem::path folder_;
  size_t maxFileBytes_;
  int keptFiles_;
  std::FILE* file_ = nullptr;
  size_t size_ = 0;
  bool failed_ = false;
};

}  // namespace services::local
