/*
 * Checks the authoring tools that fill catalogue entries from text files: prices and licences from
 * CSV rows, a seeded random deal of products to licences, and icons from a plain list. Each tool
 * gets pointers to JSON entries that the test owns and edits them in place, so the results are
 * read from the test's own vectors. Lines that can't be used come back as messages with the file
 * name and line, while the usable lines still take effect.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/developer/LicenseAssigner.h"
#include "game/developer/RefHolder.h"
#include "game/developer/TestScript.h"

namespace game {
namespace {

// Product entries as the catalogue writes them, named P0, P1, ...
std::vector<engine::Json> Products(int count) {
  std::vector<engine::Json> products;
  for (int i = 0; i < count; ++i) {
    // The reference is good only for this pass, as the next emplace_back may move the entries.
    engine::Json& p = products.emplace_back(engine::Json::MakeObject());
    p.Set("name", "P" + std::to_string(i));
    p.Set("packageSize", 10);
  }
  return products;
}

// The pointers lead into the vector's own storage, so it must outlive them and must not grow while
// a tool uses them.
std::vector<engine::Json*> Pointers(std::vector<engine::Json>& entries) {
  std::vector<engine::Json*> pointers;
  for (engine::Json& e : entries) pointers.push_back(&e);
  return pointers;
}

TEST(TestScript, ImportsRowsByIndexAndNamesEveryBadRow) {
  std::vector<engine::Json> products = Products(3);
  TestScript script{{"prices.csv",
                     "ID,Unit Price,Market Price,Rate,Time Transport\n"
                     "1,0.2125,12.125,3,30\n"
                     "2,5,11.0,3,32\n"
                     "3,0.5,9.5,fast,28\n"
                     "4,0.5,9.5,3,28\n"},
                    Pointers(products),
                    {}};
  std::vector<std::string> problems = script.AssignData();
  // The unit price times the package size: 0.2125 x 10 = 2.125.
  EXPECT_EQ(products[0].Find("packagePrice")->Dump(), "2.12");  // 2.125, half to even
  EXPECT_EQ(products[0].Find("marketPrice")->Dump(), "12.12");
  EXPECT_EQ(products[0].Find("deliveryTime")->Dump(), "30");
  // A unit price written as 5 is typed as a whole number and refused, and the row stops there with
  // no price set.
  EXPECT_EQ(products[1].Find("packagePrice"), nullptr);
  EXPECT_EQ(products[2].Find("marketPrice")->Dump(), "9.5");  // the steps before the fault keep their effect
  EXPECT_EQ(products[2].Find("rate"), nullptr);
  EXPECT_EQ(problems, (std::vector<std::string>{
                          "prices.csv:3: ID 2, Unit Price 5: \"Unit Price\" is 5, not a decimal number",
                          "prices.csv:4: ID 3, Unit Price 0.5: \"Rate\" is \"fast\", not a whole number",
                          "prices.csv:5: ID 4, Unit Price 0.5: row 4 has no product; the catalogue has 3",
                      }));
}

TEST(TestScript, AppendsProductsToTheNumberedLicences) {
  std::vector<engine::Json> products = Products(3);
  std::vector<engine::Json> licenses = Products(2);
  TestScript script{{"licences.csv", "ID,Licenses\n1,1\n2,1\n3,2\n"}, Pointers(products), Pointers(licenses)};
  // Licence numbers count from zero, so 1 is the second entry and 2 is already past the end of
  // two.
  EXPECT_EQ(script.AssignLicense(),
            std::vector<std::string>{"licences.csv:4: ID 3, Licenses 2: no licence 2; the catalogue has 2"});
  EXPECT_EQ(licenses[0].Find("items"), nullptr);
  EXPECT_EQ(licenses[1].Find("items")->Dump(), R"(["P0","P1"])");
}

TEST(LicenseAssigner, DealsFiveToSevenDistinctProductsToEachLicenceReproducibly) {
  std::vector<engine::Json> products = Products(20);
  // Builds fresh licences for each call and shares only the products, so two calls with one seed
  // can be compared.
  auto deal = [&](uint64_t seed) {
    std::vector<engine::Json> licenses = Products(4);
    LicenseAssigner assigner(seed);
    assigner.itemsCache = Pointers(products);
    assigner.licenses = Pointers(licenses);
    assigner.AssignProduct();
    return licenses;
  };
  for (uint64_t seed = 0; seed < 40; ++seed) {
    std::set<std::string> given;
    for (const engine::Json& license : deal(seed)) {
      const auto& items = license.Find("items")->Items();
      // 5 to 7 each, unless the pool ran dry on this licence or before it.
      if (given.size() + items.size() < products.size()) {
        EXPECT_GE(items.size(), 5u) << seed;
      }
      EXPECT_LE(items.size(), 7u) << seed;
      // The insert fails on a name already in the set, so this catches a product dealt twice,
      // within one licence or across two.
      for (const engine::Json& item : items) EXPECT_TRUE(given.insert(item.AsString()).second) << item.AsString();
    }
  }
  std::vector<engine::Json> dealt = deal(11);
  EXPECT_EQ(deal(11), dealt);

  std::vector<engine::Json> scarce = Products(6);  // the pool runs out: later licences get fewer or none
  std::vector<engine::Json> licenses = Products(3);
  LicenseAssigner assigner(5);
  assigner.itemsCache = Pointers(scarce);
  assigner.licenses = Pointers(licenses);
  assigner.AssignProduct();
  size_t total = 0;
  for (const engine::Json& license : licenses) total += license.Find("items")->Size();
  // Every product is dealt exactly once. The first licence takes five or six of the six, the
  // second at most the one left over, and the third gets an empty list, not a missing one.
  EXPECT_EQ(total, 6u);
  EXPECT_EQ(licenses[2].Find("items")->Size(), 0u);
}

TEST(RefHolder, SetsIconsByIndexAndNamesTheLinesItCannotUse) {
  std::vector<engine::Json> products = Products(2);
  RefHolder holder{{"icons.txt", "icon/A\r\nicon/B\r\n"}, {}, Pointers(products)};
  EXPECT_TRUE(holder.ReadIcons().empty());
  EXPECT_TRUE(holder.AssignIcons().empty());
  EXPECT_EQ(products[1].Find("itemIcon")->AsString(), "icon/B");

  holder.list.text = "icon/A\n\nicon/C\nicon/D\n";
  EXPECT_EQ(holder.ReadIcons(), std::vector<std::string>{"icons.txt:2: no icon name"});
  EXPECT_EQ(holder.AssignIcons(),
            (std::vector<std::string>{"icons.txt:3: icon/C has no product; the catalogue has 2",
                                      "icons.txt:4: icon/D has no product; the catalogue has 2"}));
}

}  // namespace
}  // namespace game
