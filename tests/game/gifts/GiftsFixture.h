#pragma once
// The game online, against a loopback server that answers the connectivity probe,
// with consent given and a mediation stand-in whose videos end by themselves.

#include <chrono>
#include <memory>
#include <thread>

#include "engine/net/LoopbackServer.h"
#include "game/GameFixture.h"
#include "services/Registry.h"
#include "services/local/LocalConsent.h"
#include "services/local/LocalMediation.h"

namespace game::testing {

class GiftsTest : public GameTest {
 protected:
  static constexpr std::chrono::seconds kPatience{20};

  void BeforeStart() override {
    Probe(server->Url("/"));
    auto dialog = std::make_shared<services::local::ScriptedChoiceDialog>(services::local::LocalConsent::kAllow);
    services::Install<services::ConsentPort>(std::make_unique<services::local::LocalConsent>(dialog));
    services::Install<services::MediationPort>(std::make_unique<services::local::LocalMediation>(
        services::local::LocalMediation::Options{
            .startSeconds = 0.1f, .loadSeconds = 0.1f, .rewardedSeconds = 1, .interstitialSeconds = 1, .seed = 1},
        nullptr));
  }
  // Points the connectivity probe at `url` from its next round on.
  static void Probe(const std::string& url) {
    engine::Json settings = engine::settings::All();
    settings.Set("connectivityProbeUrl", url);
    engine::settings::Set(std::move(settings));
  }
  // Runs frames until `done` holds, giving the loopback server its time; false when it never did.
  template <class F>
  bool WaitFor(F done) {
    auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  std::unique_ptr<engine::testing::LoopbackServer> server = std::make_unique<engine::testing::LoopbackServer>(
      std::map<std::string, std::string>{{"/", engine::testing::Reply("200 OK", "")}});
};

}  // namespace game::testing
