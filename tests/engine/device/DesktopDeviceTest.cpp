/*
 * Runs the desktop device against a temporary folder and checks what it leaves on disk, which
 * environment variables it follows and what it passes to the program that opens links. The fixture
 * clears the folder before and after each test, and a helper restores changed environment
 * variables when it goes out of scope.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "engine/device/DesktopDevice.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Sets environment variables for one test and puts the old values back.
class ScopedEnvironment {
 public:
  // Passing nullopt unsets the variable. The name is kept as a bare pointer until the destructor
  // runs, so it must live that long, as a string literal does.
  void Set(const char* name, std::optional<std::string> value) {
    const char* old = std::getenv(name);
    // The old value is copied into a string because setenv may invalidate what getenv returned.
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
  }
  ~ScopedEnvironment() {
    // Newest first, so that a name set twice ends with the value it had before the first Set.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
      it->second ? ::setenv(it->first, it->second->c_str(), 1) : ::unsetenv(it->first);
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

// A file that is missing or can't be opened gives an empty string, which the wait loop in the
// OpenUrl test relies on.
std::string Slurp(const fs::path& path) {
  std::stringstream s;
  s << std::ifstream(path).rdbuf();
  return s.str();
}

class DesktopDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::remove_all(folder); }
  void TearDown() override { fs::remove_all(folder); }
  // The process id keeps test processes that run at the same time out of each other's folder.
  fs::path folder = fs::path(::testing::TempDir()) / ("hemline-device-" + std::to_string(::getpid()));
};

TEST_F(DesktopDeviceTest, TheDataFolderFollowsXdg) {
  struct Case {
    std::optional<std::string> xdg;
    std::string expected;
  };
  const Case cases[] = {
      {"/srv/data", "/srv/data/hemline"},
      {"relative/data", "/home/player/.local/share/hemline"},  // not absolute: ignored
      {std::nullopt, "/home/player/.local/share/hemline"},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so its destructor undoes one case before the next begins.
    ScopedEnvironment environment;
    environment.Set("HOME", "/home/player");
    environment.Set("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(device::XdgDataFolder(), c.expected);
  }
  DesktopDevice given({.dataFolder = folder.string()});
  EXPECT_EQ(given.PersistentDataPath(), folder.string());
  EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(DesktopDeviceTest, TheDeviceIdIsMadeOnceAndKept) {
  std::string id = DesktopDevice({.dataFolder = folder.string()}).DeviceId();
  EXPECT_EQ(id.size(), 36u);
  // In the 8-4-4-4-12 layout of a UUID, index 14 is the version digit and index 19 holds the
  // variant, which is 8, 9, a or b.
  EXPECT_EQ(id[14], '4');
  EXPECT_NE(std::string("89ab").find(id[19]), std::string::npos);
  EXPECT_EQ(DesktopDevice({.dataFolder = folder.string()}).DeviceId(), id);
  EXPECT_NE(device::NewDeviceId(), id);

  // The temporary stream closes at the end of this statement, so the bad content is on disk before
  // the next device reads it.
  std::ofstream(folder / "device-id") << "garbage";
  std::string fresh = DesktopDevice({.dataFolder = folder.string()}).DeviceId();
  EXPECT_NE(fresh, id);
  EXPECT_EQ(Slurp(folder / "device-id"), fresh + "\n");
}

TEST_F(DesktopDeviceTest, OpenUrlHandsTheLinkOverAsOneArgumentWithoutAShell) {
  fs::create_directories(folder);
  fs::path opener = folder / "opener";
  fs::path heard = folder / "heard";
  // The script appends the number of its arguments and then each argument on its own line. A link
  // split at its space would therefore show a count above 1.
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" >> '" << heard.string() << "'\n";
  fs::permissions(opener, fs::perms::owner_all);
  DesktopDevice device({.dataFolder = folder.string(), .opener = opener.string()});

  for (const char* refused : {"file:///etc/passwd", "--help", "javascript:alert(1)", "https://x\n--help"})
    device.OpenUrl(refused);
  // The upper-case scheme must be accepted, and the space, quotes and command substitution must
  // arrive unchanged.
  const std::string link = "HTTPS://example.com/a b;$(touch pwned)&c='d'";
  device.OpenUrl(link);
  // The opener may still be running when OpenUrl returns, so this polls for its output for at most
  // ten seconds.
  for (auto deadline = std::chrono::steady_clock::now() + 10s;
       Slurp(heard).empty() && std::chrono::steady_clock::now() < deadline;)
    std::this_thread::sleep_for(5ms);
  std::this_thread::sleep_for(20ms);  // a refused link that ran anyway would show by now
  EXPECT_EQ(Slurp(heard), "1\n" + link + "\n");
  // A shell that expanded the link would have run touch and left this file in the working
  // directory.
  EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(DesktopDeviceTest, WithoutAWindowTheClipboardIsItsOwn) {
  DesktopDevice device({.dataFolder = folder.string()});
  device.SetClipboard("STORE-42");
  EXPECT_EQ(device.Clipboard(), "STORE-42");
  device.SetKeepAwake(true);
  EXPECT_GT(device.SystemMemoryMb(), 0);
  EXPECT_FALSE(device.OperatingSystem().empty());
}

}  // namespace
}  // namespace engine
