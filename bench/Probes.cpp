#include "Probes.h"

#include <execinfo.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
thread_local bool counting = false;
std::atomic<long> counted{0};

const bool tracing = std::getenv("HEMLINE_BENCH_TRACE_ALLOCATIONS") != nullptr;
constexpr int kTraceDepth = 24;

// With tracing on, each counted allocation prints its call stack to stderr, ended by a line "----".
void Count() {
  counted.fetch_add(1, std::memory_order_relaxed);
  if (!tracing) return;
  counting = false;
  void* frames[kTraceDepth];
  backtrace_symbols_fd(frames, backtrace(frames, kTraceDepth), STDERR_FILENO);
  [[maybe_unused]] ssize_t written = write(STDERR_FILENO, "----\n", 5);
  counting = true;
}

void* Allocate(std::size_t size) {
  if (counting) Count();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* AllocateAligned(std::size_t size, std::align_val_t align) {
  if (counting) Count();
  auto alignment = static_cast<std::size_t>(align);
  if (void* p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)) return p;
  throw std::bad_alloc();
}
}  // namespace

// Every allocation of the process comes through here, so a frame that allocates shows.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace bench {

void allocations::Start() {
  counted = 0;
  counting = true;
}

long allocations::Stop() {
  counting = false;
  return counted.load();
}

bool HasDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}

double PeakRssMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kB on Linux
}

double RssMb() {
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The game is started for one frame at 1280x720. With a display it draws that frame
// into its window and quits; without one, it draws it offscreen for a screenshot. The
// time runs to the exit, so it also holds the quit and, without a display, the PNG.
double FirstFrameSeconds(const std::string& binary, const std::string& dataDir) {
  std::vector<std::string> args = {binary, "--data-dir", dataDir, "--size", "1280x720", "--seed", "1", "--frames", "1"};
  if (!HasDisplay()) args.insert(args.end(), {"--screenshot", dataDir + "/first-frame.png"});
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  auto start = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child == 0) {
    if (int quiet = open("/dev/null", O_WRONLY); quiet >= 0) {
      dup2(quiet, STDOUT_FILENO);
      dup2(quiet, STDERR_FILENO);
    }
    execv(binary.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
