/*
 * Checks that an Optional compares, hashes and prints by its value alone, while its conversion to
 * bool gives the flag, and that both survive being written to JSON and read back.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "engine/core/Reflection.h"
#include "orvane/core/Optional.h"

namespace Orvane {
namespace {

TEST(Optional, ComparesValuesAndConvertsByItsFlag) {
  Optional<int> on = 5;
  Optional<int> off(false, 5);
  EXPECT_TRUE(on.Enabled());
  EXPECT_TRUE(on == off) << "the flags are not compared";
  EXPECT_FALSE(static_cast<bool>(off));
  EXPECT_EQ(static_cast<int>(off), 5);
  EXPECT_NE(on, Optional<int>(6));
  EXPECT_EQ(fmt::format("{}", on), "5");
  std::unordered_set<Optional<std::string>> set = {Optional<std::string>("a")};
  // The set holds an enabled "a" and is asked for a disabled one, so the hash has to ignore the
  // flag just as equality does.
  EXPECT_TRUE(set.contains(Optional<std::string>(false, "a")));
  Optional<bool> flag(true, false);
  // For a bool payload the conversion still answers with the flag; the payload false is reached
  // only through Value().
  EXPECT_TRUE(static_cast<bool>(flag));
  EXPECT_FALSE(flag.Value());
}

TEST(Optional, AuthoredDataHoldsTheFlagAndTheValue) {
  engine::JsonContext context;
  engine::Json json = engine::field::Write(Optional<float>(false, 2.5f), context);
  ASSERT_TRUE(json.Find("enabled") && json.Find("value"));
  EXPECT_FALSE(json.Find("enabled")->AsBool(true));
  Optional<float> read;
  engine::field::Read(read, json, context);
  EXPECT_EQ(read.Value(), 2.5f);
  EXPECT_FALSE(read.Enabled());
}

}  // namespace
}  // namespace Orvane
