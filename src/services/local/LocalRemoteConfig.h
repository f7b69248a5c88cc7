#pragma once
// The remote settings stand-in: a fetch reads a JSON object of key to number or
// text from a file, or from an address on the web without blocking a frame. An
// answer that is malformed, too large or later than the time-out is a failed fetch.

#include <optional>
#include <string>

#include "services/RemoteConfigPort.h"

namespace services::local {

class LocalRemoteConfig final : public RemoteConfigPort {
 public:
  struct Options {
    std::string url;  // http(s) address, file:// address or file path; empty: no remote side
    float timeoutSeconds = 10;
    size_t maxAnswerBytes = size_t{64} << 10;
    DependencyStatus status = DependencyStatus::Available;  // what the dependency check reports
  };

  explicit LocalRemoteConfig(Options options) : options_(std::move(options)) {}
  ~LocalRemoteConfig() override;

  engine::Task<DependencyStatus> CheckDependencies() override;
  void SetDefaults(const engine::Json& defaults) override { defaults_ = defaults; }
  engine::Task<void> FetchAsync(double cacheExpirationSeconds) override;
  ConfigInfo Info() const override { return info_; }
  engine::Task<bool> ActivateAsync() override;
  RemoteValue GetValue(std::string_view key) const override;

 private:
  void Request(const std::string& url);
  void ReadFile(const std::string& path);
  // Finishes the fetch in the next frame.
  void Answer(std::optional<engine::Json> values, std::string error);
  // Values on success; else why the fetch failed.
  void Finish(std::optional<engine::Json> values, const std::string& error);

  Options options_;
  engine::Json defaults_ = engine::Json::MakeObject();
  engine::Json fetched_;  // null until a fetch succeeds
  engine::Json active_ = engine::Json::MakeObject();
  bool fetchedIsNew_ = false;
  ConfigInfo info_;
  std::optional<engine::TaskCompletionSource<void>> fetch_;  // the fetch under way
  engine::CancellationTokenSource lifetime_;
};

}  // namespace services::local
