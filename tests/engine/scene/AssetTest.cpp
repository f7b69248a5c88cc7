#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "engine/scene/Asset.h"

namespace engine {
namespace {

enum class Kind { Plain, Fancy };

// An asset with a field of its own named type, as a catalogue item has.
class KindedAsset : public Asset {
 public:
  Kind type = Kind::Plain;
  int size = 0;
  ENGINE_CLASS(KindedAsset, Asset, (type, size), (), ())
};

TEST(AssetStore, AnAssetWithATypeFieldNamesItsAssetTypeUnderAssetType) {
  types::Register<KindedAsset>();
  AssetStore store;
  std::vector<std::string> errors;
  Json document = Json::Parse(R"({"assets": [{"assetType": "KindedAsset", "name": "Tee", "type": 1, "size": 12}]})");
  ASSERT_TRUE(store.LoadDocument(document, "kinds.json", true, errors)) << errors.front();
  auto* tee = store.Find<KindedAsset>("Tee");
  ASSERT_NE(tee, nullptr);
  EXPECT_EQ(tee->type, Kind::Fancy);
  EXPECT_EQ(tee->size, 12);

  Json saved = store.Save(*tee);
  EXPECT_EQ(saved.Find("assetType")->AsString(), "KindedAsset");
  EXPECT_EQ(saved.Find("type")->AsNumber(), 1);
  AssetStore again;
  Json resaved = Json::MakeObject();
  resaved.Set("assets", Json::MakeArray());
  resaved["assets"].Push(saved);
  ASSERT_TRUE(again.LoadDocument(resaved, "resaved.json", true, errors)) << errors.front();
  EXPECT_EQ(again.Find<KindedAsset>("Tee")->size, 12);

  // Named the usual way, the asset type's name lands in the type field and is refused there.
  Json clash = Json::Parse(R"({"assets": [{"type": "KindedAsset", "name": "Cap", "size": 1}]})");
  EXPECT_FALSE(again.LoadDocument(clash, "clash.json", false, errors));
  EXPECT_NE(errors.back().find("clash.json"), std::string::npos);
  EXPECT_NE(errors.back().find("type"), std::string::npos);
}

}  // namespace
}  // namespace engine
