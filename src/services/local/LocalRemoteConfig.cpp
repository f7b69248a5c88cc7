/*
 * Fetches a flat JSON object of settings from the web or a local file and serves values from it.
 * FetchAsync brings the values into fetched_, ActivateAsync copies them to active_, and GetValue
 * looks in active_ before defaults_, so a fetch alone changes nothing that GetValue returns. Web
 * and file answers both end in Finish, which completes the one task that overlapping calls share.
 */
#include "services/local/LocalRemoteConfig.h"

#include <fmt/format.h>

#include <charconv>
#include <fstream>

#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/net/WebClient.h"
#include "services/local/MainThread.h"

namespace services::local {
namespace {

// An accepted answer is a single flat object, so a low limit loses nothing.
constexpr int kMaxAnswerDepth = 4;
constexpr std::string_view kFileScheme = "file://";

bool IsWebAddress(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

// The values of an answer: a JSON object whose members are numbers, texts or truth values.
std::optional<engine::Json> ParseAnswer(std::string_view text, std::string& error) {
  engine::Json answer = engine::Json::Parse(text, &error, kMaxAnswerDepth);
  if (!error.empty()) return std::nullopt;
  if (!answer.IsObject()) {
    error = "the answer is no JSON object";
    return std::nullopt;
  }
  // One member of another kind, such as a null or a list, rejects the whole answer, so settings
  // are not taken over in part.
  for (const auto& [key, value] : answer.Members()) {
    if (value.IsNumber() || value.IsString() || value.IsBool()) continue;
    error = fmt::format("the value of \"{}\" is neither a number nor a text", key);
    return std::nullopt;
  }
  return answer;
}

std::optional<double> ParseNumber(const std::string& text) {
  double number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number has to fill the whole text: "12" gives 12, while "12px" stops at the p and gives
  // none.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return number;
}

RemoteValue ValueOf(const engine::Json& json, ValueSource source) {
  if (json.IsNumber()) return {fmt::format("{}", json.AsNumber()), json.AsNumber(), source};
  // A truth value gets a text but no number, while the text "0.5" also gets the number 0.5.
  std::string text = json.IsBool() ? (json.AsBool() ? "true" : "false") : json.AsString();
  return {text, ParseNumber(text), source};
}

}  // namespace

LocalRemoteConfig::~LocalRemoteConfig() { lifetime_.Cancel(); }

engine::Task<DependencyStatus> LocalRemoteConfig::CheckDependencies() { return ResultNextFrame(options_.status); }

engine::Task<void> LocalRemoteConfig::FetchAsync(double cacheExpirationSeconds) {
  // A call during a fetch joins it, whatever cache time it asks for.
  if (fetch_) return fetch_->GetTask();
  // Only a success counts as cached, so a failed fetch can be tried again at once. A success 600
  // seconds old is reused with an expiry of 3600, but fetched again with one of 600.
  if (info_.lastFetchStatus == LastFetchStatus::Success &&
      engine::clock::UnixTime() - info_.fetchTime < cacheExpirationSeconds) {
    engine::TaskCompletionSource<void> cached;
    NextFrame({}, [cached]() mutable { cached.TrySetResult(); });
    return cached.GetTask();
  }
  fetch_.emplace();
  // Kept apart from fetch_, which Finish empties.
  engine::Task<void> task = fetch_->GetTask();
  info_.lastFetchStatus = LastFetchStatus::Pending;
  // An address that is neither empty nor http or https is taken as a file path, with or without
  // the file scheme. An empty one fails through Answer, so the caller has its task before the
  // error arrives.
  if (options_.url.empty())
    Answer(std::nullopt, "no remote settings are set");
  else if (IsWebAddress(options_.url))
    Request(options_.url);
  else
    ReadFile(options_.url.starts_with(kFileScheme) ? options_.url.substr(kFileScheme.size()) : options_.url);
  return task;
}

// The time-out covers the whole request, so that a late answer is a failed fetch.
void LocalRemoteConfig::Request(const std::string& url) {
  engine::WebRequest request{.method = engine::HttpMethod::Get,
                             .url = url,
                             .timeoutSeconds = options_.timeoutSeconds,
                             .maxBodyBytes = options_.maxAnswerBytes};
  auto done = [this, token = lifetime_.Token()](const engine::WebResponse& response) {
    // The answer may come after this object is gone. The token is held by value, so it can be
    // checked before any member is touched.
    if (token.IsCancellationRequested()) return;
    std::string error = response.error;
    std::optional<engine::Json> values;
    if (response.result == engine::WebResult::Success)
      values = ParseAnswer(response.body, error);
    else if (response.result == engine::WebResult::ProtocolError)
      error = fmt::format("the answer is HTTP {}", response.status);
    Finish(std::move(values), error);
  };
  engine::net::Install(engine::World::Current())
      .Send(std::move(request), engine::Callback<const engine::WebResponse&>::Function(nullptr, std::move(done)));
}

// A local file is small and at hand: it is read at once, and answers in the next frame.
void LocalRemoteConfig::ReadFile(const std::string& path) {
  // One byte more than the limit shows that a file is too large without reading all of it: with a
  // limit of 100, a count of 101 is too many.
  std::string text(options_.maxAnswerBytes + 1, '\0');
  std::ifstream file(path, std::ios::binary);
  file.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(file.gcount()));
  std::string error;
  std::optional<engine::Json> values;
  // A file shorter than the buffer sets both the fail and the end flag, which is the usual case.
  // Failure without the end flag means that it could not be opened or read.
  if (!file && !file.eof())
    error = "cannot read " + path;
  else if (text.size() > options_.maxAnswerBytes)
    error = fmt::format("the answer is larger than {} bytes", options_.maxAnswerBytes);
  else
    values = ParseAnswer(text, error);
  Answer(std::move(values), std::move(error));
}

void LocalRemoteConfig::Answer(std::optional<engine::Json> values, std::string error) {
  NextFrame(lifetime_.Token(), [this, values = std::move(values), error = std::move(error)] { Finish(values, error); });
}

void LocalRemoteConfig::Finish(std::optional<engine::Json> values, const std::string& error) {
  if (!fetch_) return;
  engine::TaskCompletionSource<void> fetch = *fetch_;
  // Emptied before the task completes, so code that resumes on it can start a new fetch instead of
  // joining this one.
  fetch_.reset();
  // A failure leaves the fetched and the active values as they were.
  if (!values) {
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = FetchFailureReason::Error;
    fetch.TrySetException(std::make_exception_ptr(engine::DataError("remote settings: " + error)));
    return;
  }
  // Raised here but not lowered: a second fetch with equal values must not hide a change that
  // still waits for activation.
  if (!(*values == fetched_)) fetchedIsNew_ = true;
  fetched_ = std::move(*values);
  info_ = {LastFetchStatus::Success, FetchFailureReason::Invalid, 0, engine::clock::UnixTime()};
  fetch.TrySetResult();
}

engine::Task<bool> LocalRemoteConfig::ActivateAsync() {
  bool changed = fetchedIsNew_;
  // The whole set is replaced, so a key that the new answer lacks falls back to its default.
  if (changed) active_ = fetched_;
  fetchedIsNew_ = false;
  return ResultNextFrame(changed);
}

RemoteValue LocalRemoteConfig::GetValue(std::string_view key) const {
  if (const engine::Json* value = active_.Find(key)) return ValueOf(*value, ValueSource::Remote);
  if (const engine::Json* value = defaults_.Find(key)) return ValueOf(*value, ValueSource::Default);
  return {};
}

}  // namespace services::local
