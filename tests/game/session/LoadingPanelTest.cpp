// The loading screen of a first start stays until the consent question is
// answered, so the question never shows over the bare shop.

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "game/GameFixture.h"
#include "game/player/InputManager.h"
#include "game/session/LoadingPanel.h"
#include "game/store/SceneReferences.h"

namespace game {
namespace {

// A dialog that keeps its question until the test answers it, as a player who has not tapped yet.
class HeldChoiceDialog final : public services::local::ChoiceDialog {
 public:
  void Ask(services::local::Question, std::function<void(int answer)> answered) override {
    answer_ = std::move(answered);
  }
  bool Asking() const { return static_cast<bool>(answer_); }
  void Answer(int answer) { std::exchange(answer_, nullptr)(answer); }

 private:
  std::function<void(int)> answer_;
};

class LoadingPanelTest : public testing::GameTest {
 protected:
  void SetUp() override {
    fullStartUp = true;
    GameTest::SetUp();
  }
  void BeforeStart() override {
    services::Install<services::ConsentPort>(std::make_unique<services::local::LocalConsent>(dialog));
  }
  std::shared_ptr<HeldChoiceDialog> dialog = std::make_shared<HeldChoiceDialog>();
};

TEST_F(LoadingPanelTest, StaysOverTheShopUntilTheConsentQuestionIsAnswered) {
  LoadingPanel& loading = *SceneReferences::Get().loadingPanel;
  const std::string line = loading.version->GetText();
  const bool build = line.ends_with("(Debug)") || line.ends_with("(Release)");
  EXPECT_TRUE(line.starts_with("Version: ") && build && line.find(" (") == std::string::npos) << line;
  Seconds(loading.loadTime + 2);
  ASSERT_TRUE(dialog->Asking());
  EXPECT_FALSE(loading.loaded);
  EXPECT_TRUE(loading.GetNode().ActiveSelf());
  EXPECT_TRUE(InputManager::instance->disableInput);

  dialog->Answer(services::local::LocalConsent::kRefuse);
  Frames(3);
  EXPECT_TRUE(loading.loaded);
  EXPECT_FALSE(loading.GetNode().ActiveSelf());
  EXPECT_FALSE(InputManager::instance->disableInput);
}

}  // namespace
}  // namespace game
