/*
 * Hands file writes to one worker thread, which the first Post starts, through a list guarded by
 * mutex_. The worker and WriteNow both end in WriteInOrder, where fileMutex_ lets one write run at
 * a time and the numbers decide which content stays. A failed background write leaves its message
 * for TakeFailure.
 */
#include "orvane/core/BackgroundWriter.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "orvane/core/AtomicFile.h"

namespace Orvane {

void BackgroundWriter::Post(std::string path, Bytes bytes) {
  std::lock_guard lock(mutex_);
  std::erase_if(pending_, [&](const Job& job) { return job.path == path; });
  pending_.push_back({std::move(path), std::move(bytes), nextNumber_++});
  if (!thread_.joinable()) thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
  wake_.notify_one();
}

void BackgroundWriter::WriteNow(const std::string& path, std::span<const uint8_t> bytes) {
  uint64_t number;
  {
    std::lock_guard lock(mutex_);
    std::erase_if(pending_, [&](const Job& job) { return job.path == path; });
    number = nextNumber_++;
  }
  // Dropping jobs may have emptied the list, which Wait is waiting for.
  idle_.notify_all();
  WriteInOrder(path, bytes, number);
}

void BackgroundWriter::Wait() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [&] { return pending_.empty() && !writing_; });
}

std::optional<std::string> BackgroundWriter::TakeFailure() {
  std::lock_guard lock(mutex_);
  return std::exchange(failure_, std::nullopt);
}

void BackgroundWriter::Run(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  for (;;) {
    // A stop request still lets the pending writes finish.
    wake_.wait(lock, stop, [&] { return !pending_.empty(); });
    if (pending_.empty()) return;
    Job job = std::move(pending_.front());
    pending_.erase(pending_.begin());
    // Tells Wait that a job already off the list is unfinished while the lock is released for the
    // disk.
    writing_ = true;
    lock.unlock();
    std::optional<std::string> failure;
    try {
      WriteInOrder(job.path, job.bytes, job.number);
    } catch (const std::exception& e) {
      failure = e.what();
    }
    lock.lock();
    writing_ = false;
    if (failure) failure_ = std::move(failure);
    idle_.notify_all();
  }
}

void BackgroundWriter::WriteInOrder(const std::string& path, std::span<const uint8_t> bytes, uint64_t number) {
  std::lock_guard lock(fileMutex_);
  uint64_t& last = written_[path];
  // If WriteNow finishes number 8 while the worker still holds job 7, that job finds 8 here and is
  // dropped.
  if (number < last) return;  // a newer write reached the file first
  files::WriteAtomically(path, bytes);
  last = number;
}

}  // namespace Orvane
