#pragma once
// Reading the tree's asset files in tests.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Json.h"

namespace testing_assets {

inline const std::filesystem::path kAssets = HEMLINE_ASSETS;

// The parsed file; a parse error fails the test that reads it.
inline engine::Json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  EXPECT_TRUE(in) << file << " does not open";
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  engine::Json json = engine::Json::Parse(text.str(), &error);
  EXPECT_EQ(error, "") << file;
  return json;
}

}  // namespace testing_assets
