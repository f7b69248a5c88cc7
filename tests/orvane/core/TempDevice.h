#pragma once
// A device whose persistent-data folder is a fresh temporary folder, removed again
// with the fixture; it also records the clipboard and the links it is asked to open,
// and reaches the network as a test sets it.

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/device/Device.h"

namespace Orvane::testing {

class TempDevice final : public engine::Device {
 public:
  explicit TempDevice(std::filesystem::path folder) : folder_(std::move(folder)) {}
  std::string PersistentDataPath() override { return folder_.string(); }
  std::string DeviceId() override { return "test-device"; }
  int SystemMemoryMb() override { return 4096; }
  std::string PackageId() override { return "com.hemline.test"; }
  std::string Model() override { return "test"; }
  std::string OperatingSystem() override { return "test"; }
  void OpenUrl(std::string_view url) override { openedUrl = std::string(url); }
  void SetClipboard(std::string_view text) override { clipboard = std::string(text); }
  std::string Clipboard() override { return clipboard; }
  void SetKeepAwake(bool) override {}
  engine::NetworkReachability InternetReachability() override { return reachability; }

  std::string openedUrl;
  std::string clipboard;
  engine::NetworkReachability reachability = engine::NetworkReachability::ViaLocalAreaNetwork;

 private:
  std::filesystem::path folder_;
};

// Installs a TempDevice over a new folder for the lifetime of the object.
class TempDeviceScope {
 public:
  TempDeviceScope() {
    static std::atomic<int> counter{0};
    folder_ = std::filesystem::temp_directory_path() /
              ("orvane-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(folder_);
    auto device = std::make_unique<TempDevice>(folder_);
    device_ = device.get();
    engine::device::Install(std::move(device));
  }
  TempDeviceScope(const TempDeviceScope&) = delete;
  TempDeviceScope& operator=(const TempDeviceScope&) = delete;
  ~TempDeviceScope() {
    engine::device::Install(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  const std::filesystem::path& Folder() const { return folder_; }
  TempDevice& Device() { return *device_; }

 private:
  std::filesystem::path folder_;
  TempDevice* device_ = nullptr;
};

}  // namespace Orvane::testing
