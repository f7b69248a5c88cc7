// A monkey on the real game: random touches (taps, drags, joystick pushes, held
// fingers, the HUD's buttons and random screen points), the desktop keys a player
// has, pauses and restarts. After every step the game has logged no error, its
// cash has moved only through bookings, its goods have grown only by deliveries
// of what was paid for, and the input gate has not stayed closed past what a
// player can undo.
//
// CI runs one seed for a few thousand frames. The long form, best on a build
// configured with -DHEMLINE_SANITIZE=ON:
//   HEMLINE_MONKEY_FRAMES=200000 HEMLINE_MONKEY_SEEDS=20 game_tests --gtest_filter='Monkey*'
// A failure names its seed and step; HEMLINE_MONKEY_FIRST_SEED starts at that seed.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <random>

#include "content/ShopLayout.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "game/customers/OpenShopFixture.h"
#include "game/delivery/Deliverer.h"
#include "game/inventory/Item.h"
#include "game/player/InputManager.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"
#include "game/tutorials/TutorialSteps.h"

namespace game::testing {
namespace {

int EnvInt(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::max(1, std::atoi(value)) : fallback;
}

// Keys of the desktop host that a player has; the developer keys are blocked by the host.
constexpr engine::Key kPlayerKeys[] = {
    engine::Key::W,      engine::Key::A,      engine::Key::S,         engine::Key::D,      engine::Key::Up,
    engine::Key::Down,   engine::Key::Left,   engine::Key::Right,     engine::Key::F,      engine::Key::Q,
    engine::Key::Alpha1, engine::Key::Alpha2, engine::Key::Alpha3,    engine::Key::Alpha4, engine::Key::Alpha0,
    engine::Key::Alpha8, engine::Key::Alpha9, engine::Key::Backspace, engine::Key::Return, engine::Key::Escape,
    engine::Key::Delete, engine::Key::Minus,  engine::Key::Period};

// Words in the names of the buttons that close a panel or go on from it.
constexpr const char* kWayOutWords[] = {"close", "exit", "done", "ok", "back", "continue", "cancel"};

constexpr int kStock = 12;
constexpr int kShortFrames = 3000;
constexpr int kRestartOneIn = 400;  // steps
constexpr float kGateBound = 30;    // seconds a closed gate may last before the monkey looks for a way out
constexpr int kWayOutTries = 12;    // taps the way out may take
constexpr float kCashTolerance = 0.005f;

class MonkeyTest : public OpenShopTest {
 protected:
  StoreDatabase& Store() { return *SceneReferences::Get().storeDatabase; }

  // Units in the world and units paid for and still to come.
  int Goods() {
    std::vector<Item*> items;
    world->FindAll(items, true);
    int pending = 0;
    for (const Order& order : SceneReferences::Get().deliverer->PendingOrders()) pending += order.amount;
    return static_cast<int>(items.size()) + pending;
  }

  // Every booking is added to the expected balance; a payment allows goods to grow.
  void Watch() {
    StoreDatabase& store = Store();
    expectedCash_ = store.cash;
    store.cashUpdate += engine::Callback<float, bool>::Function(&store, [this](float amount, bool) {
      expectedCash_ += amount;
      if (amount < 0) paid_ = true;
    });
    goods_ = Goods();
  }

  // After a step: no error, no money or goods from nowhere, and the gate not stuck.
  void Check(const std::string& where) {
    ASSERT_EQ(engine::log::ErrorCount(), errorsBefore) << where << ": the game logged an error";
    ASSERT_NEAR(Store().cash, expectedCash_, kCashTolerance + std::abs(expectedCash_) * 1e-6f)
        << where << ": cash moved without a booking";
    int goods = Goods();
    if (!paid_) ASSERT_LE(goods, goods_ + TakeGift(goods - goods_)) << where << ": goods appeared that nobody paid for";
    goods_ = goods;
    paid_ = false;
    GateCheck(where);
  }

  // The tutorial's starting box, once in a game.
  int TakeGift(int grown) {
    if (grown != giftLeft_) return 0;
    giftLeft_ = 0;
    return grown;
  }

  void GateCheck(const std::string& where) {
    InputManager* gate = InputManager::instance.TryGet();
    if (!gate || !gate->disableInput) {
      gateSince_ = elapsed_;
      return;
    }
    if (elapsed_ - gateSince_ < kGateBound) return;
    for (int i = 0; i < kWayOutTries && gate->disableInput; ++i) TapWayOut();
    ASSERT_FALSE(gate->disableInput) << where << ": the input gate stays closed and no button opens it";
    gateSince_ = elapsed_;
  }

  // A button that closes what is open, else any button that can be used.
  void TapWayOut() {
    std::vector<engine::Button*> buttons = UsableButtons();
    std::vector<engine::Button*> wayOut;
    for (engine::Button* b : buttons)
      if (IsWayOut(b->GetNode().Name())) wayOut.push_back(b);
    std::vector<engine::Button*>& pool = wayOut.empty() ? buttons : wayOut;
    if (pool.empty()) return Run(30);
    Tap(ScreenPointOf(Pick(pool)->GetNode()));
    Run(30);
  }

  static bool IsWayOut(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::ranges::any_of(kWayOutWords, [&](const char* word) { return name.find(word) != std::string::npos; });
  }

  std::vector<engine::Button*> UsableButtons() const {
    std::vector<engine::Button*> all;
    world->FindAll(all);
    std::erase_if(all, [](engine::Button* b) {
      if (!b->IsInteractable()) return true;
      engine::Vec2 at = ScreenPointOf(b->GetNode());
      return at.x < 0 || at.y < 0 || at.x >= kScreen.x || at.y >= kScreen.y;
    });
    return all;
  }

  template <class T>
  T& Pick(std::vector<T>& list) {
    return list[std::uniform_int_distribution<size_t>(0, list.size() - 1)(rng_)];
  }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  engine::Vec2 AnyPoint() {
    std::uniform_real_distribution<float> unit(0, 1);
    return {unit(rng_) * kScreen.x, unit(rng_) * kScreen.y};
  }
  void Run(int frames) {
    Frames(frames);
    elapsed_ += static_cast<float>(frames) * kFrame;
    framesRun_ += frames;
  }

  void TapPoint(engine::Vec2 at, int hold) {
    input().PointerDown(0, at);
    Run(hold);
    input().PointerUp(0, at);
    Run(1);
  }
  void Drag(engine::Vec2 from, engine::Vec2 to, int frames, int finger = 0) {
    input().PointerDown(finger, from);
    Run(1);
    for (int i = 1; i <= frames; ++i) {
      input().PointerMove(finger, glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
      Run(1);
    }
    input().PointerUp(finger, to);
    Run(1);
  }
  void PushJoystick() {
    InputManager* gate = InputManager::instance.TryGet();
    engine::Joystick* stick = gate ? gate->joystickMove.TryGet() : nullptr;
    if (!stick || !stick->GetNode().ActiveInHierarchy()) return TapPoint(AnyPoint(), 2);
    engine::Vec2 at = ScreenPointOf(stick->GetNode());
    float angle = static_cast<float>(Between(0, 359)) * engine::kDeg2Rad;
    Drag(at, at + engine::Vec2(std::cos(angle), std::sin(angle)) * static_cast<float>(Between(20, 250)),
         Between(5, 90));
  }
  // One finger stays down while another taps or drags.
  void HeldFinger() {
    engine::Vec2 held = AnyPoint();
    input().PointerDown(1, held);
    Run(Between(1, 10));
    Drag(AnyPoint(), AnyPoint(), Between(1, 20));
    input().PointerUp(1, held);
    Run(1);
  }
  void PressKey() {
    engine::Key key = kPlayerKeys[Between(0, std::size(kPlayerKeys) - 1)];
    input().KeyDown(key);
    Run(Between(1, 40));
    input().KeyUp(key);
    Run(1);
  }
  void TapButton() {
    std::vector<engine::Button*> buttons = UsableButtons();
    if (buttons.empty()) return Run(1);
    TapPoint(ScreenPointOf(Pick(buttons)->GetNode()), Between(1, 8));
  }
  void PauseAndResume() {
    bool focus = Between(0, 1) == 1;
    if (focus) world->SendFocus(false);
    world->SendPause(true);
    Run(Between(0, 3));
    world->SendPause(false);
    if (focus) world->SendFocus(true);
    Run(1);
  }
  void RestartGame() {
    int goods = Goods();
    float cash = Store().cash;
    Restart();
    Run(30);
    Watch();
    ASSERT_NEAR(Store().cash, cash, kCashTolerance) << "a restart changed the cash";
    ASSERT_LE(goods_, goods + TakeGift(goods_ - goods)) << "a restart made goods";
  }

  // One random action.
  void Step() {
    int roll = Between(0, 99);
    if (roll < 25)
      TapButton();
    else if (roll < 45)
      TapPoint(AnyPoint(), Between(1, 30));
    else if (roll < 57)
      Drag(AnyPoint(), AnyPoint(), Between(2, 40));
    else if (roll < 72)
      PushJoystick();
    else if (roll < 78)
      HeldFinger();
    else if (roll < 90)
      PressKey();
    else if (roll < 93)
      PauseAndResume();
    else
      Run(Between(10, 240));
  }

  // A shelf of tees at the starting spot and the shop open, so customers come to buy and pay.
  void Play(uint32_t seed, int frames) {
    rng_.seed(seed);
    engine::Random::Shared().Seed(seed);
    StockedShelf("OakWallShelf", content::shop::kStartingShelf.position, content::shop::kStartingShelf.rotation.y,
                 "CloudcottonTee", kStock);
    OpenShop();
    Watch();
    for (int step = 0; framesRun_ < frames; ++step) {
      std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(step);
      if (Between(1, kRestartOneIn) == 1)
        RestartGame();
      else
        Step();
      Check(where);
      if (HasFatalFailure()) return;
    }
  }

  std::mt19937 rng_;
  float expectedCash_ = 0;
  bool paid_ = false;
  int goods_ = 0;
  int giftLeft_ = PickUpItemBoxTutorial::kStartingPackage;
  float elapsed_ = 0, gateSince_ = 0;
  int framesRun_ = 0;
};

TEST_F(MonkeyTest, RandomPlayLeavesNoErrorNoFreeGoodsAndNoDeadEnd) {
  int frames = EnvInt("HEMLINE_MONKEY_FRAMES", kShortFrames);
  int seeds = EnvInt("HEMLINE_MONKEY_SEEDS", 1);
  int first = EnvInt("HEMLINE_MONKEY_FIRST_SEED", 1);
  for (int seed = first; seed < first + seeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    if (seed != first) {
      world.reset();
      engine::prefs::SetBackend(engine::prefs::MakeMemoryBackend());
      Boot();
    }
    framesRun_ = 0;
    giftLeft_ = PickUpItemBoxTutorial::kStartingPackage;
    Play(static_cast<uint32_t>(seed), frames);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace game::testing
