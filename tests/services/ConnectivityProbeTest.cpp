/*
 * Runs the connectivity probe against a loopback HTTP server while the fixture keeps the frames
 * going, one address after another, and compares each result with the expected one.
 */
#include "engine/net/LoopbackServer.h"
#include "services/ConnectivityProbe.h"
#include "services/ServicesFixture.h"

namespace services {
namespace {

class ConnectivityProbeTest : public ServicesFixture {
 protected:
  engine::testing::LoopbackServer server{{
      {"/", engine::testing::Reply("200 OK", "")},
      {"/empty", engine::testing::Reply("204 No Content", "", false)},
      {"/missing", engine::testing::Reply("404 Not Found", "nope")},
  }};  // any other path is held without an answer
};

TEST_F(ConnectivityProbeTest, OnlyA200InTimeIsAConnection) {
  struct Case {
    std::string url;
    bool connected;
  };
  // Another success code is not enough: 204 counts as no connection. The held path gets no answer,
  // so only the 0.5 second limit ends it.
  const Case cases[] = {
      {server.Url("/"), true},      {server.Url("/empty"), false},  {server.Url("/missing"), false},
      {server.Url("/held"), false}, {"http://127.0.0.1:1/", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // The probe is a temporary that is gone after this statement, so the running check must not
    // rely on it.
    engine::Task<bool> check = ConnectivityProbe(c.url, 0.5f).Check();
    EXPECT_FALSE(check.IsCompleted()) << "the probe never blocks the frame";
    ASSERT_TRUE(WaitFor([&] { return check.IsCompleted(); }));
    EXPECT_EQ(check.Result(), c.connected);
  }
}

}  // namespace
}  // namespace services
