/*
 * Supplies the port's default answers, the dialog stack of the in-memory device, and the one slot
 * that holds the installed device. Dialogs are pushed together with their answers and leave from
 * the back, dismissed or pressed. Asking for the device while the slot is empty creates a
 * PlainDevice and keeps it there.
 */
#include "engine/device/Device.h"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/device/PlainDevice.h"

namespace engine {

// By value as the overrides take it, which keep the answer.
void Device::ShowDialog(Dialog dialog, DialogAnswer) {  // NOLINT(performance-unnecessary-value-param)
  log::Warningf("this device shows no dialogs: \"{}\" stays unanswered", dialog.title);
}

void Device::ShowToast(std::string_view message, ToastLength) { log::Messagef("toast: {}", message); }

std::string PlainDevice::PersistentDataPath() {
  auto path = std::filesystem::temp_directory_path() / "hemline-data";
  std::filesystem::create_directories(path);
  return path.string();
}

int PlainDevice::SystemMemoryMb() { return SDL_GetSystemRAM(); }

std::string PlainDevice::OperatingSystem() { return SDL_GetPlatform(); }

void PlainDevice::ShowDialog(Dialog dialog, DialogAnswer answer) {
  dialogs_.push_back({std::move(dialog), std::move(answer)});
}

void PlainDevice::DismissDialog() {
  // The stored answer is destroyed with its dialog and never called; with no dialog open nothing
  // happens.
  if (!dialogs_.empty()) dialogs_.pop_back();
}

std::vector<Dialog> PlainDevice::OpenDialogs() const {
  std::vector<Dialog> out;
  out.reserve(dialogs_.size());
  for (const Open& open : dialogs_) out.push_back(open.dialog);
  return out;
}

bool PlainDevice::Press(std::string_view button) {
  if (dialogs_.empty()) return false;
  // This refers into the top entry, so it must not be used after the pop below.
  const auto& buttons = dialogs_.back().dialog.buttons;
  if (std::none_of(buttons.begin(), buttons.end(), [&](const DialogButton& b) { return b.name == button; }))
    return false;
  // Closed before the answer runs, so the answer may open the next dialog.
  DialogAnswer answer = std::move(dialogs_.back().answer);
  dialogs_.pop_back();
  // A dialog may have been shown with an empty answer, and calling an empty std::function throws.
  if (answer) answer(button);
  return true;
}

namespace {
// Built on first use, so it does not depend on the order in which static objects are initialised.
std::unique_ptr<Device>& installed() {
  static std::unique_ptr<Device> d;
  return d;
}
}  // namespace

namespace device {
// The previous device is destroyed here, so references obtained from Get before this call must not
// be used afterwards. After installing null, the next Get makes a PlainDevice.
void Install(std::unique_ptr<Device> d) { installed() = std::move(d); }
Device& Get() {
  if (!installed()) installed() = std::make_unique<PlainDevice>();
  return *installed();
}
}  // namespace device

}  // namespace engine
