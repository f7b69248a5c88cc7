/*
 * Sends requests from the web client to a loopback server and checks what its completions deliver.
 * Fetch carries most tests: it sends one request, then runs frames of the world until the
 * completion has stored an answer, so the thread that runs the frames is also the one the
 * completion must run on. An empty answer means that kPatience ran out, which is why tests assert
 * on it before they look inside.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/net/LoopbackServer.h"
#include "engine/net/WebClient.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ListenOnLoopback;
using testing::LoopbackServer;
using testing::Reply;

// How long a test waits for a loopback answer before it calls the request lost.
constexpr auto kPatience = 10s;

class WebClientTest : public ::testing::Test {
 protected:
  // Sends a request and runs frames until its completion has run on this thread.
  std::optional<WebResponse> Fetch(WebRequest request) {
    std::optional<WebResponse> answer;
    auto caller = std::this_thread::get_id();
    client.Send(std::move(request), Callback<const WebResponse&>::Function(nullptr, [&](const WebResponse& r) {
                  EXPECT_EQ(std::this_thread::get_id(), caller);
                  answer = r;
                }));
    // Completions belong to a later frame, so the answer must still be empty here even when a
    // request fails at once.
    EXPECT_FALSE(answer) << "a completion ran inside Send";
    RunUntil([&] { return answer.has_value(); });
    return answer;
  }
  template <class F>
  void RunUntil(F done) {
    // The condition is tested before each frame, so one that already holds runs no frame at all.
    // The sleep gives the server thread time to work between frames.
    for (auto deadline = std::chrono::steady_clock::now() + kPatience;
         !done() && std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(1ms))
      world->RunFrame(1 / 60.0f);
  }

  // Declared before world and so destroyed after it: the world goes away while the server is still
  // up.
  LoopbackServer server{{{"/", Reply("200 OK", "")},
                         {"/hello", Reply("200 OK", "hello")},
                         {"/missing", Reply("404 Not Found", "nope")},
                         {"/big", Reply("200 OK", std::string(2000, 'x'))},
                         {"/stream", Reply("200 OK", std::string(2000, 'x'), false)}}};
  std::unique_ptr<World> world = std::make_unique<World>();
  WebClient& client = net::Install(*world);
};

TEST_F(WebClientTest, AHeadRequestToALoopbackServerReports200) {
  auto answer = Fetch({.method = HttpMethod::Head, .url = server.Url("/"), .timeoutSeconds = 5, .maxBodyBytes = 0});
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->result, WebResult::Success);
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(client.Pending(), 0u);
}

TEST_F(WebClientTest, AnswersAreJudgedByStatusAndSize) {
  struct Case {
    const char* path;
    WebResult result;
    long status;
    const char* body;
  };
  // The cap is 1000 bytes and the last two bodies have 2000. Going over it drops the body but
  // keeps the status, while a 404 under the cap keeps both its status and its text.
  const Case cases[] = {
      {"/hello", WebResult::Success, 200, "hello"},
      {"/missing", WebResult::ProtocolError, 404, "nope"},
      {"/big", WebResult::DataError, 200, ""},     // its length is announced
      {"/stream", WebResult::DataError, 200, ""},  // it only shows while reading
  };
  for (const Case& c : cases) {
    auto answer =
        Fetch({.method = HttpMethod::Get, .url = server.Url(c.path), .timeoutSeconds = 5, .maxBodyBytes = 1000});
    ASSERT_TRUE(answer) << c.path;
    EXPECT_EQ(answer->result, c.result) << c.path;
    EXPECT_EQ(answer->status, c.status) << c.path;
    EXPECT_EQ(answer->body, c.body) << c.path;
  }
}

TEST_F(WebClientTest, AClosedPortOrAnotherSchemeFailsOnTheMainThread) {
  // Opening and closing a listener yields a port number that was free a moment ago, so a
  // connection to it is refused.
  int port = 0;
  ::close(ListenOnLoopback(port));
  for (std::string url : {"http://127.0.0.1:" + std::to_string(port) + "/", std::string("file:///etc/hostname")}) {
    auto answer = Fetch({.method = HttpMethod::Head, .url = url, .timeoutSeconds = 5, .maxBodyBytes = 0});
    ASSERT_TRUE(answer) << url;
    EXPECT_EQ(answer->result, WebResult::ConnectionError) << url;
    // No HTTP answer ever came, so there is no status to report; the error text has to tell the
    // cause.
    EXPECT_EQ(answer->status, 0) << url;
    EXPECT_FALSE(answer->error.empty()) << url;
  }
}

TEST_F(WebClientTest, CancelledAndUnfinishedRequestsNeverComplete) {
  bool called = false;
  auto mark = Callback<const WebResponse&>::Function(nullptr, [&](const WebResponse&) { called = true; });
  WebRequestId id = client.Send(
      {.method = HttpMethod::Get, .url = server.Url("/silent"), .timeoutSeconds = 0, .maxBodyBytes = 10}, mark);
  client.Cancel(id);
  EXPECT_EQ(client.Pending(), 0u);
  // Runs a whole other request to its end, so that frames pass in which the cancelled one could
  // wrongly complete.
  Fetch({.method = HttpMethod::Get, .url = server.Url("/hello"), .timeoutSeconds = 5, .maxBodyBytes = 10});
  EXPECT_FALSE(called);

  // Earlier requests have already raised the count, so the wait below compares with this value and
  // not with zero.
  int accepted = server.Accepted();
  client.Send({.method = HttpMethod::Get, .url = server.Url("/silent"), .timeoutSeconds = 0, .maxBodyBytes = 10}, mark);
  RunUntil([&] { return server.Accepted() > accepted; });
  world.reset();  // ends with the request under way, without waiting for it
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace engine
