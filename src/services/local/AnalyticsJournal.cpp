/*
 * Appends JSON records as lines to a file that is opened at the first write. Append drives the
 * rest: when the next line would pass the size limit it has Rotate close and rename the file, and
 * then opens a fresh one. The byte count is kept in memory between writes.
 */
#include "services/local/AnalyticsJournal.h"

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace services::local {

AnalyticsJournal::AnalyticsJournal(std::filesystem::path folder, size_t maxFileBytes, int keptFiles)
    : folder_(std::move(folder)), maxFileBytes_(maxFileBytes), keptFiles_(keptFiles) {}

AnalyticsJournal::~AnalyticsJournal() {
  if (file_) std::fclose(file_);
}

engine::Json AnalyticsJournal::Record(std::string_view service, std::string_view call) {
  engine::Json record = engine::Json::MakeObject();
  record.Set("time", engine::clock::UnixTime());
  record.Set("service", service);
  record.Set("call", call);
  return record;
}

std::filesystem::path AnalyticsJournal::Path(int generation) const {
  if (generation == 0) return folder_ / kFileName;
  return folder_ / ("analytics." + std::to_string(generation) + ".jsonl");
}

void AnalyticsJournal::Append(const engine::Json& record) {
  std::string line = record.Dump() + "\n";
  // An empty file is not rotated, so a record larger than the limit still gets written. With a
  // limit of 100 and 90 bytes held, a line of 20 rotates first.
  if (file_ && size_ > 0 && size_ + line.size() > maxFileBytes_) Rotate();
  if (!file_ && !Open()) return;
  if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0)
    return Fail("cannot write to");
  size_ += line.size();
}

bool AnalyticsJournal::Open() {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  file_ = std::fopen(Path().c_str(), "ab");
  if (!file_) {
    Fail("cannot open");
    return false;
  }
  // The file may hold lines from an earlier run, so the count starts at its present length.
  std::fseek(file_, 0, SEEK_END);
  size_ = static_cast<size_t>(std::ftell(file_));
  return true;
}

// analytics.jsonl becomes analytics.1.jsonl, which becomes .2, and the oldest goes.
void AnalyticsJournal::Rotate() {
  std::fclose(file_);
  file_ = nullptr;
  std::error_code error;
  std::filesystem::remove(Path(keptFiles_), error);
  // Goes from old to new so that each target name is free: with 3 kept, 2 becomes 3, then 1
  // becomes 2, then 0 becomes 1.
  for (int generation = keptFiles_; generation-- > 0;)
    if (std::filesystem::exists(Path(generation), error))
      std::filesystem::rename(Path(generation), Path(generation + 1), error);
}

void AnalyticsJournal::Fail(std::string_view what) {
  if (failed_) return;
  failed_ = true;
  engine::log::Errorf("analytics journal: {} {}: {}", what, Path().string(), std::strerror(errno));
}

}  // namespace services::local
