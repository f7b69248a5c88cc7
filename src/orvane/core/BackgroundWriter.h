#pragma once
// Writes whole files on a thread of its own, from copies of their bytes, so that
// the main thread never waits for a disk. Every write is numbered when it is
// asked for, and a file never receives an older write after a newer one.

#include <condition_variable>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "orvane/core/ByteStream.h"

namespace Orvane {

class BackgroundWriter {
 public:
  BackgroundWriter() = default;
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;
  // Finishes the writes still pending, then stops the thread.
  ~BackgroundWriter() = default;

  // Queues the bytes for the file and returns at once; replaces a write to the
  // same file that has not started yet.
  void Post(std::string path, Bytes bytes);
  // Writes on the caller's thread, after a write in progress to any file; drops
  // the pending ones to this file, which are older. Failures propagate.
  void WriteNow(const std::string& path, std::span<const uint8_t> bytes);
  // Blocks until nothing is pending or being written.
  void Wait();
  // The message of the last background write that failed since the last call.
  std::optional<std::string> TakeFailure();

 private:
  struct Job {
    std::string path;
    Bytes bytes;
    uint64_t number = 0;
  };

  void Run(const std::stop_token& stop);
  void WriteInOrder(const std::string& path, std::span<const uint8_t> bytes, uint64_t number);

  std::mutex mutex_;  // guards the fields up to thread_
  std::condition_variable_any wake_;
  std::condition_variable idle_;
  std::vector<Job> pending_;
  bool writing_ = false;
  uint64_t nextNumber_ = 1;
  std::optional<std::string> failure_;

  std::mutex fileMutex_;  // held for each write; guards written_
  std::unordered_map<std::string, uint64_t> written_;

  std::jthread thread_;  // last, so that it stops before the rest is destroyed
};

}  // namespace Orvane
