/*
 * Checks on which thread LocalMobileAds reports its start, and that a load of an app open ad can
 * be made to fail once. The start callback arrives on a thread of its own, and work handed to
 * RaiseOnMainThread waits there until the main thread runs a frame.
 */
#include <atomic>
#include <thread>

#include "services/ServicesFixture.h"
#include "services/local/LocalMobileAds.h"

namespace services::local {
namespace {

using LocalMobileAdsTest = ServicesFixture;

TEST_F(LocalMobileAdsTest, StartReportsFromAnotherThreadAndItsExecutorRunsOnTheMainOne) {
  LocalMobileAds ads;
  // Set last in the callback: once the main thread sees true, it may also read reporter and
  // adapters, which are not atomic themselves.
  std::atomic<bool> started{false};
  std::thread::id reporter, executor;
  size_t adapters = 0;
  ads.Initialize([&](const InitializationStatus& status) {
    reporter = std::this_thread::get_id();
    adapters = status.adapters.size();
    ads.RaiseOnMainThread([&] { executor = std::this_thread::get_id(); });
    started = true;
  });
  while (!started) std::this_thread::yield();
  // Runs the action queued by RaiseOnMainThread; before this frame, executor still holds the id of
  // no thread.
  Frames(1);
  EXPECT_NE(reporter, std::this_thread::get_id());
  EXPECT_EQ(executor, std::this_thread::get_id());
  EXPECT_GT(adapters, 0u);
}

TEST_F(LocalMobileAdsTest, AppOpenAdFailsWhenAskedThenLoads) {
  LocalMobileAds ads(1);
  ads.FailNextLoads(1);
  std::vector<AppOpenAdResult> results;
  auto keep = [&](const AppOpenAdResult& result) { results.push_back(result); };
  ads.LoadAppOpenAd("ca-app-pub-1/2", keep);
  // Waits for the first result before loading again, so that results[0] is surely the failure and
  // results[1] the ad.
  ASSERT_TRUE(RunUntil([&] { return results.size() == 1; }));
  ads.LoadAppOpenAd("ca-app-pub-1/2", keep);
  ASSERT_TRUE(RunUntil([&] { return results.size() == 2; }));
  EXPECT_FALSE(results[0].ad);
  EXPECT_EQ(results[0].error.code, LocalMobileAds::kNoFill);
  ASSERT_TRUE(results[1].ad);
  EXPECT_EQ(results[1].ad->adUnitId, "ca-app-pub-1/2");
}

}  // namespace
}  // namespace services::local
