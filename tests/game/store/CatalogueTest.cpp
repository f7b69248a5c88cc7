// The catalogue: every asset is complete, every reference resolves, every product
// fits where it may stand and ships in the right box, and the saved keys cannot collide.

#include "CatalogueFixture.h"

namespace catalogue_test {
namespace {

// The number of different boxType values that the products must cover between them.
constexpr int kBoxTypes = 8;
constexpr int kFirstSoldFurniture = 12;  // the shop's furniture page starts here
// Has to agree with the formula checked in TheShopHasEverythingItOffers, which gives 9 for eight
// sections.
constexpr int kMaxCustomers = 9;         // the customer cap with every section open

// The fields of each asset type, in their declaration order.
const std::map<std::string, Names> kFields = {
    {"ItemSO",
     {"type", "itemPrefab", "price", "marketPrice", "rate", "packageSize", "packagePrice", "deliveryTime", "itemIcon",
      "itemName", "itemBrand", "sexType", "containerTypes", "areaType", "userSetPriced", "boxData"}},
    {"LicenseSO", {"licenseName", "items", "price", "requiredLevel"}},
    {"SectionSO", {"sectionName", "price", "requiredLevel", "requiredSection", "des"}},
    {"DataCustomize", {"icon", "typeUnlock", "value"}},
    {"OnlineGiftMileStone", {"minutes", "cash", "energy", "items"}},
};

// The box model the delivery picks for a family and a package size.
std::string FactoryBox(int family, int size) {
  // Returns the box of the first limit that the size doesn't exceed, so the limits must be listed
  // in ascending order. With 8, 12 and 16, a size of 10 skips 8 and takes the box for 12; a size
  // of 17 falls through to above.
  auto by = [size](std::initializer_list<std::pair<int, const char*>> limits, const char* above) {
    for (auto [limit, box] : limits)
      if (size <= limit) return std::string(box);
    return std::string(above);
  };
  switch (family) {
    case 0:
      return by({{8, "boxtshirt8"}, {12, "boxtshirt12"}, {16, "boxtshirt16"}}, "boxtshirt24");
    case 2:
      // Size 5 is matched exactly, not as an upper limit: 4 and 6 both go to boxBag10, and 12 goes
      // to boxBag15.
      return size == 5 ? "boxBag5" : by({{10, "boxBag10"}}, "boxBag15");
    case 3:
      // The number in a box name isn't its limit here: sizes up to 8 take boxShoe5, and 9 to 12
      // take boxShoe6. Go by the limits, not the names.
      return by({{8, "boxShoe5"}, {12, "boxShoe6"}, {16, "boxShoe15"}}, "boxShoe20");
    case 4:
      return by({{8, "boxglass8"}, {15, "boxglass16"}}, "boxglass24");
    case 5:
      return by({{10, "boxhat10"}, {15, "boxhat15"}}, "boxhat20");
    case 6:
      return by({{6, "boxPerfume6"}, {12, "boxPerfume12"}}, "boxPerfume20_24");
    case 7:
      return by({{12, "boxBelt12"}}, "boxBelt24");
    // Family 1 lands here, and so does any value without a case of its own.
    default:
      return by({{5, "boxjean5"}, {10, "boxjean10"}, {15, "boxjean15"}}, "boxjean20");
  }
}

TEST_F(Catalogue, EveryAssetCarriesEveryFieldOfItsTypeInOrder) {
  // Guards against an empty or half-read catalogue, for which the loop below would pass without
  // checking much.
  ASSERT_GT(assets_.size(), 100u);
  for (const auto& [name, entry] : assets_) {
    // Boxes carry the same fields as items, so they share one entry in kFields.
    std::string type = types_[name] == "BoxSO" ? "ItemSO" : types_[name];
    ASSERT_TRUE(kFields.contains(type)) << name << ": no asset type " << types_[name];
    // Found by the same rule as in the loader. Only the key that names the asset type is left out
    // below; an item's own type field must stay, as it is first in its list.
    std::string typeKey = entry.Find("assetType") ? "assetType" : "type";
    Names members;
    for (const auto& [key, value] : entry.Members())
      if (key != "name" && key != typeKey) members.push_back(key);
    // Comparing whole vectors catches a missing field, an extra one and a wrong order alike.
    EXPECT_EQ(members, kFields.at(type)) << name;
  }
}

TEST_F(Catalogue, ReferencesNameAssetsOfTheRightKind) {
  for (const std::string& name : OfType("ItemSO", kProduct)) {
    const Json& product = Asset(name);
    // A listed container must pass three tests: it is an item, its type is furniture, and the
    // layout document describes it.
    for (const std::string& container : Strings(Member(product, "containerTypes")))
      EXPECT_TRUE(Is(container, "ItemSO") && Number(Asset(container), "type") == kFurniture &&
                  Member(layouts_, "containers").Find(container))
          << name << " lists " << container;
    std::string box = Text(Member(product, "boxData"), "boxSO");
    EXPECT_TRUE(Is(box, "BoxSO")) << name << " ships in " << box;
    // The box must belong to the product's own family, because delivery picks a box by family and
    // size.
    EXPECT_EQ(Family(Asset(box)), Family(product)) << name << " ships in " << box;
  }
  // A box names itself as its own box, so code that reads boxSO gets the same answer from a
  // product and from its box.
  for (const std::string& box : OfType("BoxSO")) EXPECT_EQ(Text(Member(Asset(box), "boxData"), "boxSO"), box);
  for (const std::string& license : OfType("LicenseSO"))
    for (const std::string& item : Strings(Member(Asset(license), "items")))
      EXPECT_TRUE(Is(item, "ItemSO") && Number(Asset(item), "type") == kProduct) << license << " lists " << item;
  for (const std::string& gift : OfType("OnlineGiftMileStone"))
    for (const std::string& item : Strings(Member(Asset(gift), "items")))
      EXPECT_TRUE(Is(item, "ItemSO") && Number(Asset(item), "type") == kProduct) << gift << " gives " << item;
  Names sections = List("allSections");
  for (size_t i = 0; i < sections.size(); ++i) {
    const Json* required = Asset(sections[i]).Find("requiredSection");
    // The member must be present even when nothing is required; an explicit null says so.
    ASSERT_TRUE(required) << sections[i];
    if (required->IsNull()) continue;
    // Searches only the sections before this one, so a section that requires itself or a later one
    // fails. For the first section the range is empty, and any requirement fails. This order also
    // rules out cycles.
    auto earlier = std::find(sections.begin(), sections.begin() + static_cast<long>(i), required->AsString());
    EXPECT_NE(earlier, sections.begin() + static_cast<long>(i)) << sections[i] << " needs a section listed after it";
  }
  const std::pair<const char*, const char*> lists[] = {
      {"allProductsData", "ItemSO"},  {"allContainerData", "ItemSO"},   {"allFurnituresData", "ItemSO"},
      {"alldecorData", "ItemSO"},     {"allLicensesData", "LicenseSO"}, {"allSections", "SectionSO"},
      {"dataFloor", "DataCustomize"}, {"dataWalls", "DataCustomize"},   {"giftMilestones", "OnlineGiftMileStone"}};
  for (auto [list, type] : lists)
    for (const std::string& name : List(list)) EXPECT_TRUE(Is(name, type)) << list << " lists " << name;
  // This list stands directly under the store document and not under lists, so List can't read it.
  for (const char* list : {"giftBoxProducts"})
    for (const std::string& name : Strings(Member(store_, list))) EXPECT_EQ(Number(Asset(name), "type"), kProduct);
}

TEST_F(Catalogue, EveryProductFitsALayoutOnEachAreaOfEveryContainerItLists) {
  const Json& kinds = Member(layouts_, "layouts");
  for (const auto& [name, layout] : kinds.Members()) {
    const Json& grid = Member(layout, "grid");
    // The slot count is stored beside the grid it follows from, and the two must agree: a grid of
    // 3 by 2 by 2 has to state 12 slots.
    EXPECT_EQ(Number(layout, "slots"), Number(grid, "x") * Number(grid, "y") * Number(grid, "z")) << name;
  }
  // Returns a pointer into layouts_, or null when no layout has this type. The return type is
  // spelled out because the two return statements, a pointer and nullptr, would otherwise deduce
  // different types.
  auto layoutOf = [&](double type) -> const Json* {
    for (const auto& [name, layout] : kinds.Members())
      if (Number(layout, "type") == type) return &layout;
    return nullptr;
  };
  for (const char* group : {"containers", "decor"})
    for (const auto& [name, container] : Member(layouts_, group).Members())
      for (const Json& area : Member(container, "areas").Items())
        for (const Json& type : Member(area, "areaTypes").Items())
          EXPECT_TRUE(layoutOf(type.AsNumber())) << name << " offers layout " << type.AsNumber() << ", never described";

  std::map<int, Names> familyContainers;
  for (const std::string& name : OfType("ItemSO", kProduct)) {
    const Json& product = Asset(name);
    // The layout types this product can stand in, held as a set for the lookups per area below.
    std::set<double> fits;
    for (const Json& type : Member(product, "areaType").Items()) fits.insert(type.AsNumber());
    Names containers = Strings(Member(product, "containerTypes"));
    EXPECT_FALSE(containers.empty()) << name;
    for (const std::string& container : containers)
      for (const Json& area : Member(Container(container), "areas").Items()) {
        // One shared type is enough for an area: a product with types 1 and 3 fits an area that
        // offers 2 and 3. But each area of each listed container must have such a type, or the
        // product could be refused on part of a shelf it is meant for.
        bool fitting = false;
        for (const Json& type : Member(area, "areaTypes").Items()) fitting = fitting || fits.contains(type.AsNumber());
        EXPECT_TRUE(fitting) << name << " fits no layout of an area of " << container;
      }
    // The refusal notice names the display kinds through the box, so one family stands on the same containers.
    std::sort(containers.begin(), containers.end());
    // emplace stores the containers of the first product of a family and leaves them alone
    // afterwards, so later products are compared with that first one. Sorting beforehand makes the
    // order in which a product lists its containers irrelevant.
    auto [it, first] = familyContainers.emplace(Family(product), containers);
    EXPECT_TRUE(first || it->second == containers) << name << " stands elsewhere than the rest of its box family";
  }
}

TEST_F(Catalogue, EveryProductShipsInTheBoxThatDeliveryPicksForItsPackage) {
  for (const std::string& name : OfType("ItemSO", kProduct)) {
    const Json& product = Asset(name);
    int size = static_cast<int>(Number(product, "packageSize"));
    // The box written in the data and the one computed from family and size must be the same.
    // After a change to a package size, boxSO may have to change with it: in family 0, going from
    // 12 to 13 moves from boxtshirt12 to boxtshirt16.
    EXPECT_EQ(Text(Member(product, "boxData"), "boxSO"), FactoryBox(Family(product), size)) << name;
  }
}

TEST_F(Catalogue, SavedKeysAreUniqueAndClearOfTheFixedKeys) {
  // Names that the dynamic keys must stay clear of. A new fixed key belongs in this set too, or a
  // clash with an asset name goes unnoticed.
  const std::set<std::string> fixed = {"FirstSession",
                                       "Money",
                                       "Energy",
                                       "StoreLevel",
                                       "Exp",
                                       "Day",
                                       "ObjectiveIndex",
                                       "ObjectiveProgress",
                                       "StoreName",
                                       "Settings",
                                       "WorldSaveData",
                                       "Tutorials",
                                       "DataUser",
                                       "days",
                                       "sessions",
                                       "todaySession",
                                       "last_Session_Day",
                                       "fullads_enable",
                                       "banner_enable",
                                       "startapp_enable",
                                       "ads_interval",
                                       "time_load_startapp",
                                       "taichi_threshold",
                                       "rateDayInterval",
                                       "openCloseStoreInterInterval",
                                       "startEnergy",
                                       "startCash",
                                       "minEnergyDelivery",
                                       "checkout_inter_interval",
                                       "rewardItemBoxInterval",
                                       "rewardItemBoxStayTime",
                                       "ID_Admob_Bidding",
                                       "TaichiTroasCache",
                                       "Total_Revenue",
                                       "reward_ads_",
                                       "3SessionSended",
                                       "5SessionSended",
                                       "6SessionSended",
                                       "7SessionSended",
                                       "8SessionSended",
                                       "9SessionSended",
                                       "10SessionSended",
                                       "15SessionSended",
                                       "20SessionSended"};
  // Everything that can be ordered loads its price under its name; sections save under sectionName.
  Names keys = List("allProductsData");
  for (const std::string& name : List("allLicensesData")) keys.push_back(name);
  // Takes the value of sectionName and not the asset's name, so two sections with the same
  // sectionName would clash even though their assets differ.
  for (const std::string& name : List("allSections")) keys.push_back(Text(Asset(name), "sectionName"));
  for (const std::string& name : List("giftMilestones")) keys.push_back(name);
  // Here the values are the save keys; the member names only tell the kinds apart.
  for (const auto& [kind, key] : Member(store_, "uiTutorialKeys").Members()) keys.push_back(key.AsString());
  std::set<std::string> seen;
  for (const std::string& key : keys) {
    EXPECT_FALSE(key.empty());
    EXPECT_TRUE(seen.insert(key).second) << key << " is used twice";
    EXPECT_FALSE(fixed.contains(key)) << key << " is a fixed key";
    // The whole prefix is reserved, so a key that merely begins with it is refused as well.
    EXPECT_FALSE(key.starts_with("OnlineGiftOnlineTime")) << key;
  }
  // Needs a second pass, because the clashing key may come later in the list and seen is complete
  // only now. An item called Hat would rule out another called Hat_SetPriced.
  for (const std::string& key : keys) EXPECT_FALSE(seen.contains(key + "_SetPriced")) << key;
}

TEST_F(Catalogue, TheShopHasEverythingItOffers) {
  Names products = OfType("ItemSO", kProduct);
  EXPECT_GE(products.size(), 48u);
  std::set<int> families;
  std::set<std::string> groups;
  for (const std::string& name : products) {
    const Json& p = Asset(name);
    families.insert(Family(p));
    groups.insert(Text(p, "itemBrand"));
    EXPECT_GT(Number(p, "packageSize"), 0) << name;
    EXPECT_GT(Number(p, "packagePrice"), 0) << name;
    // packagePrice is compared with the selling price of a single piece, so it is read as the cost
    // per unit. Equal prices fail too, since they would leave no profit.
    EXPECT_LT(Number(p, "packagePrice"), Number(p, "marketPrice")) << name << ": a unit costs more than it sells for";
    EXPECT_GT(Number(p, "rate"), 0) << name;
  }
  // Counts the distinct families found, so a family without any product shows up here.
  EXPECT_EQ(families.size(), static_cast<size_t>(kBoxTypes));
  // An exact comparison: a misspelt group name adds a fifth entry and fails.
  EXPECT_EQ(groups, (std::set<std::string>{"Clothes", "Shoe", "Bag/Perfume/Belt", "Glass/Hat"}));
  // Matches the number of different boxes FactoryBox can return: 4 + 3 + 4 + 3 + 3 + 3 + 2 + 4 =
  // 26.
  EXPECT_EQ(OfType("BoxSO").size(), 26u);

  Names containers = Containers();
  EXPECT_GE(containers.size(), 10u);
  std::set<std::string> components;
  for (const std::string& name : containers) {
    components.insert(Text(Container(name), "component"));
    EXPECT_FALSE(Member(Container(name), "areas").Items().empty()) << name;
  }
  for (const char* glass : {"Fridge", "FridgeDoubleDoor", "Freezer"}) EXPECT_TRUE(components.contains(glass));
  const Json& decor = Member(layouts_, "decor");
  EXPECT_EQ(decor.Members().size(), 8u);
  for (const auto& [name, piece] : decor.Members()) {
    // Decor offers no area to put products on, unlike the containers above, which need at least
    // one.
    EXPECT_TRUE(Member(piece, "areas").Items().empty()) << name;
    EXPECT_EQ(Number(Asset(name), "type"), kDecor) << name;
  }
  // The -1 asks for items of all kinds; the products are then skipped, as they come in larger
  // packages.
  for (const std::string& name : OfType("ItemSO", -1))
    if (Number(Asset(name), "type") != kProduct) EXPECT_EQ(Number(Asset(name), "packageSize"), 1) << name;

  Names licenses = List("allLicensesData");
  ASSERT_EQ(licenses.size(), 8u);
  // The first license costs nothing and needs level 1, so a new player has something to sell.
  EXPECT_EQ(Number(Asset(licenses[0]), "price"), 0);
  EXPECT_EQ(Number(Asset(licenses[0]), "requiredLevel"), 1);
  Names sections = List("allSections");
  ASSERT_EQ(sections.size(), 8u);
  // Half of the eight sections is 4, which the cap of 4 leaves as it is, and 5 more make 9.
  // Further sections wouldn't raise the result.
  EXPECT_EQ(std::min(static_cast<int>(sections.size()) / 2, 4) + 5, kMaxCustomers);
  // The queue needs a spot for each customer that can be in the shop at once.
  EXPECT_GE(Number(store_, "queueSpots"), kMaxCustomers);
  for (const std::string& name : sections) {
    const Json* floor = Member(store_, "sectionFloors").Find(name);
    EXPECT_TRUE(floor && Number(*floor, "width") > 0 && Number(*floor, "depth") > 0) << name << " opens no floor";
  }

  for (const char* list : {"dataFloor", "dataWalls"}) {
    Names finishes = List(list);
    ASSERT_EQ(finishes.size(), 8u) << list;
    std::set<double> kinds;
    for (const std::string& name : finishes) kinds.insert(Number(Asset(name), "typeUnlock"));
    // Both unlock kinds must occur in each list, and no third one.
    EXPECT_EQ(kinds, (std::set<double>{0, 1})) << list;
  }
  for (const char* list : {"unlockfloors", "unlockWalls"}) {
    const Json& unlocked = Member(Member(store_, "newUser"), list);
    // The size must be right before the entries are read by index. Eight flags match the eight
    // finishes required of each list above.
    ASSERT_EQ(unlocked.Size(), 8u);
    EXPECT_TRUE(unlocked.At(0).AsBool()) << list << ": the first finish is free";
    for (size_t i = 1; i < unlocked.Size(); ++i) EXPECT_FALSE(unlocked.At(i).AsBool()) << list << " " << i;
  }

  Names gifts = List("giftMilestones");
  ASSERT_EQ(gifts.size(), 5u);
  // Strictly rising, so two gifts at the same minute fail. The loop starts at 1 because each gift
  // is compared with the one before it.
  for (size_t i = 1; i < gifts.size(); ++i)
    EXPECT_LT(Number(Asset(gifts[i - 1]), "minutes"), Number(Asset(gifts[i]), "minutes")) << gifts[i];
}

TEST_F(Catalogue, TheShopListsHoldTheCatalogueInItsSavedOrder) {
  Names products = List("allProductsData"), placeable = List("allContainerData"), furniture = List("allFurnituresData");
  Names containers = Containers();
  // Has to stop the test on failure: with a shorter list, the iterator arithmetic and the indexing
  // below would run past its end.
  ASSERT_EQ(furniture.size(), kFirstSoldFurniture + containers.size());
  // After the first twelve entries the list must repeat the containers in the order of the layout
  // document. A container added to one has to be added at the same place in the other.
  EXPECT_EQ(Names(furniture.begin() + kFirstSoldFurniture, furniture.end()), containers);
  // The entries before the furniture page must not be orderable, while the containers after them
  // must be.
  for (int i = 0; i < kFirstSoldFurniture; ++i) EXPECT_FALSE(Contains(products, furniture[i])) << furniture[i];
  for (const std::string& name : OfType("ItemSO", kProduct)) EXPECT_TRUE(Contains(products, name)) << name;
  for (const std::string& name : containers) {
    EXPECT_TRUE(Contains(products, name)) << name << " is for sale, so it must be orderable";
    EXPECT_TRUE(Contains(placeable, name)) << name;
  }
  for (const std::string& name : List("alldecorData")) {
    EXPECT_TRUE(Contains(products, name)) << name;
    EXPECT_TRUE(Contains(placeable, name)) << name << ": the world saves decor as a container";
  }
  std::set<std::string> licensed;
  for (const std::string& license : List("allLicensesData"))
    for (const std::string& item : Strings(Member(Asset(license), "items"))) licensed.insert(item);
  // A product that no license lists could never be unlocked. Being in several licenses is allowed,
  // as the set merges them.
  for (const std::string& name : OfType("ItemSO", kProduct)) EXPECT_TRUE(licensed.contains(name)) << name;
}

TEST_F(Catalogue, TheStartingShelfTakesTheWholeStartingBox) {
  const Json& props = Member(store_, "startingProps");
  const Json& product = Asset(Text(props, "firstItemToSpawn"));
  std::string shelf = Text(props, "firstContainerToSpawn");
  ASSERT_TRUE(Contains(Strings(Member(product, "containerTypes")), shelf));
  EXPECT_EQ(Number(product, "packageSize"), Number(props, "packageSize")) << "the tutorial's box holds one package";
  // The first license is the free one, so the starting product must be in it to be sold from the
  // beginning.
  EXPECT_TRUE(Contains(Strings(Member(Asset(List("allLicensesData")[0]), "items")), Text(props, "firstItemToSpawn")));
  // Each area takes the first of its layouts that the product fits.
  double slots = 0;
  for (const Json& area : Member(Container(shelf), "areas").Items())
    for (const Json& type : Member(area, "areaTypes").Items()) {
      // Types are tried in the order the area lists them. If an area offers 2 and 5 and the
      // product fits only 5, the 2 is skipped and the slots of layout 5 are added.
      bool fits = false;
      for (const Json& t : Member(product, "areaType").Items()) fits = fits || t.AsNumber() == type.AsNumber();
      if (!fits) continue;
      for (const auto& [name, layout] : Member(layouts_, "layouts").Members())
        if (Number(layout, "type") == type.AsNumber()) slots += Number(layout, "slots");
      // Leaves the loop over types, so an area counts once even when the product fits several of
      // its layouts; otherwise the capacity would come out too high.
      break;
    }
  // The areas count together: two of 6 slots take a package of 12, though neither would alone.
  EXPECT_GE(slots, Number(product, "packageSize"));
}

// Asset names serve as the keys of the Catalogue table. Presence is checked in both languages, the
// wording only in English, where it must equal the field in the asset.
TEST_F(Catalogue, EveryNameHasItsTextInEachLanguageAndTheEnglishMatchesTheField) {
  const std::pair<const char*, const char*> named[] = {{"ItemSO", "itemName"},
                                                       {"BoxSO", "itemName"},
                                                       {"LicenseSO", "licenseName"},
                                                       {"SectionSO", "sectionName"},
                                                       {"DataCustomize", nullptr}};
  // DataCustomize has no name field, so its null leaves just the check that a text exists.
  for (auto [type, field] : named)
    for (const std::string& name : OfType(type)) {
      for (const auto& [code, tables] : tables_) EXPECT_TRUE(tables.at("Catalogue").Find(name)) << code << " " << name;
      const Json* english = tables_["en"]["Catalogue"].Find(name);
      // A missing English text was already reported by the loop above, so it is skipped here
      // instead of being dereferenced.
      if (field && english) EXPECT_EQ(english->AsString(), Text(Asset(name), field)) << name;
    }
  // Second texts of an asset stand under its name plus a suffix. Naming std::tuple on the first
  // entry fixes the element type for the other one.
  for (auto [type, field, suffix] : {std::tuple{"BoxSO", "itemBrand", ".brand"}, {"SectionSO", "des", ".des"}})
    for (const std::string& name : OfType(type)) {
      const Json* english = tables_["en"]["Catalogue"].Find(name + suffix);
      // Stops the test at the first missing text, since the next line dereferences it.
      ASSERT_TRUE(english) << name << suffix;
      EXPECT_EQ(english->AsString(), Text(Asset(name), field)) << name << suffix;
    }
}

}  // namespace
}  // namespace catalogue_test
