/*
 * Checks three ways of loading an asset by key: from registered resources, from a preloaded list
 * and from a counted addressable store. Each load gives a handle that carries its id, status,
 * result and error, so a missing asset shows up in the handle and not as a throw from the load
 * call. Synchronous loads are finished on return, while the asynchronous resource and addressable
 * loads need a world frame before their result is read.
 */
#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "orvane/screens/loader/AssetLoaderObjects.h"

namespace Orvane::AssetLoader {
namespace {

// Rethrows the stored exception to get at its message. The pointer must not be null, and an
// exception not derived from std::exception passes through to the caller.
std::string ErrorText(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  }
}

class AssetLoaderTest : public ::testing::Test {
 protected:
  // The resource registry and the asset store outlive a test, so both are emptied here. This body
  // runs before the world member is destroyed, so registered functions that refer to its templates
  // are gone first.
  ~AssetLoaderTest() override {
    engine::resources::Clear();
    engine::assets::Store().Clear();
  }
  engine::Node& Template(const std::string& name) { return world.CreateTemplate(name); }
  void Frame() { world.RunFrame(1 / 60.0f); }

  engine::World world;
};

TEST_F(AssetLoaderTest, AMissingResourceIsReportedInItsHandle) {
  ResourcesAssetLoader loader;
  auto handle = loader.Load<engine::Node>("Shop");
  EXPECT_EQ(handle->ControlId(), 0);
  EXPECT_TRUE(handle->IsDone());
  EXPECT_EQ(handle->Status(), AssetLoadStatus::Failed);
  EXPECT_EQ(handle->PercentComplete(), 1);
  EXPECT_EQ(handle->Result(), nullptr);
  // A hex escape ends at the first character that is not a hex digit. K and w end these; a word
  // starting with a to f there would be swallowed by the escape.
  EXPECT_EQ(ErrorText(handle->OperationException()), "Requested asset\xEF\xBC\x88Key: Shop\xEF\xBC\x89was not found.");
  // A failed load still completes its task, with an empty result. The ASSERT stops the test before
  // the result of an unfinished task is read.
  ASSERT_TRUE(handle->Task().IsCompleted());
  EXPECT_FALSE(handle->Task().Result());
}

TEST_F(AssetLoaderTest, ResourcesLoadAtOnceOrOnALaterPassAndCountTheirLoads) {
  engine::Node& shop = Template("Shop");
  engine::resources::RegisterTemplate("Shop", [&] { return &shop; });
  ResourcesAssetLoader loader;
  auto now = loader.Load<engine::Node>("Shop");
  EXPECT_EQ(now->Status(), AssetLoadStatus::Success);
  EXPECT_EQ(now->Result(), &shop);

  auto later = loader.LoadAsync<engine::Node>("Shop");
  // The synchronous load above took id 0 from the same loader, so this one gets 1.
  EXPECT_EQ(later->ControlId(), 1);
  EXPECT_FALSE(later->IsDone());
  EXPECT_EQ(later->PercentComplete(), 0);
  Frame();
  EXPECT_EQ(later->Status(), AssetLoadStatus::Success);
  EXPECT_EQ(later->PercentComplete(), 1);
  EXPECT_EQ(later->Task().Result(), engine::Ref<engine::Node>(shop));

  auto& asset = engine::assets::Store().Create<ResourcesAssetLoaderObject>("loader");
  EXPECT_EQ(asset.Load<engine::Node>("Shop")->ControlId(), 0) << "each loader counts from 0";
}

TEST_F(AssetLoaderTest, APreloadedListKeepsTheFirstPairOfAKeyAndSkipsEmptyKeys) {
  engine::Node &x = Template("x"), &y = Template("y"), &z = Template("z");
  auto& object = engine::assets::Store().Create<PreloadedAssetLoaderObject>("preloaded");
  // Of the five pairs two survive: "A" with x and "y" with y. The blank input key is skipped, the
  // second "A" loses to the first, the pair without an object is dropped, and the last takes its
  // key from the name of its object.
  object.preloadedObjects = {{KeySourceType::InputField, "A", &x},
                             {KeySourceType::InputField, "", &y},
                             {KeySourceType::InputField, "A", &z},
                             {KeySourceType::AssetName, "ignored", nullptr},
                             {KeySourceType::AssetName, "", &y}};
  object.Enable();
  // Held by reference, so the check after Disable sees this same table emptied.
  const auto& table = object.Loader().PreloadedObjects();
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table.at("A"), engine::Ref<engine::Object>(x));
  EXPECT_EQ(table.at("y"), engine::Ref<engine::Object>(y));

  EXPECT_EQ(object.LoadAsync<engine::Node>("A")->Result(), &x) << "both forms load at once";
  EXPECT_EQ(object.Load<engine::Transform>("A")->Status(), AssetLoadStatus::Failed) << "an object of another kind";
  // Adding y again by hand throws, whereas the repeated "A" in the list was passed over silently.
  EXPECT_THROW(object.Loader().AddObject(y), engine::InvalidOperationError);
  object.Disable();
  EXPECT_TRUE(table.empty());
}

TEST_F(AssetLoaderTest, TheLastReleaseOfAnAddressableTemplateFreesItAndASecondReleaseFails) {
  AddressableStore store;
  engine::Ref<engine::Node> made;
  // The factory keeps a reference to the node it makes, which turns false once that node is
  // destroyed.
  store.Register("Shop", [&] { return (made = &Template("Shop")).Get(); });
  AddressableAssetLoader loader(store);
  auto first = loader.Load<engine::Node>("Shop");
  auto second = loader.LoadAsync<engine::Node>("Shop");
  EXPECT_EQ(first->Result(), made.Get());
  EXPECT_FALSE(second->IsDone());
  Frame();
  EXPECT_EQ(second->Result(), made.Get());
  // Two loads of one key share one node but count as two holds.
  EXPECT_EQ(store.HoldCount("Shop"), 2);

  loader.Release(*first);
  // The frame lets any postponed destruction happen, so a node freed too early would be noticed by
  // the next check.
  Frame();
  EXPECT_TRUE(made) << "the second load still holds it";
  loader.Release(*second);
  Frame();
  EXPECT_FALSE(made);
  try {
    loader.Release(*second);
    FAIL() << "a second release";
  } catch (const engine::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "There is no asset that has been requested for release (ControlId: 1).");
  }

  auto unknown = loader.Load<engine::Node>("Till");
  EXPECT_EQ(unknown->Status(), AssetLoadStatus::Failed);
  EXPECT_EQ(ErrorText(unknown->OperationException()), "No addressable asset is registered under the key 'Till'.");
}

}  // namespace
}  // namespace Orvane::AssetLoader
