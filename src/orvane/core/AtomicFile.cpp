/*
 * Reads and replaces whole files through POSIX descriptors held by a scope guard. A write fills a
 * sibling file and takes the real name by rename only after its bytes are synced and its
 * descriptor closed without error. Failures become exceptions built from errno, except in the
 * closing folder sync.
 */
#include "orvane/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace Orvane::files {
namespace {

constexpr mode_t kFileMode = 0644;

// Reads errno, so call it straight after the failed call, before another one can change it.
[[noreturn]] void Fail(const char* operation, const std::string& path) {
  throw std::filesystem::filesystem_error(operation, path, std::error_code(errno, std::generic_category()));
}

// Closes a descriptor when it leaves scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const { return fd_; }
  // Closes now, reporting the error that a deferred write may only show here.
  bool Close() {
    int fd = fd_;
    // Cleared before closing, so the destructor does not close the same number again after another
    // open has reused it.
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

void WriteFully(int fd, std::span<const uint8_t> bytes, const std::string& path) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) Fail("write", path);
    // write may take only part: if 4 of 10 bytes go out, the loop continues with the other 6.
    bytes = bytes.subspan(static_cast<size_t>(written));
  }
}

void SyncFolder(const std::string& path) {
  std::string folder = std::filesystem::path(path).parent_path().string();
  // A bare file name has an empty parent path, which stands for the current folder.
  Descriptor dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() >= 0) ::fsync(dir.Get());  // best effort: some file systems refuse to sync folders
}

}  // namespace

Bytes ReadOrCreate(const std::string& path) {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0 && errno == ENOENT) {
    Descriptor created(::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, kFileMode));
    if (created.Get() < 0) Fail("create", path);
    return {};
  }
  if (file.Get() < 0) Fail("open", path);
  struct stat status{};
  if (::fstat(file.Get(), &status) != 0) Fail("stat", path);
  Bytes bytes(static_cast<size_t>(status.st_size));
  size_t filled = 0;
  while (filled < bytes.size()) {
    ssize_t got = ::read(file.Get(), bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) Fail("read", path);
    if (got == 0) break;  // the file shrank while we read it
    filled += static_cast<size_t>(got);
  }
  // Cuts the unread tail: a file measured at 100 bytes that ends after 60 gives 60.
  bytes.resize(filled);
  return bytes;
}

void WriteAtomically(const std::string& path, std::span<const uint8_t> bytes) {
  // In the same folder as the target, because rename cannot move a file across file systems.
  const std::string temporary = path + ".tmp";
  try {
    Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode));
    if (file.Get() < 0) Fail("create", temporary);
    WriteFully(file.Get(), bytes, temporary);
    if (::fsync(file.Get()) != 0) Fail("sync", temporary);
    if (!file.Close()) Fail("close", temporary);
    if (::rename(temporary.c_str(), path.c_str()) != 0) Fail("rename", path);
  } catch (...) {
    ::unlink(temporary.c_str());
    throw;
  }
  // Runs after the rename, since the folder entry it changed is what needs syncing.
  SyncFolder(path);
}

}  // namespace Orvane::files
