#pragma once
// The device port on a Linux desktop: the XDG data folder (or one the host
// names), a random identifier kept there, SDL's clipboard and screen saver, and
// xdg-open for links.

#include <string>

#include "engine/device/Device.h"

namespace engine {

struct DesktopOptions {
  std::string dataFolder;           // empty: device::XdgDataFolder()
  std::string opener = "xdg-open";  // the program that opens a link, found on PATH
};

class DesktopDevice final : public Device {
 public:
  explicit DesktopDevice(DesktopOptions options = {});

  std::string PersistentDataPath() override { return dataFolder_; }
  // Made at the first start and kept in the data folder as device-id.
  std::string DeviceId() override;
  int SystemMemoryMb() override;
  std::string PackageId() override;
  std::string Model() override { return "desktop"; }
  std::string OperatingSystem() override;
  // Opens an http or https link with the opener, the link as its one argument and
  // no shell between; other links are refused with a warning.
  void OpenUrl(std::string_view url) override;
  // SDL's clipboard once its video is up; a clipboard of our own before.
  void SetClipboard(std::string_view text) override;
  std::string Clipboard() override;
  void SetKeepAwake(bool keepAwake) override;

 private:
  std::string dataFolder_;
  std::string opener_;
  std::string deviceId_;
  std::string clipboard_;
};

namespace device {
// $XDG_DATA_HOME/hemline when that is an absolute path, else ~/.local/share/hemline.
std::string XdgDataFolder();
// A fresh random identifier in the form 8-4-4-4-12 of a version 4 UUID.
std::string NewDeviceId();
}  // namespace device

}  // namespace engine
