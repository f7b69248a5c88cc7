/*
 * Runs HTTP transfers on one worker thread and hands their results back to the main thread. Send
 * and Cancel queue work under the mutex and wake the worker; Run takes the queues, starts and
 * drops transfers, lets libcurl make progress and collects what has ended. Complete posts each
 * response to the world, where Finish looks up the callback and calls it. Callbacks stay on the
 * main thread and curl transfers on the worker, so the mutex guards just the two queues and the
 * stop flag.
 */
#include "engine/net/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

// How long the worker sleeps when nothing happens; a new request wakes it at once.
constexpr int kIdlePollMilliseconds = 1000;
constexpr long kMaxRedirects = 5;
constexpr const char* kProtocols = "http,https";

// libcurl's global set-up is not thread-safe, so it happens once, before any handle.
CURLM* NewMulti() {
  static std::once_flag ready;
  std::call_once(ready, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  return curl_multi_init();
}

// libcurl keeps pointers to this object and its error buffer, so it must not move while the
// transfer runs; that is why it is held by unique_ptr.
struct Transfer {
  WebRequestId id = 0;
  CURL* easy = nullptr;
  size_t maxBodyBytes = 0;
  bool tooLarge = false;
  std::string body;
  char error[CURL_ERROR_SIZE] = {};

  ~Transfer() { curl_easy_cleanup(easy); }
};

size_t Receive(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  size_t bytes = size * count;
  // CURLOPT_MAXFILESIZE_LARGE can refuse a body up front when the server announces its length;
  // this count also catches one that arrives without a length. The flag lets Judge tell this stop
  // from other write errors.
  if (transfer->body.size() + bytes > transfer->maxBodyBytes) {
    transfer->tooLarge = true;
    return 0;  // ends the transfer
  }
  transfer->body.append(data, bytes);
  return bytes;
}

std::unique_ptr<Transfer> Prepare(WebRequestId id, const WebRequest& request) {
  auto t = std::make_unique<Transfer>();
  t->id = id;
  t->maxBodyBytes = request.maxBodyBytes;
  t->easy = curl_easy_init();
  CURL* e = t->easy;
  // A negative timeout becomes 0, which libcurl takes as no limit; the default of 10 seconds
  // becomes 10000.
  auto milliseconds = static_cast<long>(std::max(request.timeoutSeconds, 0.0f) * 1000);
  curl_easy_setopt(e, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(e, CURLOPT_MAXREDIRS, kMaxRedirects);
  // Without this, libcurl may use signals for its timeouts, which does not suit a process with
  // several threads.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, milliseconds);
  curl_easy_setopt(e, CURLOPT_NOBODY, request.method == HttpMethod::Head ? 1L : 0L);
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error);
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  curl_easy_setopt(e, CURLOPT_USERAGENT, "Hemline");
  return t;
}

WebResponse Judge(Transfer& t, CURLcode code) {
  WebResponse response;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &response.status);
  // CURLE_OK says that an answer arrived, not that it was a good one: a 404 ends up here as
  // ProtocolError and keeps its body.
  if (code == CURLE_OK) {
    response.result = response.status >= 400 ? WebResult::ProtocolError : WebResult::Success;
    response.body = std::move(t.body);
  } else {
    bool tooLarge = t.tooLarge || code == CURLE_FILESIZE_EXCEEDED;
    response.result = tooLarge ? WebResult::DataError : WebResult::ConnectionError;
    // The buffer stays empty when libcurl has no detail to give, and the general text for the code
    // takes its place.
    response.error = t.error[0] ? t.error : curl_easy_strerror(code);
    if (tooLarge) response.error = "the body is larger than " + std::to_string(t.maxBodyBytes) + " bytes";
  }
  return response;
}

}  // namespace

struct WebClient::Impl {
  explicit Impl(World& w) : world(w), multi(NewMulti()) {}

  World& world;
  CURLM* multi;
  std::thread worker;

  std::mutex mutex;  // guards the three below
  std::vector<std::pair<WebRequestId, WebRequest>> starting;
  std::vector<WebRequestId> cancelling;
  bool stopping = false;

  // Main thread only.
  WebRequestId nextId = 1;
  std::unordered_map<WebRequestId, Callback<const WebResponse&>> waiting;

  // Worker only.
  std::unordered_map<WebRequestId, std::unique_ptr<Transfer>> running;

  void Run();
  bool TakeWork(std::vector<std::pair<WebRequestId, WebRequest>>& starts, std::vector<WebRequestId>& cancels);
  void Drop(WebRequestId id);
  void Collect();
  void Complete(WebRequestId id, WebResponse response);
  void Finish(WebRequestId id, WebResponse& response);
};

void WebClient::Impl::Complete(WebRequestId id, WebResponse response) {
  // Shared, so that copying the posted function does not copy the body.
  auto shared = std::make_shared<WebResponse>(std::move(response));
  world.Post([this, id, shared] { Finish(id, *shared); });
}

bool WebClient::Impl::TakeWork(std::vector<std::pair<WebRequestId, WebRequest>>& starts,
                               std::vector<WebRequestId>& cancels) {
  std::lock_guard lock(mutex);
  // The swap keeps the lock short, but it also puts the caller's old entries into the queues, so
  // Run clears both vectors before it comes back here.
  starts.swap(starting);
  cancels.swap(cancelling);
  return !stopping;
}

void WebClient::Impl::Drop(WebRequestId id) {
  auto it = running.find(id);
  if (it == running.end()) return;
  // The handle has to leave the multi before erasing the transfer cleans it up.
  curl_multi_remove_handle(multi, it->second->easy);
  running.erase(it);
}

void WebClient::Impl::Collect() {
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
    // Drop destroys the transfer, so the id is copied first and the response is judged before it.
    // The message is not touched after Drop either, since removing the handle invalidates it.
    WebRequestId id = t->id;
    Complete(id, Judge(*t, message->data.result));
    Drop(id);
  }
}

void WebClient::Impl::Run() {
  std::vector<std::pair<WebRequestId, WebRequest>> starts;
  std::vector<WebRequestId> cancels;
  while (TakeWork(starts, cancels)) {
    for (WebRequestId id : cancels) Drop(id);
    for (auto& [id, request] : starts) {
      std::unique_ptr<Transfer> t = Prepare(id, request);
      if (t->easy && curl_multi_add_handle(multi, t->easy) == CURLM_OK)
        running[id] = std::move(t);
      else
        Complete(id,
                 {.result = WebResult::ConnectionError, .status = 0, .body = {}, .error = "no transfer could start"});
    }
    starts.clear();
    cancels.clear();
    int active = 0;
    curl_multi_perform(multi, &active);
    Collect();
    // Sleeps until a socket is ready, a libcurl timer is due, a wakeup comes or the idle time is
    // over. A wakeup sent before the call still ends it at once, so work queued in between does
    // not wait.
    curl_multi_poll(multi, nullptr, 0, kIdlePollMilliseconds, nullptr);
  }
  while (!running.empty()) Drop(running.begin()->first);
}

void WebClient::Impl::Finish(WebRequestId id, WebResponse& response) {
  auto it = waiting.find(id);
  if (it == waiting.end()) return;  // cancelled
  // The entry goes before the call, so that the callback can send or cancel requests, which change
  // this map, and Pending no longer counts this one.
  Callback<const WebResponse&> done = std::move(it->second);
  waiting.erase(it);
  done(response);
}

WebClient::WebClient(World& world) : impl_(std::make_unique<Impl>(world)) {
  impl_->worker = std::thread([impl = impl_.get()] { impl->Run(); });
}

WebClient::~WebClient() {
  {
    std::lock_guard lock(impl_->mutex);
    impl_->stopping = true;
  }
  // Cuts the worker's sleep short, so the join need not wait out the idle second. The multi is
  // cleaned up after the join, when the worker has dropped its transfers and no longer uses it.
  curl_multi_wakeup(impl_->multi);
  impl_->worker.join();
  curl_multi_cleanup(impl_->multi);
}

WebRequestId WebClient::Send(WebRequest request, Callback<const WebResponse&> done) {
  WebRequestId id = impl_->nextId++;
  impl_->waiting.emplace(id, std::move(done));
  {
    std::lock_guard lock(impl_->mutex);
    impl_->starting.emplace_back(id, std::move(request));
  }
  curl_multi_wakeup(impl_->multi);
  return id;
}

void WebClient::Cancel(WebRequestId id) {
  // Erasing the callback is what silences the request, even if its response is already posted; the
  // worker is told just to end the transfer. An unknown or completed id stops here.
  if (!impl_->waiting.erase(id)) return;
  {
    std::lock_guard lock(impl_->mutex);
    impl_->cancelling.push_back(id);
  }
  curl_multi_wakeup(impl_->multi);
}

size_t WebClient::Pending() const { return impl_->waiting.size(); }

namespace net {
WebClient& Install(World& world) {
  if (auto* client = world.FindModule<WebClient>()) return *client;
  return world.AddModule(std::make_unique<WebClient>(world));
}
}  // namespace net

}  // namespace engine
