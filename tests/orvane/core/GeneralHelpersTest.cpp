#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "orvane/core/GeneralHelpers.h"
#include "orvane/core/TempDevice.h"

namespace Orvane {
namespace {

enum class Loop : uint8_t { None = 0, Update = 1, Fixed = 2, Late = 4 };
enum class Wide : int64_t { High = int64_t{1} << 40, Low = 1 };

TEST(GeneralHelpers, FlagsShareABit) {
  EXPECT_TRUE(C::HasFlagUnsafe(static_cast<Loop>(1 | 4), static_cast<Loop>(1 | 2)));
  EXPECT_FALSE(C::HasFlagUnsafe(Loop::None, Loop::Update));
  EXPECT_FALSE(C::HasFlagUnsafe(Loop::Fixed, Loop::Late));
  EXPECT_TRUE(C::HasFlagUnsafe(Wide::High, static_cast<Wide>((int64_t{1} << 40) | 1)));
}

TEST(GeneralHelpers, LayerMasksAnswerEveryLayerIncludingTheSignBit) {
  for (int layer = 0; layer < 32; ++layer) EXPECT_TRUE(C::Contains(-1, layer)) << layer;
  EXPECT_TRUE(C::Contains(1 << 1, 33)) << "layer 33 tests bit 1";
  EXPECT_TRUE(C::Contains(static_cast<int32_t>(0x80000000u), -1)) << "layer -1 tests bit 31";
  EXPECT_FALSE(C::Contains(0x7FFFFFFF, 31));
  EXPECT_FALSE(C::Contains(0, 3));
}

TEST(GeneralHelpers, CallActionCleanCallsOnceAndKeepsAFailingCallback) {
  int calls = 0;
  std::function<void()> action = [&] { ++calls; };
  C::CallActionClean(action);
  C::CallActionClean(action);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(action);
  std::function<void()> failing = [] { throw std::runtime_error("no"); };
  EXPECT_THROW(C::CallActionClean(failing), std::runtime_error);
  EXPECT_TRUE(failing);
}

TEST(GeneralHelpers, ClipboardAndStoreGoThroughTheDevice) {
  testing::TempDeviceScope scope;
  C::CopyToClipboard("code 42");
  EXPECT_EQ(scope.Device().clipboard, "code 42");
  C::GotoStore();
  EXPECT_EQ(scope.Device().openedUrl, "market://details?id=com.hemline.test");
}

TEST(GeneralHelpers, SwapPrefsExchangesAndCreatesBothKeys) {
  engine::prefs::SetBackend(engine::prefs::MakeMemoryBackend());
  engine::prefs::SetInt("b", 7);
  C::SwapPrefs<int>("a", "b");
  EXPECT_EQ(engine::prefs::GetInt("a", -1), 7);
  EXPECT_EQ(engine::prefs::GetInt("b", -1), 0);
  engine::prefs::SetString("s", "x");
  C::SwapPrefs<std::string>("s", "t");
  EXPECT_EQ(engine::prefs::GetString("t"), "x");
  EXPECT_TRUE(engine::prefs::HasKey("s"));
  engine::prefs::SetFloat("f", 1.5f);
  C::SwapPrefs<float>("g", "f");
  EXPECT_EQ(engine::prefs::GetFloat("g"), 1.5f);
}

}  // namespace
}  // namespace Orvane
