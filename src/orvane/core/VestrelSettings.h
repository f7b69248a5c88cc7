/*
 * Exposes one shared settings object through static getters, so callers never handle the instance
 * themselves. Each getter calls Instance() afresh and returns a private field that has no setter
 * here; the strings come back as references into that object, not as copies.
 */
#pragma once
// The framework's own settings asset, set by the author; nothing in the game reads it.

#include <string>

#include "orvane/core/ScriptableSettings.h"

namespace Orvane {

// Apart from ByDevice, a value is its own rate, so casting Frame120 to int gives 120; -1 cannot be
// mistaken for a rate.
enum class TargetFrameRate { ByDevice = -1, Frame60 = 60, Frame120 = 120, Frame240 = 240 };

class VestrelSettings final : public ScriptableSettings<VestrelSettings> {
 public:
  static bool DebugView() { return Instance().debugView; }
  static bool EnablePrivacyFirstOpen() { return Instance().enablePrivacyFirstOpen; }
  static bool EnableMultipleTouch() { return Instance().enableMultipleTouch; }
  static bool RequireInternet() { return Instance().requireInternet; }
  // The getter hides the enum of the same name inside the class, so the type must be written with
  // Orvane:: here and at the field.
  static Orvane::TargetFrameRate TargetFrameRate() { return Instance().targetFrameRate; }
  static const std::string& PrivacyUrl() { return Instance().privacyUrl; }
  static const std::string& PrivacyTitle() { return Instance().privacyTitle; }
  static const std::string& PrivacyMessage() { return Instance().privacyMessage; }

 private:
  bool debugView = false;
  bool enablePrivacyFirstOpen = false;
  bool enableMultipleTouch = false;
  bool requireInternet = false;
  Orvane::TargetFrameRate targetFrameRate = Orvane::TargetFrameRate::ByDevice;
  std::string privacyUrl;
  std::string privacyTitle;
  std::string privacyMessage;

  ENGINE_CLASS(VestrelSettings, ScriptableSettings<VestrelSettings>, (), (),
               (debugView, enablePrivacyFirstOpen, enableMultipleTouch, requireInternet, targetFrameRate, privacyUrl,
                privacyTitle, privacyMessage))
};

}  // namespace Orvane
