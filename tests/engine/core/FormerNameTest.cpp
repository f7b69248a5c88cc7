/*
 * Loads a JSON document that still uses a field's former name into an asset store, then saves the
 * asset to see which key is written.
 */
#include <gtest/gtest.h>

#include "engine/scene/Asset.h"

namespace engine {
namespace {

// An asset whose "channel" was once called "oldChannel".
class Renamed : public Asset {
 public:
  std::string channel;
  int count = 0;
  // Argument-dependent lookup finds this friend through Renamed inside std::type_identity. The
  // array is static because the returned span only points at it.
  friend std::span<const FormerName> EngineFormerNames(std::type_identity<Renamed>) {
    static constexpr FormerName names[] = {{"channel", "oldChannel"}};
    return names;
  }
  ENGINE_CLASS(Renamed, Asset, (channel, count), (), ())
};

TEST(FormerName, AnOlderDocumentIsReadUnderTheFieldsFormerName) {
  types::Register<Renamed>();
  AssetStore store;
  std::vector<std::string> errors;
  Json document = Json::Parse(R"({"assets":[
      {"type":"Renamed","name":"old","oldChannel":"sfx","count":1},
      {"type":"Renamed","name":"both","oldChannel":"sfx","channel":"music","count":2}]})");
  EXPECT_TRUE(store.LoadDocument(document, "renamed.json", true, errors));
  EXPECT_EQ(store.Find<Renamed>("old")->channel, "sfx");
  // With both keys present, the value under the current name is the one kept.
  EXPECT_EQ(store.Find<Renamed>("both")->channel, "music");
  // Written again, it takes the new name.
  EXPECT_EQ(store.Save(*store.Find<Renamed>("old")).Find("channel")->AsString(), "sfx");
}

}  // namespace
}  // namespace engine
