#pragma once
// Web requests on a worker thread over libcurl. A request never blocks a frame:
// its completion runs on the main thread in the world's posted work, and the
// end of the world cancels whatever is still under way.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/World.h"

namespace engine {

enum class HttpMethod { Get, Head };

struct WebRequest {
  HttpMethod method = HttpMethod::Get;
  std::string url;            // http or https; redirects may only lead to those too
  float timeoutSeconds = 10;  // for the whole request; 0 for none
  size_t maxBodyBytes = size_t{1} << 20;
};

enum class WebResult {
  Success,
  ConnectionError,  // no answer: refused, unreachable, timed out, or no http(s) address
  ProtocolError,    // an answer with a status of 400 or more
  DataError,        // a body larger than the request allows
};

struct WebResponse {
  WebResult result = WebResult::ConnectionError;
  long status = 0;  // the HTTP status; 0 without an answer
  std::string body;
  std::string error;  // why it failed, for the log
};

using WebRequestId = uint64_t;

class WebClient final : public WorldModule {
 public:
  explicit WebClient(World& world);
  // Cancels every request; no completion runs after this.
  ~WebClient() override;

  // Starts a request; `done` runs on the main thread in a later frame, and is
  // skipped when its target is gone by then.
  WebRequestId Send(WebRequest request, Callback<const WebResponse&> done);
  // The completion of a cancelled request never runs.
  void Cancel(WebRequestId id);
  // Requests whose completion has not run yet.
  size_t Pending() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

namespace net {
// Adds the web client to the world (once).
WebClient& Install(World& world);
}  // namespace net

}  // namespace engine
