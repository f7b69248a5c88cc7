/*
 * Checks how described structs become JSON text and are read back. ToJson walks the members named
 * in the BOOST_DESCRIBE_STRUCT lists, and FromJson fills a struct the caller already has, so
 * members that the text does not supply keep their value. A text that is no record at all makes
 * FromJson return false.
 */
#include <gtest/gtest.h>

#include "engine/storage/Records.h"

namespace engine {
namespace {

enum class Finish { Oak, Tile };

struct Area {
  int itemData = -1;
  std::vector<int> itemPosIndex;
};
BOOST_DESCRIBE_STRUCT(Area, (), (itemData, itemPosIndex))

struct Settings {
  bool music = true;
  float sensitivity = 0.5f;
  std::string name = "shop";
  Vec3 position{0};
  Finish finish = Finish::Oak;
  std::vector<Area> areas;
};
// The written text follows the order of this list, so reordering it breaks the exact comparison
// below.
BOOST_DESCRIBE_STRUCT(Settings, (), (music, sensitivity, name, position, finish, areas))

TEST(Records, WriteInDeclarationOrderAndReadBack) {
  Settings s;
  s.music = false;
  // Has to come out as 0.1, not as the longer digits that the float shows once widened to double,
  // 0.100000001490116.
  s.sensitivity = 0.1f;
  s.position = {1, 2.5f, -3};
  // Enums are written as their number, so Tile becomes 1.
  s.finish = Finish::Tile;
  s.areas = {{3, {0, 2}}};
  std::string text = records::ToJson(s);
  EXPECT_EQ(text, R"({"music":false,"sensitivity":0.1,"name":"shop","position":{"x":1,"y":2.5,"z":-3},"finish":1,)"
                  R"("areas":[{"itemData":3,"itemPosIndex":[0,2]}]})");
  Settings back;
  ASSERT_TRUE(records::FromJson(text, back));
  EXPECT_EQ(records::ToJson(back), text);
}

TEST(Records, ReadLeniently) {
  Settings s;
  ASSERT_TRUE(records::FromJson(R"({"sensitivity":2,"cheat":true,"name":7,"areas":[{"extra":1}]})", s));
  EXPECT_EQ(s.sensitivity, 2.0f);  // present
  EXPECT_TRUE(s.music);            // absent: keeps its initial value
  EXPECT_EQ(s.name, "shop");       // of the wrong kind: keeps it too
  ASSERT_EQ(s.areas.size(), 1u);
  // The element holds only an unknown member, yet it is added to the list with its defaults.
  EXPECT_EQ(s.areas[0].itemData, -1);
  EXPECT_EQ(records::ToJson(s).find("cheat"), std::string::npos);  // undeclared members are not written back
}

struct Unlocks {
  std::vector<bool> floors;
};
BOOST_DESCRIBE_STRUCT(Unlocks, (), (floors))

TEST(Records, ListsOfFlagsAreWrittenAsBooleansAndReadBackFlagByFlag) {
  Unlocks u;
  u.floors = {true, false, true};
  std::string text = records::ToJson(u);
  EXPECT_EQ(text, R"({"floors":[true,false,true]})");
  Unlocks back;
  ASSERT_TRUE(records::FromJson(text, back));
  EXPECT_EQ(back.floors, u.floors);
  // The struct still holds three flags from the first read; four afterwards show that a read
  // replaces the list and does not append to it.
  ASSERT_TRUE(records::FromJson(R"({"floors":[true,3,true,false]})", back));
  EXPECT_EQ(back.floors, (std::vector<bool>{true, false, true, false})) << "a flag of the wrong kind reads as unset";
}

TEST(Records, TextsThatAreNoRecordLeaveItUntouched) {
  std::string deep(records::kMaxDepth + 1, '[');
  const std::string cases[] = {
      "", "  ", "null", "[1]", R"({"music":)", "{\"a\":" + deep + "}", std::string(records::kMaxBytes + 1, ' ')};
  for (const std::string& text : cases) {
    Settings s;
    // Differs from the default "shop", so a refused read that reset the struct would show as well.
    s.name = "untouched";
    EXPECT_FALSE(records::FromJson(text, s)) << text.substr(0, 40);
    EXPECT_EQ(s.name, "untouched");
  }
}

}  // namespace
}  // namespace engine
