#pragma once
// The framework's connectivity probe: a routine on the root that requests a
// well-known public endpoint and judges its answer. At most one probe started
// through CheckConnection runs at a time. The endpoints are the settings
// "orvaneProbeUrl" and "orvaneAppleProbeUrl", with public defaults.

#include <functional>
#include <string>

#include "engine/async/Routine.h"
#include "orvane/core/AsyncProcessHandle.h"

namespace Orvane {

enum class ENetworkStatus { PendingCheck = 0, NoDnsConnection = 1, WalledGarden = 2, Connected = 3 };

// How an answer is judged: its status code, its trimmed body equal to the
// trimmed expected text, or its trimmed body containing it.
enum class ENetworkResponseType { HttpStatusCode = 0, ResponseContent = 1, ResponseContainContent = 2 };

namespace C {

class Network {
 public:
  using Callback = std::function<void(ENetworkStatus)>;

  Network() = delete;

  // The probe of this platform: the Apple page on Apple systems, the 204 endpoint elsewhere.
  static void CheckConnection(Callback callback);
  // Each stops the probe still running, whose callback then never runs, and starts its own.
  static void CheckNetworkAndroid(Callback callback);
  static void CheckNetworkiOS(Callback callback);
  static void StopCheckConnection();
  // The probe started last, or null once it was stopped or its answer judged.
  static const AsyncProcessHandlePtr& Handle() { return handle_; }

  // Probe routines. No answer, or one with a status of 400 or more, reports
  // NoDnsConnection; a judged answer Connected or WalledGarden. The three fixed
  // forms clear Handle once an answer is judged; a missing callback loses the result.
  static engine::Routine Check_HttpStatusCode(std::string url, long expectedCode, Callback callback);
  // Judges by equal text, despite its name.
  static engine::Routine Check_ResponseContain(std::string url, std::string expected, Callback callback);
  static engine::Routine Check_ResponseContainContent(std::string url, std::string expected, Callback callback);
  // By the given rule; a rule outside the three fails with ArgumentOutOfRangeError when the answer arrives.
  static engine::Routine Check(std::string url, ENetworkResponseType type, long expectedCode, std::string expected,
                               Callback callback);

 private:
  static engine::Routine Probe(std::string url, ENetworkResponseType type, long expectedCode, std::string expected,
                               Callback callback, bool clearsHandle);
  static void Restart(engine::Routine probe);

  inline static AsyncProcessHandlePtr handle_;
};

}  // namespace C
}  // namespace Orvane
