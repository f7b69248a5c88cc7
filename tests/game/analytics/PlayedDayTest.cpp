/*
 * Plays a whole shop day with the local analytics port installed and reads back the file it wrote.
 * The port gets a journal in a fresh temporary folder before the game starts; the test then opens
 * the shop, waits for a sale and for the day's report, closes the report and parses the journal,
 * one JSON record to a line. Names, parameter keys and their order are compared but not the
 * amounts, which depend on how the day went.
 */
#include <filesystem>
#include <fstream>

#include "content/ShopLayout.h"
#include "game/customers/OpenShopFixture.h"
#include "game/day/DaySumaryPanel.h"
#include "services/local/AnalyticsJournal.h"
#include "services/local/LocalAnalytics.h"

namespace game::testing {
namespace {

using Names = std::vector<std::string>;

// One line of the journal that the analytics stand-in wrote.
struct Line {
  std::string call, name;
  Names parameters;  // "name=value", in the order written
};

class PlayedDayTest : public OpenShopTest {
 protected:
  void BeforeStart() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "hemline-day-XXXXXX").string();
    // mkdtemp writes the folder's final name over the X characters, so it needs a writable string,
    // and each run gets a folder of its own.
    folder_ = mkdtemp(pattern.data());
    services::Install<services::AnalyticsPort>(std::make_unique<services::local::LocalAnalytics>(
        std::make_shared<services::local::AnalyticsJournal>(folder_)));
  }
  void TearDown() override {
    // The base class goes first, so that anything still written while the game closes finds its
    // folder in place.
    OpenShopTest::TearDown();
    std::filesystem::remove_all(folder_);
  }
  std::vector<Line> Journal() const {
    std::vector<Line> lines;
    // Read while the port is still installed, so this relies on the lines having reached the file
    // by now.
    std::ifstream in(folder_ / services::local::AnalyticsJournal::kFileName);
    for (std::string text; std::getline(in, text);) {
      engine::Json record = engine::Json::Parse(text);
      Line line{record["call"].AsString(), record["name"].AsString(), {}};
      if (const engine::Json* parameters = record.Find("parameters"))
        for (const auto& [name, value] : parameters->Members())
          line.parameters.push_back(name + "=" + value.AsString());
      if (line.call == "setUserProperty") line.parameters.push_back(record["value"].AsString());
      lines.push_back(std::move(line));
    }
    return lines;
  }
  // Looks at events only, so a user property of the same name is passed over. The result points
  // into the given vector and lasts only as long as that does; with no match it is null and the
  // index is left untouched.
  static const Line* First(const std::vector<Line>& lines, std::string_view name, size_t* at = nullptr) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].call == "logEvent" && lines[i].name == name) {
        if (at) *at = i;
        return &lines[i];
      }
    return nullptr;
  }
  static Names Keys(const Line& line) {
    Names keys;
    // An entry without "=", such as a user property's value, is kept whole, because find then
    // gives npos.
    for (const std::string& p : line.parameters) keys.push_back(p.substr(0, p.find('=')));
    return keys;
  }

 private:
  std::filesystem::path folder_;
};

TEST_F(PlayedDayTest, ADayLeavesItsEventsInTheJournalWithTheirParametersInOrder) {
  StockedShelf("OakWallShelf", content::shop::kStartingShelf.position, content::shop::kStartingShelf.rotation.y,
               "CloudcottonTee", 12);
  // Hired before the shop opens, so the sales need no input from the test.
  customers().EnableCashierNPC();
  OpenShop();
  ASSERT_TRUE(RunUntil([&] { return counter().checkoutCount >= 1; }, 240)) << "the hired cashier serves someone";
  DaySumaryPanel& report = *refs().daySumaryPanel;
  ASSERT_TRUE(RunUntil([&] { return report.GetNode().ActiveInHierarchy(); }, 600)) << "the day ends";
  Seconds(1);
  report.OnClose();
  Seconds(1);

  std::vector<Line> lines = Journal();
  const Line* checkout = First(lines, "check_out");
  ASSERT_NE(checkout, nullptr);
  EXPECT_EQ(Keys(*checkout), (Names{"status", "value"}));
  const Line* cash = First(lines, "soft_currency");
  ASSERT_NE(cash, nullptr);
  EXPECT_EQ(Keys(*cash), (Names{"action_name", "group_placement", "action_type", "currency", "placement", "value"}));
  const Line* day = First(lines, "day_status");
  ASSERT_NE(day, nullptr);
  EXPECT_EQ(Keys(*day), (Names{"action_name", "day_ingame"}));
  size_t end = 0;
  const Line* endDay = First(lines, "soft_currency_end_day", &end);
  ASSERT_NE(endDay, nullptr);
  EXPECT_EQ(Keys(*endDay), (Names{"buy_product_return", "cash_end_day", "upgrade_store", "buy_license", "bu_cabinet"}));
  // Guards the two reads below: with the event at index 7 the journal must hold at least 10 lines.
  ASSERT_LT(end + 2, lines.size());
  EXPECT_EQ(lines[end + 1].name, "unlock_level") << "each event is followed by the two user properties";
  EXPECT_EQ(lines[end + 2].name, "day_process");
}

}  // namespace
}  // namespace game::testing
