// The shop's numbers: customers always hand over enough, the objectives can be met in
// their order, and a slow player reaches the early goals on time from the starting cash.

#include "CatalogueFixture.h"

namespace catalogue_test {
namespace {

constexpr float kCeiling = 2.5f;  // a price may go up to this many times the market price
constexpr int kMostWishes = 6;    // the largest basket a customer picks

class StoreNumbers : public Catalogue {};

TEST_F(StoreNumbers, CustomersHandOverEnoughInStepsThePlayerCanCountOut) {
  std::vector<double> cash;
  for (const Json& value : Member(store_, "cashAmountToGive").Items()) cash.push_back(value.AsNumber());
  // An empty list would skip the loop below unnoticed and make cash.back() undefined.
  ASSERT_FALSE(cash.empty());
  for (size_t i = 1; i < cash.size(); ++i) {
    EXPECT_LT(cash[i - 1], cash[i]) << "ascending at " << i;
    // Neighbouring amounts may differ by 1 or by a fifth of the lower one, whichever is more:
    // after 3 the next may be at most 4, after 50 at most 60.
    EXPECT_LE(cash[i] - cash[i - 1], std::max(1.0, 0.2 * cash[i - 1])) << "a wide step at " << cash[i];
  }
  double dearest = 0;
  for (const std::string& name : OfType("ItemSO", kProduct))
    dearest = std::max(dearest, Number(Asset(name), "marketPrice"));
  // The worst basket is six units of the dearest product at the highest price, 6 * 2.5 = 15 times
  // its market price. If that product cost 10, the last amount would have to be 150 or more.
  EXPECT_GE(cash.back(), kMostWishes * kCeiling * dearest);
}

TEST_F(StoreNumbers, TheObjectivesTeachThenUseEveryKindInAnOrderThatCanBeMet) {
  const Json& chain = Member(objectives_, "objectives");
  auto tutorials = static_cast<size_t>(Number(objectives_, "lastTutorialIndex"));
  // Both checks are fatal because the loop below uses this index to split the chain: objectives 0
  // to 9 are tutorials and the 20 after them are regular.
  ASSERT_EQ(tutorials, 10u);
  ASSERT_EQ(chain.Size(), tutorials + 20);
  const std::set<std::string> tutorialKinds = {
      "PickUpItemBoxTutorial", "OpenBoxTutorial",        "DisplaceItemTutorial", "SetPriceItemTutorial",
      "ThrowToTrashTutorial",  "OpenStoreTutorial",      "OpenPCTutorial",       "CheckoutTutorial",
      "OrderAProductTutorial", "CheckoutProcessTutorial"};
  // Kinds whose description shows two values, which decides the number of slots expected in each
  // translation.
  const std::set<std::string> counted = {"CheckoutProcess", "OrderAProduct", "OrderFurniture",
                                         "CheckoutProcessTutorial"};
  EXPECT_EQ(Text(chain.At(0), "kind"), "PickUpItemBoxTutorial");
  EXPECT_EQ(Text(chain.At(0), "firstItemToSpawn"), Text(Member(store_, "startingProps"), "firstItemToSpawn"));
  EXPECT_EQ(Text(chain.At(0), "firstContainerToSpawn"), Text(Member(store_, "startingProps"), "firstContainerToSpawn"));

  const Json& services = Member(store_, "services");
  Names licenses = List("allLicensesData"), sections = List("allSections");
  // These values are carried along the chain as if a player met each objective in turn, so every
  // requirement is judged against what the earlier objectives have already brought. Licences and
  // sections are taken in list order.
  double level = 1, energy = Number(Member(store_, "economy"), "startEnergy");
  size_t licensesBought = 1, sectionsOpened = 0;  // the tutorial takes the free licence
  std::set<std::string> regular;
  for (size_t i = 0; i < chain.Size(); ++i) {
    const Json& objective = chain.At(i);
    std::string kind = Text(objective, "kind");
    // Holds in both directions: a tutorial kind after the first ten fails just as a regular kind
    // among them does.
    EXPECT_EQ(tutorialKinds.contains(kind), i < tutorials) << i << ": " << kind;
    if (i >= tutorials) regular.insert(kind);
    for (const char* field : {"objectiveTitleString", "objectiveDescriptionString"}) {
      const Json& string = Member(objective, field);
      bool title = std::string_view(field) == "objectiveTitleString";
      // A title takes one value, and so does the description for reaching a level. Other counted
      // descriptions take two and the remaining ones none.
      size_t slots = title || kind == "ReachStoreLevelObjective" ? 1 : counted.contains(kind) ? 2 : 0;
      for (const auto& [code, tables] : tables_) {
        const Json* text = tables.at(Text(string, "table")).Find(Text(string, "key"));
        // Fatal, since the pointer is read on the next line.
        ASSERT_TRUE(text) << code << ": " << i << " " << field;
        // Slots count from {0}, so a text with two values must contain {1} and must not contain
        // {2}. A text with none must not contain {0}.
        EXPECT_EQ(text->AsString().find("{" + std::to_string(slots) + "}"), std::string::npos) << code << " " << i;
        if (slots > 0) EXPECT_NE(text->AsString().find("{" + std::to_string(slots - 1) + "}"), std::string::npos);
      }
    }
    if (kind == "ReachStoreLevelObjective") {
      // Strictly greater than the level reached so far, which starts at 1; a goal equal to it
      // would be met the moment it appears.
      EXPECT_GT(Number(objective, "requiredStoreLevel"), level) << i;
      level = Number(objective, "requiredStoreLevel");
    }
    if (kind == "BuyLicense") {
      // Guards the index used next: a chain with more licence goals than licences stops here
      // instead of reading past the list.
      ASSERT_LT(licensesBought, licenses.size());
      // The level is the one that earlier goals in the chain have demanded, so a licence needing
      // level 3 must come after a goal of reaching level 3 or more.
      EXPECT_LE(Number(Asset(licenses[licensesBought++]), "requiredLevel"), level) << i << ": licence out of reach";
    }
    if (kind == "BuySection") {
      ASSERT_LT(sectionsOpened, sections.size());
      EXPECT_LE(Number(Asset(sections[sectionsOpened++]), "requiredLevel"), level) << i << ": section out of reach";
    }
    for (auto [objectiveKind, service] :
         {std::pair{"UseGarbageCollection", "GarbageService"}, {"UseHireCashier", "HireCashierService"}})
      if (kind == objectiveKind) {
        EXPECT_LE(Number(Member(services, service), "requiredLevel"), level) << i;
        // Energy is only taken away in this walk and none is earned, so the starting amount has to
        // cover all the service goals together, not each one alone.
        energy -= Number(Member(services, service), "price");
        EXPECT_GE(energy, 0) << i << ": the starting energy does not pay for " << service;
      }
    if (counted.contains(kind) && kind != "CheckoutProcessTutorial")
      EXPECT_GT(Number(objective, kind == "CheckoutProcess" ? "numberOfCheckout" : "numberOfOrder"), 0) << i;
  }
  // A set compares kinds and not how often they occur: each of the eight must appear at least once
  // after the tutorials, and no other may.
  EXPECT_EQ(regular,
            (std::set<std::string>{"CheckoutProcess", "OrderAProduct", "OrderFurniture", "ReachStoreLevelObjective",
                                   "BuyLicense", "BuySection", "UseGarbageCollection", "UseHireCashier"}));
}

// A slow player: serves one customer in the given seconds, prices at the market, sells the first
// licence's mix, keeps a reserve for stock, and pays the day's tax once it is due.
TEST_F(StoreNumbers, ASlowPlayerReordersOnDayZeroAndGrowsOnSchedule) {
  const Json& economy = Member(store_, "economy");
  const Json& slow = Member(economy, "slowPlayer");
  // Real seconds for one hour of the game's day; a dayDuration of 1200 would give 50.
  double hour = Number(store_, "dayDuration") / 24, reserve = Number(slow, "stockReserve");
  Names licenses = List("allLicensesData");
  // The plain average of one field over the items of the first `owned` licences, as if every item
  // sold equally well. An item listed under two licences counts twice.
  auto mix = [&](size_t owned, std::string_view field) {
    double sum = 0, count = 0;
    for (size_t l = 0; l < owned; ++l)
      for (const std::string& item : Strings(Member(Asset(licenses[l]), "items"))) {
        sum += Number(Asset(item), field);
        ++count;
      }
    return sum / count;
  };
  double cheapestBox = 1e9, cheapestContainer = 1e9;
  for (const std::string& item : Strings(Member(Asset(licenses[0]), "items")))
    cheapestBox = std::min(cheapestBox, Number(Asset(item), "packagePrice") * Number(Asset(item), "packageSize"));
  for (const std::string& name : Containers())
    cheapestContainer = std::min(cheapestContainer, Number(Asset(name), "packagePrice"));
  double cash = Number(economy, "startCash");
  EXPECT_LE(cheapestBox, cash) << "a new shop cannot reorder before its first sale";
  EXPECT_LE(cheapestBox, reserve) << "the reserve that the schedule keeps does not restock";

  const Json& license = Asset(licenses[1]);
  const Json& section = Asset(List("allSections")[0]);
  // The goods in the starting box cost nothing, so they are taken off the first day's restocking
  // cost and then set to zero.
  double freeItems = Number(Member(store_, "startingProps"), "packageSize");
  int level = 1, exp = 0, licenseDay = -1, sectionDay = -1;
  size_t owned = 1;
  for (int day = 0; day <= 6; ++day) {
    double open = (day == 0 ? 21 - 8 : 21 - 6) * hour;  // sessions start at 8:00, later days at 6:00
    // The cast drops a customer who would not be finished by closing time: 13 open hours of 50
    // seconds at 60 seconds each make 10.8, so 10 are served.
    int customers = static_cast<int>(open / Number(slow, "secondsPerCustomer"));
    double items = customers * Number(slow, "itemsPerCustomer");
    double revenue = items * mix(owned, "marketPrice"),
           cost = std::max(0.0, items - freeItems) * mix(owned, "packagePrice");
    freeItems = 0;
    // The tax is a share of the revenue, not of the profit, and is zero before taxFromDay.
    double tax = day >= Number(economy, "taxFromDay") ? revenue * Number(economy, "taxRate") : 0;
    cash += revenue - cost - tax;
    EXPECT_GE(cash, reserve) << "day " << day;
    // The same rule as the store's own levels, with 100 points a customer: 12 customers on the
    // first day give 1200, which makes level 2 with 200 left over.
    for (exp += customers * 100; exp >= level * 1000; ++level) exp -= level * 1000;
    // At most one of the two purchases happens in a day, and the section waits for a later day
    // than the licence. Both must leave the reserve untouched. The new licence's goods change the
    // mix from the next day, since today's sales are already booked.
    if (licenseDay < 0 && cash - Number(license, "price") >= reserve && level >= Number(license, "requiredLevel")) {
      cash -= Number(license, "price");
      licenseDay = day;
      owned = 2;
    } else if (licenseDay >= 0 && sectionDay < 0 && level >= Number(section, "requiredLevel") &&
               cash - Number(section, "price") - cheapestContainer >= reserve) {
      cash -= Number(section, "price") + cheapestContainer;  // the chain asks for furniture first
      sectionDay = day;
    }
  }
  // A day of -1 means it was not bought at all. The upper bound alone would accept that, so both
  // ends are checked.
  EXPECT_GE(licenseDay, 0);
  EXPECT_LE(licenseDay, 3);
  EXPECT_GE(sectionDay, 0);
  EXPECT_LE(sectionDay, 6);
}

}  // namespace
}  // namespace catalogue_test
