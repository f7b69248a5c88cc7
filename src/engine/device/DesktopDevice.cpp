/*
 * Answers the device port with SDL, POSIX calls and the file system. The constructor settles the
 * data folder first, since the identifier is later read from and written to it. That identifier is
 * loaded or made on the first request and then served from memory. A link must pass a check before
 * a separate process gets it, and the clipboard lives in a member string until SDL's video runs.
 */
#include "engine/device/DesktopDevice.h"

#include <SDL.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/random.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDeviceIdFile = "device-id";
constexpr const char* kAppFolder = "hemline";

// An unset variable and an empty one both come back as an empty string, so callers need a single
// test.
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// HOME wins, then the user's entry in the password database, then the temporary folder, so that a
// path can still be built when the first two give nothing.
std::string HomeFolder() {
  std::string home = Environment("HOME");
  if (home.empty())
    if (const passwd* user = ::getpwuid(::getuid())) home = user->pw_dir;
  return home.empty() ? fs::temp_directory_path().string() : home;
}

// Checks the shape alone: 36 characters, dashes at 8, 13, 18 and 23, hex digits of either case
// elsewhere. The version and variant digits are not looked at.
bool IsDeviceId(const std::string& text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

// Only web links go to the opener: anything else (a file, a program's own scheme,
// an option such as "--help") could make it do more than open a page.
bool IsWebLink(std::string_view url) {
  for (char c : url)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  auto starts = [url](std::string_view scheme) {
    auto same = [](char s, char u) { return std::tolower(static_cast<unsigned char>(u)) == s; };
    return url.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), same);
  };
  return starts("http://") || starts("https://");
}

}  // namespace

namespace device {

std::string XdgDataFolder() {
  fs::path base = Environment("XDG_DATA_HOME");
  // An empty path is not absolute either, so an unset variable and a relative one both lead to the
  // default.
  if (!base.is_absolute()) base = fs::path(HomeFolder()) / ".local" / "share";
  return (base / kAppFolder).string();
}

std::string NewDeviceId() {
  unsigned char bytes[16];
  // A short count is treated like an error, so no identifier is built from partly filled bytes.
  if (::getrandom(bytes, sizeof(bytes), 0) != static_cast<ssize_t>(sizeof(bytes)))
    throw std::runtime_error("the system has no randomness to make a device identifier");
  // The mask keeps the low four bits and sets the high ones: 0xab becomes 0x4b, so the third group
  // starts with 4.
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4
  // Only the top two bits are fixed here: 0xff becomes 0xbf, and the fourth group starts with 8,
  // 9, a or b.
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // the RFC 4122 variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 16; ++i) {
    // Bytes 4, 6, 8 and 10 start at digits 8, 12, 16 and 20, which puts the dashes at text
    // positions 8, 13, 18 and 23, where IsDeviceId expects them.
    if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
    id += kHex[bytes[i] >> 4];
    id += kHex[bytes[i] & 0x0f];
  }
  return id;
}

}  // namespace device

DesktopDevice::DesktopDevice(DesktopOptions options)
    : dataFolder_(options.dataFolder.empty() ? device::XdgDataFolder() : std::move(options.dataFolder)),
      opener_(std::move(options.opener)) {
  std::error_code error;
  // With an error code this does not throw on a file system error: the failure is logged and the
  // device is still constructed.
  fs::create_directories(dataFolder_, error);
  if (error) log::Errorf("The data folder {} cannot be made: {}", dataFolder_, error.message());
}

std::string DesktopDevice::DeviceId() {
  if (!deviceId_.empty()) return deviceId_;
  const fs::path file = fs::path(dataFolder_) / kDeviceIdFile;
  std::stringstream kept;
  // A missing file simply leaves the text empty, which fails the check below and leads to a new
  // identifier.
  kept << std::ifstream(file).rdbuf();
  std::string id = kept.str();
  while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
  if (!IsDeviceId(id)) {
    id = device::NewDeviceId();
    // Written aside and renamed, so that a crash never leaves half an identifier.
    fs::path partial = fs::path(file) += ".new";
    std::error_code error;
    // The temporary stream closes at the end of this statement, before the rename moves the file
    // into place.
    std::ofstream(partial) << id << '\n';
    fs::rename(partial, file, error);
    if (error) log::Warningf("The device identifier cannot be kept in {}: {}", file.string(), error.message());
  }
  // Remembered even when the file could not be written, so the answer stays the same for the life
  // of this object.
  return deviceId_ = id;
}

int DesktopDevice::SystemMemoryMb() { return SDL_GetSystemRAM(); }
std::string DesktopDevice::PackageId() { return device::kPackageId; }

std::string DesktopDevice::OperatingSystem() {
  utsname system{};
  if (::uname(&system) != 0) return SDL_GetPlatform();
  return std::string(system.sysname) + " " + system.release;
}

void DesktopDevice::OpenUrl(std::string_view url) {
  if (!IsWebLink(url)) {
    log::Warningf("Only http and https links are opened, not \"{}\"", url);
    return;
  }
  std::string link(url);
  // The argument list needs writable, null-terminated strings and a null at its end, hence the
  // copy of the view.
  char* argv[] = {opener_.data(), link.data(), nullptr};
  pid_t child = 0;
  // posix_spawnp returns the error number itself, so the message is made from that and not from
  // errno.
  if (int error = ::posix_spawnp(&child, opener_.c_str(), nullptr, nullptr, argv, environ)) {
    log::Warningf("{} cannot be started to open a link: {}", opener_, std::strerror(error));
    return;
  }
  // The opener usually hands over to a browser and ends at once; reap it off the main thread.
  std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();
}

void DesktopDevice::SetClipboard(std::string_view text) {
  clipboard_ = std::string(text);
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_SetClipboardText(clipboard_.c_str());
}

std::string DesktopDevice::Clipboard() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return clipboard_;
  char* text = SDL_GetClipboardText();
  std::string result = text ? text : "";
  // SDL allocates the text it returns, so it must be released with SDL_free once copied.
  SDL_free(text);
  return result;
}

void DesktopDevice::SetKeepAwake(bool keepAwake) {
  if (keepAwake)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

}  // namespace engine
