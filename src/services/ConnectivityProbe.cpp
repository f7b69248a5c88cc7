/*
 * Sends one HEAD request and turns its response into a task of true or false.
 */
#include "services/ConnectivityProbe.h"

#include "engine/net/WebClient.h"

namespace services {

engine::Task<bool> ConnectivityProbe::Check() const {
  engine::TaskCompletionSource<bool> answer;
  engine::WebRequest request{.method = engine::HttpMethod::Head, .url = url_, .timeoutSeconds = timeoutSeconds_};
  // The callback keeps its own copy of answer because Check returns before the response arrives. A
  // 204 gives false.
  auto done = [answer](const engine::WebResponse& response) mutable {
    answer.TrySetResult(response.result == engine::WebResult::Success && response.status == 200);
  };
  engine::net::Install(engine::World::Current())
      .Send(std::move(request), engine::Callback<const engine::WebResponse&>::Function(nullptr, std::move(done)));
  return answer.GetTask();
}

}  // namespace services
