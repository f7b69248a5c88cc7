#include "engine/device/Device.h"

#include <SDL.h>

#include <filesystem>

namespace engine {
namespace {

// Used when no host installed a device: tests and tools.
class PlainDevice final : public Device {
 public:
  std::string PersistentDataPath() override {
    auto path = std::filesystem::temp_directory_path() / "hemline-data";
    std::filesystem::create_directories(path);
    return path.string();
  }
  std::string DeviceId() override { return "00000000-0000-4000-8000-000000000000"; }
  int SystemMemoryMb() override { return SDL_GetSystemRAM(); }
  std::string PackageId() override { return device::kPackageId; }
  std::string Model() override { return "desktop"; }
  std::string OperatingSystem() override { return SDL_GetPlatform(); }
  void OpenUrl(std::string_view) override {}
  void SetClipboard(std::string_view text) override { clipboard_ = std::string(text); }
  std::string Clipboard() override { return clipboard_; }
  void SetKeepAwake(bool) override {}

 private:
  std::string clipboard_;
};

std::unique_ptr<Device>& installed() {
  static std::unique_ptr<Device> d;
  return d;
}

}  // namespace

namespace device {
void Install(std::unique_ptr<Device> d) { installed() = std::move(d); }
Device& Get() {
  if (!installed()) installed() = std::make_unique<PlainDevice>();
  return *installed();
}
}  // namespace device

}  // namespace engine
