#include "orvane/core/Network.h"

#include <memory>
#include <optional>

#include "engine/core/Error.h"
#include "engine/core/Settings.h"
#include "engine/net/WebClient.h"
#include "orvane/core/App.h"

namespace Orvane::C {
namespace {

constexpr long kAndroidProbeCode = 204;
constexpr const char* kAndroidProbeUrl = "http://connectivitycheck.gstatic.com/generate_204";
constexpr const char* kAppleProbeUrl = "http://captive.apple.com/hotspot-detect.html";
constexpr const char* kAppleProbePage = "<HTML><HEAD><TITLE>Success</TITLE></HEAD><BODY>Success</BODY></HTML>";

constexpr bool kApple =
#if defined(__APPLE__)
    true;
#else
    false;
#endif

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

bool Judge(ENetworkResponseType type, long expectedCode, std::string_view expected, const engine::WebResponse& r) {
  switch (type) {
    case ENetworkResponseType::HttpStatusCode:
      return r.status == expectedCode;
    case ENetworkResponseType::ResponseContent:
      return Trimmed(r.body) == Trimmed(expected);
    case ENetworkResponseType::ResponseContainContent:
      return Trimmed(r.body).find(Trimmed(expected)) != std::string_view::npos;
  }
  throw engine::ArgumentOutOfRangeError("type");
}

}  // namespace

engine::Routine Network::Probe(std::string url, ENetworkResponseType type, long expectedCode, std::string expected,
                               Callback callback, bool clearsHandle) {
  // No time-out of its own: it waits, frame by frame, for whatever answer comes.
  auto answer = std::make_shared<std::optional<engine::WebResponse>>();
  engine::World::Current().GetModule<engine::WebClient>().Send(
      {.method = engine::HttpMethod::Get, .url = std::move(url), .timeoutSeconds = 0},
      engine::Callback<const engine::WebResponse&>::Function(
          nullptr, [answer](const engine::WebResponse& r) { *answer = r; }, "Network probe"));
  co_await engine::WaitUntil{[answer] { return answer->has_value(); }};

  // The wait ends only once the answer is in.
  const std::optional<engine::WebResponse>& answered = *answer;
  if (!answered) throw engine::InvalidOperationError("network probe resumed without an answer");
  const engine::WebResponse& response = *answered;
  ENetworkStatus status = ENetworkStatus::NoDnsConnection;
  if (response.result != engine::WebResult::ConnectionError && response.result != engine::WebResult::ProtocolError &&
      response.status != 0) {
    status = Judge(type, expectedCode, expected, response) ? ENetworkStatus::Connected : ENetworkStatus::WalledGarden;
    // Before the callback, so that a probe the callback starts keeps its handle.
    if (clearsHandle) handle_ = nullptr;
  }
  if (callback) callback(status);
}

engine::Routine Network::Check_HttpStatusCode(std::string url, long expectedCode, Callback callback) {
  return Probe(std::move(url), ENetworkResponseType::HttpStatusCode, expectedCode, {}, std::move(callback), true);
}

engine::Routine Network::Check_ResponseContain(std::string url, std::string expected, Callback callback) {
  return Probe(std::move(url), ENetworkResponseType::ResponseContent, 0, std::move(expected), std::move(callback),
               true);
}

engine::Routine Network::Check_ResponseContainContent(std::string url, std::string expected, Callback callback) {
  return Probe(std::move(url), ENetworkResponseType::ResponseContainContent, 0, std::move(expected),
               std::move(callback), true);
}

engine::Routine Network::Check(std::string url, ENetworkResponseType type, long expectedCode, std::string expected,
                               Callback callback) {
  return Probe(std::move(url), type, expectedCode, std::move(expected), std::move(callback), false);
}

void Network::StopCheckConnection() {
  if (!handle_ || handle_->IsTerminated()) return;
  App::StopCoroutine(handle_);
  // A stopped routine's handle never terminates: kept, it would be stopped again, which fails.
  handle_ = nullptr;
}

void Network::Restart(engine::Routine probe) {
  StopCheckConnection();
  handle_ = App::StartCoroutine(std::move(probe));
}

void Network::CheckNetworkAndroid(Callback callback) {
  Restart(Check_HttpStatusCode(engine::settings::GetString("orvaneProbeUrl", kAndroidProbeUrl), kAndroidProbeCode,
                               std::move(callback)));
}

void Network::CheckNetworkiOS(Callback callback) {
  Restart(Check_ResponseContain(engine::settings::GetString("orvaneAppleProbeUrl", kAppleProbeUrl), kAppleProbePage,
                                std::move(callback)));
}

void Network::CheckConnection(Callback callback) {
  kApple ? CheckNetworkiOS(std::move(callback)) : CheckNetworkAndroid(std::move(callback));
}

}  // namespace Orvane::C
