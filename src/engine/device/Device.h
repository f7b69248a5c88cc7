#pragma once
// The device port: what the game and framework may ask of the phone or desktop
// they run on. The host installs the real one; tests install a scripted one.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class Device {
 public:
  virtual ~Device() = default;
  // Where saves and logs go.
  virtual std::string PersistentDataPath() = 0;
  // A random identifier made at the first start and kept in the data folder.
  virtual std::string DeviceId() = 0;
  virtual int SystemMemoryMb() = 0;
  virtual std::string PackageId() = 0;
  virtual std::string Model() = 0;
  virtual std::string OperatingSystem() = 0;
  virtual void OpenUrl(std::string_view url) = 0;
  virtual void SetClipboard(std::string_view text) = 0;
  virtual std::string Clipboard() = 0;
  // Keeps the screen awake (or lets it sleep).
  virtual void SetKeepAwake(bool keepAwake) = 0;
  // How the device reaches a network; a device that cannot tell assumes its local one.
  virtual NetworkReachability InternetReachability() { return NetworkReachability::ViaLocalAreaNetwork; }
  // The processor as the device names it; empty when it does not say.
  virtual std::string ProcessorType() { return {}; }
  // Dots per inch of the screen; 0 when unknown.
  virtual float ScreenDpi() { return 0; }
};

namespace device {
// The game's package name, as a phone's store knows it.
inline constexpr const char* kPackageId = "com.hemline.game";

void Install(std::unique_ptr<Device> device);
// The installed device; a plain desktop one over a temporary folder when none was installed.
Device& Get();
}  // namespace device

}  // namespace engine
