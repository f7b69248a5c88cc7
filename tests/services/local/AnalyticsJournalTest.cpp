/*
 * Checks the analytics journal through its files: the local analytics and attribution services
 * share one journal, their calls append lines of JSON, and the tests parse these back. Another
 * test pushes a small journal over its size limit to see the files rotate, and the last one checks
 * which thread delivers the dependency report. The files lie in the fixture's own folder, which is
 * removed afterwards.
 */
#include <atomic>
#include <fstream>
#include <thread>

#include "services/ServicesFixture.h"
#include "services/local/AnalyticsJournal.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalAttribution.h"

namespace services::local {
namespace {

// Parses each line by itself, so a broken line fails the test with its text while the rest are
// still read. A file that cannot be opened gives an empty list and no failure, so callers have to
// check the count.
std::vector<engine::Json> ReadLines(const std::filesystem::path& path) {
  std::vector<engine::Json> lines;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) {
    std::string error;
    lines.push_back(engine::Json::Parse(line, &error));
    EXPECT_EQ(error, "") << line;
  }
  return lines;
}

// Keeps the order in which the object holds its members, so comparing the result checks the order
// of the parameters as well as their names.
std::vector<std::string> Keys(const engine::Json& object) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : object.Members()) keys.push_back(key);
  return keys;
}

class AnalyticsJournalTest : public ServicesFixture {
 protected:
  // The folder belongs to the base class and is therefore set before this initialiser runs. Shared
  // ownership lets several services write to the same journal.
  std::shared_ptr<AnalyticsJournal> journal = std::make_shared<AnalyticsJournal>(folder);
};

TEST_F(AnalyticsJournalTest, EveryCallIsOneLineWithItsParametersInOrder) {
  LocalAnalytics analytics(journal);
  LocalAttribution attribution(journal);
  analytics.SetUserId("device-1");
  std::vector<AnalyticsParameter> parameters{{"value", "12.00"}, {"status", "_more"}, {"amount", 0.25}};
  analytics.LogEvent("check_out", parameters);
  analytics.LogEvent("session_start", {});
  analytics.SetUserProperty("unlock_level", "3");
  std::vector<PartnerParameter> partners{{"status_result", "_fail"}, {"action_name", "_ads_reward"}};
  attribution.TrackEvent("mq3rtz", partners);
  attribution.TrackAdRevenue({"applovin_max_sdk", 0.012, "USD", "AppLovin", "4d8a2f6b1c9e0735", "RW_FreeCash"});

  std::vector<engine::Json> lines = ReadLines(journal->Path());
  // Six calls give six lines, and the index of a line is the position of its call: user id, two
  // events, a property, then the attribution event and the ad revenue.
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0]["userId"].AsString(), "device-1");
  EXPECT_EQ(lines[1]["name"].AsString(), "check_out");
  EXPECT_EQ(Keys(lines[1]["parameters"]), (std::vector<std::string>{"value", "status", "amount"}));
  // A text that looks like a number stays a text, so "12.00" keeps its zeros, while 0.25 is
  // written as a number.
  EXPECT_EQ(lines[1]["parameters"]["value"].AsString(), "12.00");
  EXPECT_EQ(lines[1]["parameters"]["amount"].AsNumber(), 0.25);
  EXPECT_EQ(Keys(lines[2]["parameters"]), std::vector<std::string>{});
  EXPECT_EQ(lines[3]["name"].AsString(), "unlock_level");
  EXPECT_EQ(lines[3]["value"].AsString(), "3");
  EXPECT_EQ(lines[4]["service"].AsString(), "attribution");
  EXPECT_EQ(lines[4]["token"].AsString(), "mq3rtz");
  EXPECT_EQ(Keys(lines[4]["partnerParameters"]), (std::vector<std::string>{"status_result", "action_name"}));
  EXPECT_EQ(lines[5]["revenue"].AsNumber(), 0.012);
  EXPECT_EQ(lines[5]["placement"].AsString(), "RW_FreeCash");
}

TEST_F(AnalyticsJournalTest, RotatesAtItsLimitAndKeepsTheLastFiles) {
  constexpr int kRecords = 40;
  // Files are limited to 300 bytes, with two older generations kept beside the current one, so
  // Path(3) must never appear. The fixture's journal uses the same folder but writes nothing in
  // this test.
  AnalyticsJournal small(folder, 300, 2);
  for (int i = 0; i < kRecords; ++i) {
    engine::Json record = AnalyticsJournal::Record("analytics", "logEvent");
    record.Set("n", i);
    small.Append(record);
  }
  EXPECT_FALSE(std::filesystem::exists(small.Path(3)));
  // Oldest file first: the numbers run on without a gap and end with the last record.
  std::vector<int> numbers;
  for (int generation : {2, 1, 0}) {
    // The limit is a ceiling: a record that would take a file past 300 bytes has to go into the
    // next one.
    EXPECT_LE(std::filesystem::file_size(small.Path(generation)), 300u);
    for (const engine::Json& line : ReadLines(small.Path(generation)))
      numbers.push_back(static_cast<int>(line.Find("n")->AsNumber()));
  }
  // Also keeps back() below from running on an empty list. Four or more numbers in three files
  // mean that some file holds several records, so the journal does not rotate on each append.
  ASSERT_GT(numbers.size(), 3u);
  EXPECT_EQ(numbers.back(), kRecords - 1);
  for (size_t i = 1; i < numbers.size(); ++i) EXPECT_EQ(numbers[i], numbers[i - 1] + 1);
  EXPECT_LT(numbers.size(), static_cast<size_t>(kRecords)) << "the oldest records went";
}

TEST_F(AnalyticsJournalTest, DependencyCheckReportsFromAnotherThread) {
  LocalAnalytics analytics(journal, DependencyStatus::UnavailableMissing);
  std::atomic<bool> done{false};
  std::thread::id reporter;
  DependencyStatus status = DependencyStatus::Available;
  analytics.CheckAndFixDependencies([&](DependencyStatus s) {
    reporter = std::this_thread::get_id();
    status = s;
    // Set last, because the atomic store publishes the two plain writes above it: once the waiting
    // loop sees true, reporter and status can be read without a lock. The loop also keeps these
    // captured locals alive until the callback has written them.
    done = true;
  });
  while (!done) std::this_thread::yield();
  EXPECT_NE(reporter, std::this_thread::get_id());
  EXPECT_EQ(status, DependencyStatus::UnavailableMissing);
}

}  // namespace
}  // namespace services::local
