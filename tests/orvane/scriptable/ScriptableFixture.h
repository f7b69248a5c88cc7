#pragma once
// The framework's world and data file in a fresh folder, two scenes to load,
// and a store of assets loaded from JSON, as the data assets meet them in the game.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Asset.h"
#include "engine/scene/World.h"
#include "orvane/core/AppFixture.h"
#include "orvane/core/Data.h"
#include "orvane/scriptable/ScriptableTypes.h"

namespace Orvane::testing {

// Every line written to the console while it exists.
class LogLines {
 public:
  LogLines()
      : token_(engine::log::AddSink([this](engine::LogLevel, std::string_view line) { lines.emplace_back(line); })) {}
  ~LogLines() { engine::log::RemoveSink(token_); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;
  std::vector<std::string> lines;

 private:
  int token_;
};

class ScriptableFixture : public AppFixture {
 protected:
  ScriptableFixture() {
    Scriptable::RegisterTypes();
    Data::ChangeProfile(0);
    Data::LoadAll();
    world.AddScene("Shop", [](engine::Scene&) {});
    world.AddScene("Overlay", [](engine::Scene&) {});
  }

  // Loads one asset from its JSON fields; the test fails on any problem.
  template <class T>
  T& Load(std::string_view json) {
    std::string error;
    engine::Json entry = engine::Json::Parse(json, &error);
    EXPECT_EQ(error, "");
    engine::Json list = engine::Json::MakeArray();
    list.Push(entry);
    engine::Json document = engine::Json::MakeObject();
    document.Set("assets", list);
    std::vector<std::string> errors;
    EXPECT_TRUE(store.LoadDocument(document, "test.json", false, errors)) << (errors.empty() ? "" : errors[0]);
    T* asset = store.Find<T>(entry.Find("name")->AsString());
    if (!asset) throw std::runtime_error("the asset did not load");
    return *asset;
  }

  void LoadScene(engine::LoadMode mode) {
    world.LoadSceneNow(mode == engine::LoadMode::Single ? "Shop" : "Overlay", mode);
  }

  engine::AssetStore store;
};

}  // namespace Orvane::testing
