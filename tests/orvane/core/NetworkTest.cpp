/*
 * Runs the connection probes against a loopback server and checks how each reply is judged. A test
 * writes the probe addresses into the engine settings, starts a check and steps frames until its
 * callback has filled `results`. The frames drive the probe while the server answers in real time,
 * so the waiting loops do both: advance a frame and sleep. Settings and the running check are
 * reached through static calls, so the fixture's destructor has to undo them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Settings.h"
#include "engine/net/LoopbackServer.h"
#include "engine/net/WebClient.h"
#include "orvane/core/AppFixture.h"
#include "orvane/core/Network.h"

namespace Orvane::C {
namespace {

using namespace std::chrono_literals;
using engine::testing::Reply;

// How long a test waits for a loopback answer before it calls the probe lost.
constexpr auto kPatience = 10s;
constexpr const char* kApplePage = "<HTML><HEAD><TITLE>Success</TITLE></HEAD><BODY>Success</BODY></HTML>";

class NetworkTest : public testing::AppFixture {
 protected:
  NetworkTest() { engine::net::Install(world); }
  // A probe still running holds a callback into this fixture's `results`, so it is stopped before
  // the members go. The settings are then replaced by an empty object, so that no address reaches
  // the next test.
  ~NetworkTest() override {
    Network::StopCheckConnection();
    engine::settings::Set(engine::Json::MakeObject());
  }
  void PointAt(const std::string& android, const std::string& apple) {
    engine::Json settings = engine::Json::MakeObject();
    settings.Set("orvaneProbeUrl", android);
    settings.Set("orvaneAppleProbeUrl", apple);
    engine::settings::Set(settings);
  }
  Network::Callback Record() {
    return [this](ENetworkStatus s) { results.push_back(s); };
  }
  // Waits for a total, not for new answers: `results` keeps what earlier checks put in unless the
  // test clears it. It also returns quietly at the deadline, so callers must check the count
  // themselves.
  void RunUntilAnswered(size_t count) {
    for (auto deadline = std::chrono::steady_clock::now() + kPatience;
         results.size() < count && std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(1ms))
      Frames(1, 1 / 60.0f);
  }

  // The /hotspot page is the expected page with white space around it, so it matches only after
  // trimming.
  engine::testing::LoopbackServer server{{{"/generate_204", Reply("204 No Content", "")},
                                          {"/login", Reply("200 OK", "<html>Please log in</html>")},
                                          {"/missing", Reply("404 Not Found", "")},
                                          {"/hotspot", Reply("200 OK", std::string("\n  ") + kApplePage + " \r\n")},
                                          {"/welcome", Reply("200 OK", "<p>Welcome to the cafe</p>")}}};
  std::vector<ENetworkStatus> results;
};

TEST_F(NetworkTest, TheStatusProbeTellsConnectedFromAPortalFromNoAnswer) {
  // Listening on a port and closing it at once yields a port number where nothing answers, which
  // stands for a failed connection.
  int closedPort = 0;
  ::close(engine::testing::ListenOnLoopback(closedPort));
  struct Case {
    std::string url;
    ENetworkStatus expected;
  };
  const Case cases[] = {
      {server.Url("/generate_204"), ENetworkStatus::Connected},
      {server.Url("/login"), ENetworkStatus::WalledGarden},
      {server.Url("/missing"), ENetworkStatus::NoDnsConnection},
      {"http://127.0.0.1:" + std::to_string(closedPort) + "/generate_204", ENetworkStatus::NoDnsConnection},
  };
  for (const Case& c : cases) {
    PointAt(c.url, "");
    results.clear();
    Network::CheckConnection(Record());
    RunUntilAnswered(1);
    ASSERT_EQ(results.size(), 1u) << c.url;
    EXPECT_EQ(results[0], c.expected) << c.url;
    // Both sides are booleans: the handle must be null after Connected or WalledGarden and must
    // still be set after NoDnsConnection.
    EXPECT_EQ(Network::Handle() == nullptr, c.expected != ENetworkStatus::NoDnsConnection)
        << "cleared after a judged answer only: " << c.url;
  }
}

TEST_F(NetworkTest, TheAppleProbeComparesTrimmedPagesAndTheContainsRuleFindsText) {
  PointAt("", server.Url("/hotspot"));
  Network::CheckNetworkiOS(Record());
  RunUntilAnswered(1);
  PointAt("", server.Url("/welcome"));
  Network::CheckNetworkiOS(Record());
  RunUntilAnswered(2);
  // The page ends in "cafe</p>", so " cafe " with its trailing space is found only if the searched
  // text is trimmed as well.
  App::StartCoroutine(Network::Check_ResponseContainContent(server.Url("/welcome"), " cafe ", Record()));
  RunUntilAnswered(3);
  EXPECT_EQ(results, (std::vector<ENetworkStatus>{ENetworkStatus::Connected, ENetworkStatus::WalledGarden,
                                                  ENetworkStatus::Connected}));
}

TEST_F(NetworkTest, ANewCheckStopsTheOneStillRunningAndStoppingTwiceIsHarmless) {
  PointAt(server.Url("/generate_204"), "");
  std::vector<std::string> heard;
  // No frame runs between the two calls, so the first check is still pending when the second
  // replaces it. The five extra frames below give a late first answer the chance to show up.
  Network::CheckConnection([&](ENetworkStatus) { heard.push_back("first"); });
  Network::CheckConnection([&](ENetworkStatus s) {
    heard.push_back("second");
    results.push_back(s);
  });
  RunUntilAnswered(1);
  Frames(5);
  EXPECT_EQ(heard, std::vector<std::string>{"second"});

  // One result is already recorded. The stopped check must add none and the last one adds its own,
  // which makes exactly two.
  Network::CheckConnection(Record());
  Network::StopCheckConnection();
  Network::StopCheckConnection();
  Network::CheckConnection(Record());
  RunUntilAnswered(2);
  EXPECT_EQ(results.size(), 2u);
}

TEST_F(NetworkTest, ARuleOutsideTheThreeFailsWhenTheAnswerArrives) {
  ExpectErrors(1);
  AsyncProcessHandlePtr probe = App::StartCoroutine(
      Network::Check(server.Url("/generate_204"), static_cast<ENetworkResponseType>(9), 204, "", Record()));
  // Waits for the routine to end instead of for a result, because the failing rule never calls the
  // callback.
  for (auto deadline = std::chrono::steady_clock::now() + kPatience;
       !probe->IsTerminated() && std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(1ms))
    Frames(1, 1 / 60.0f);
  ASSERT_TRUE(probe->HasError());
  EXPECT_TRUE(results.empty());
}

}  // namespace
}  // namespace Orvane::C
