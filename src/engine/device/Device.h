#pragma once
// The device port: what the game and framework may ask of the phone or desktop
// they run on. The host installs the real one; tests install a scripted one.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One button of a dialog: the name it answers with and the text it shows.
struct DialogButton {
  std::string name;
  std::string text;
};

// A message box of the system's own: a title, a message and named buttons.
struct Dialog {
  std::string title;
  std::string message;
  std::vector<DialogButton> buttons;
  // Whether a touch outside the box closes it, unanswered.
  bool closesOnTouchOutside = false;
};

// Called on the main thread with the name of the button that was pressed.
using DialogAnswer = std::function<void(std::string_view button)>;

enum class ToastLength { Short = 0, Long = 1 };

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

  // Shows a dialog over whatever is on screen and answers later. A device
  // without dialogs logs it and never answers.
  virtual void ShowDialog(Dialog dialog, DialogAnswer answer);
  // Takes the topmost dialog away unanswered.
  virtual void DismissDialog() {}
  // A short notice that goes away by itself; a device without toasts logs it.
  virtual void ShowToast(std::string_view message, ToastLength length);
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
// The installed device; a PlainDevice when none was installed.
Device& Get();
}  // namespace device

}  // namespace engine
