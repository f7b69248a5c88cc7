// A monkey on the real game: random touches (taps, drags, joystick pushes, held
// fingers, the HUD's buttons and random screen points), the desktop keys a player
// has, pauses and restarts. A pure random walk rarely reaches the counter or the
// computer, so some steps walk the player (by joystick and look drags) to the
// counter, the computer, a shelf, a box or the delivery pallet, tap what the
// crosshair is on and then tap about inside what opened, favouring the buttons it
// has pressed least. After every step the game has logged no error, its cash has
// moved only through bookings, its goods have grown only by deliveries of what was
// paid for and by gifts, and no closed input gate has outlasted what a way-out tap
// can undo.
//
// CI runs one seed for a few thousand frames. The long form, best on a build
// configured with -DHEMLINE_SANITIZE=ON, shares HEMLINE_MONKEY_FRAMES out evenly
// over the seeds (here 10,000 frames for each of 20 seeds):
//   HEMLINE_MONKEY_FRAMES=200000 HEMLINE_MONKEY_SEEDS=20 ctest --test-dir build/asan -R Monkey -V --timeout 0
// A failure names its seed and step; HEMLINE_MONKEY_FIRST_SEED starts at that seed.
// Each seed ends with a line naming the screens and panels it reached.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string_view>
#include <unordered_set>

#include "content/ShopLayout.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "game/TouchPlayer.h"
#include "game/checkout/CreditCardBoard.h"
#include "game/checkout/MoneyReceiveMethod.h"
#include "game/computer/PC.h"
#include "game/computer/PCScreenManager.h"
#include "game/computer/StorePanel.h"
#include "game/computer/TabPanel.h"
#include "game/customers/OpenShopFixture.h"
#include "game/day/DaySumaryPanel.h"
#include "game/delivery/Deliverer.h"
#include "game/finishes/CustomizeStore.h"
#include "game/gifts/OnlineGift.h"
#include "game/gifts/OnlineGiftMileStone.h"
#include "game/gifts/RewardedItemBoxSpawner.h"
#include "game/hud/InteractionButton.h"
#include "game/hud/NumpadKeyboard.h"
#include "game/inventory/ItemArea.h"
#include "game/inventory/ItemBox.h"
#include "game/pricing/SetPrice.h"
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

// The toasts that the game also logs as errors: a rewarded ad asked for when none is loaded
// (the tests start with ads turned down) or with no connection. A player may ask for one at
// any time, so these are expected; any other error fails.
constexpr std::string_view kToastsLoggedAsErrors[] = {"Failed to load Reward Ad!", "No internet connection!"};

// Words in the names or labels of the buttons that close a panel or go on from it.
constexpr const char* kWayOutWords[] = {"close", "exit", "done", "ok", "back", "continue", "cancel", "leave"};

constexpr int kStock = 12;
constexpr float kStartingFunds = 5000;  // enough to buy licences, sections and finishes on the computer
constexpr int kShortFrames = 3000;
constexpr int kRestartOneIn = 400;  // steps
constexpr int kVisitOneIn = 6;      // steps
constexpr int kExploreTaps = 40;    // the most touches a visit makes in what it opened
constexpr float kGateBound = 30;    // seconds a closed gate may last before the monkey looks for a way out
constexpr int kWayOutTries = 12;    // taps the way out may take
constexpr float kCashTolerance = 0.005f;
constexpr int kWalkSteps = 40;        // joystick pushes a walk may take to reach its goal
constexpr float kWalkPush = 0.25f;    // seconds of each push
constexpr float kCornerReach = 0.5f;  // metres from a path corner that count as there
constexpr int kAimFrames = 150;       // frames of dragging a turn may take
// Where a look drag may start, from the screen's centre: the right half first, clear of the joystick.
constexpr engine::Vec2 kLookStarts[] = {{300, 0}, {500, 250}, {500, -250}, {150, 350}, {-150, 350}, {0, -300}};
constexpr float kAimedClosely = 0.02f;  // radians off the target at which the crosshair is on it
constexpr float kBlocked = 0.05f;       // metres a push moves less than when something is in the way

// The places a visit walks to.
enum class Goal { Counter, Computer, Shelf, Box, Delivery, kCount };

class MonkeyTest : public TouchPlayer<OpenShopTest> {
 protected:
  void SetUp() override {
    sink_ = engine::log::AddSink([this](engine::LogLevel level, std::string_view line) {
      bool toast = std::ranges::any_of(kToastsLoggedAsErrors, [&](std::string_view t) { return line == t; });
      if (level == engine::LogLevel::Error && toast) {
        ++errorsBefore;
        ++toasts_;
      }
    });
    OpenShopTest::SetUp();
  }
  void TearDown() override {
    OpenShopTest::TearDown();
    engine::log::RemoveSink(sink_);
  }

  StoreDatabase& Store() { return *SceneReferences::Get().storeDatabase; }
  PC& Computer() { return *SceneReferences::Get().pC; }
  long FrameCount() const { return world->GetTime().frameCount; }
  float Elapsed() const { return static_cast<float>(framesRun_) * kFrame; }

  // Goods in the world (product units, and pieces of furniture and decor) and those paid for
  // and still to come, where a product's package brings its units and a piece comes alone.
  int Goods() {
    std::vector<Item*> items;
    world->FindAll(items, true);
    std::vector<Pickable*> pieces;
    world->FindAll(pieces, true);
    int goods = static_cast<int>(items.size());
    goods += static_cast<int>(std::ranges::count_if(pieces, [](Pickable* p) { return !dynamic_cast<ItemBox*>(p); }));
    for (const Order& order : SceneReferences::Get().deliverer->PendingOrders()) {
      const ItemSO& what = order.GetItemData();
      goods += order.amount * (what.type == ItemType::Product ? what.packageSize : 1);
    }
    return goods;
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
    giftBoxes_.clear();
    WatchOnlineGifts();
  }

  // After a step: no error, no money or goods from nowhere, and the gate not stuck.
  void Check(const std::string& where) {
    ASSERT_EQ(engine::log::ErrorCount(), errorsBefore) << where << ": the game logged an error";
    ASSERT_NEAR(Store().cash, expectedCash_, kCashTolerance + std::abs(expectedCash_) * 1e-6f)
        << where << ": cash moved without a booking";
    CountGiftBoxes();
    int goods = Goods();
    if (!paid_) ASSERT_LE(goods, goods_ + TakeGift(goods - goods_)) << where << ": goods appeared that nobody paid for";
    if (goods > goods_ && paid_) reached_.insert("paid delivery");
    goods_ = goods;
    paid_ = false;
    Record();
    GateCheck(where);
  }

  // Goods may grow by what was given: the tutorial's starting box, the timed gift box and the
  // online gift's boxes (counted as if its reward had doubled them).
  int TakeGift(int grown) {
    int taken = std::clamp(grown, 0, giftLeft_);
    giftLeft_ -= taken;
    return taken;
  }
  void CountGiftBoxes() {
    std::vector<RewardedItemBoxAddOn*> gifts;
    world->FindAll(gifts);
    for (RewardedItemBoxAddOn* gift : gifts) {
      if (!giftBoxes_.insert(engine::Ref<RewardedItemBoxAddOn>(gift)).second) continue;
      if (auto* box = gift->GetNode().GetComponent<ItemBox>()) giftLeft_ += static_cast<int>(box->itemList.size());
      reached_.insert("gift box");
    }
  }
  void WatchOnlineGifts() {
    for (const engine::Ref<OnlineGiftMileStone>& milestone : SceneReferences::Get().onlineGift->giftMilestones)
      milestone->onClaim += engine::Callback<>::Function(&Store(), [this, gift = milestone] {
        for (const engine::Ref<ItemSO>& product : gift->items) giftLeft_ += 2 * product->packageSize;
        reached_.insert("online gift");
      });
  }

  void GateCheck(const std::string& where) {
    InputManager* gate = InputManager::instance.TryGet();
    if (!gate || !gate->disableInput) {
      gateSince_ = Elapsed();
      return;
    }
    if (Elapsed() - gateSince_ < kGateBound) return;
    for (int i = 0; i < kWayOutTries && gate->disableInput; ++i) TapWayOut();
    ASSERT_FALSE(gate->disableInput) << where << ": the input gate stays closed and no button opens it; " << Screen();
    gateSince_ = Elapsed();
  }

  // A checkout under way hides the counter's Leave button until it is paid, so the way out is
  // to finish it as a player does: scan what is laid out, take the payment, give the change
  // still due or type the total, and confirm.
  bool FinishCheckout() {
    if (!counter().cashierCam->ActiveSelf() || counter().leave) return false;
    ScanEverything();
    std::vector<MoneyReceiveMethod*> payments;
    world->FindAll(payments);
    if (!payments.empty()) TakePayment(payments.front()->GetNode());
    CashierTable& desk = counter();
    if (Drawer().ActiveInHierarchy()) {
      GiveChange(std::max(0.0f, desk.receivedMoney - desk.totalPrice - desk.giveMoney));
      TapNode(*Drawer().FindChild("drawerDone"));
    } else if (Keypad().ActiveInHierarchy()) {
      auto& board = *Keypad().GetComponent<CreditCardBoard>();
      for (size_t i = board.valueString.size(); i > 0; --i) TapNode(Child(Keypad(), "keys", "delete"));
      for (char c : engine::format::Money(desk.totalPrice)) TapNode(Child(Keypad(), "keys", std::string(1, c)));
      TapNode(*Keypad().FindChild("ok"));
    }
    Run(30);
    return true;
  }

  // A button that closes what is open, else any button that can be used.
  void TapWayOut() {
    std::vector<engine::Button*> buttons = UsableButtons();
    std::vector<engine::Button*> wayOut;
    const engine::Node& tab = hud().cashierTab->GetNode();
    for (engine::Button* b : buttons)
      if (IsWayOut(Key(*b)) && !IsUnder(&b->GetNode(), tab)) wayOut.push_back(b);
    if (wayOut.empty() && FinishCheckout()) return;
    std::vector<engine::Button*>& pool = wayOut.empty() ? buttons : wayOut;
    if (pool.empty()) return Run(30);
    Tap(ScreenPointOf(Pick(pool)->GetNode()));
    Run(30);
  }

  static bool IsUnder(const engine::Node* node, const engine::Node& root) {
    while (node && node != &root)
      node = node->GetTransform().Parent() ? &node->GetTransform().Parent()->GetNode() : nullptr;
    return node != nullptr;
  }

  static bool IsWayOut(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::ranges::any_of(kWayOutWords, [&](const char* word) { return name.find(word) != std::string::npos; });
  }

  // A button as the player tells it apart: its name and the label it shows.
  static std::string Key(const engine::Button& button) {
    const engine::Text* label = button.GetNode().GetComponentInChildren<engine::Text>();
    return button.GetNode().Name() + ":" + (label ? label->GetText() : std::string());
  }

  // The buttons a tap on their centre would reach: on screen, usable and not covered.
  std::vector<engine::Button*> UsableButtons() const {
    std::vector<engine::Button*> all;
    world->FindAll(all);
    engine::EventSystem* events = engine::EventSystem::Find();
    std::erase_if(all, [events](engine::Button* b) {
      if (!b->IsInteractable()) return true;
      engine::Vec2 at = ScreenPointOf(b->GetNode());
      if (at.x < 0 || at.y < 0 || at.x >= kScreen.x || at.y >= kScreen.y) return true;
      return !events || !IsUnder(events->Raycast(at), b->GetNode());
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
  void Run(int frames) { Frames(frames); }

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
  // Any usable button, the less pressed the likelier.
  void TapButton() {
    std::vector<engine::Button*> buttons = UsableButtons();
    if (buttons.empty()) return Run(1);
    std::vector<double> weights;
    weights.reserve(buttons.size());
    for (engine::Button* b : buttons) weights.push_back(1.0 / (1 + pressed_[Key(*b)]));
    engine::Button& chosen = *buttons[std::discrete_distribution<size_t>(weights.begin(), weights.end())(rng_)];
    ++pressed_[Key(chosen)];
    TapPoint(ScreenPointOf(chosen.GetNode()), Between(1, 8));
  }
  // What the counter lays out and holds out: the items to scan and the cash or card.
  void TapCounterThing() {
    std::vector<engine::Vec3> things;
    for (const engine::Ref<Item>& item : counter().readiedItem)
      if (Item* i = item.TryGet()) things.push_back(i->GetTransform().Position());
    std::vector<MoneyReceiveMethod*> payments;
    world->FindAll(payments);
    for (MoneyReceiveMethod* payment : payments) things.push_back(payment->GetTransform().Position());
    if (things.empty()) return TapButton();
    TapPoint(OnScreen(Pick(things)), Between(1, 4));
    Run(Between(10, 40));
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

  // ---- Visits ----------------------------------------------------------------

  engine::Vec3 Feet() const { return walker().GetTransform().Position(); }
  static float Across(engine::Vec3 a, engine::Vec3 b) { return glm::length(engine::Vec2(a.x - b.x, a.z - b.z)); }

  // A point of the look panel that no panel covers, if the screen shows one.
  std::optional<engine::Vec2> LookPoint() const {
    InputManager* gate = InputManager::instance.TryGet();
    engine::EventSystem* events = engine::EventSystem::Find();
    if (!gate || gate->disableInput || !events) return std::nullopt;
    for (engine::Vec2 offset : kLookStarts) {
      engine::Node* hit = events->Raycast(Centre() + offset);
      if (!hit || hit == gate->lookPanel.TryGet()) return Centre() + offset;
    }
    return std::nullopt;
  }

  // Drags across the look panel until the crosshair is on `target`; false when the view does not
  // follow within the bound (a panel that holds the view, or a target out of the look's reach).
  bool Aim(engine::Vec3 target) {
    auto error = [&] {
      engine::Vec3 local = glm::inverse(eyes().Rotation()) * (target - eyes().Position());
      return engine::Vec2(std::atan2(local.x, local.z), std::atan2(local.y, std::hypot(local.x, local.z)));
    };
    if (glm::length(error()) < kAimedClosely) return true;
    std::optional<engine::Vec2> start = LookPoint();
    for (int i = 0; i < kWayOutTries && !start; ++i) {
      TapWayOut();
      start = LookPoint();
    }
    if (!start) return false;
    engine::Vec2 at = *start;
    input().PointerDown(kLookFinger, at);
    Run(1);
    for (int i = 0; i < kAimFrames && glm::length(error()) >= kAimedClosely; ++i) {
      engine::Vec2 e = error();
      at += engine::Vec2(std::clamp(e.x * 60, -6.0f, 6.0f), std::clamp(e.y * 60, -6.0f, 6.0f));
      input().PointerMove(kLookFinger, at);
      Run(1);
    }
    input().PointerUp(kLookFinger, at);
    Run(10);
    return glm::length(error()) < kAimedClosely;
  }

  // Walks along the customers' walking mesh towards `target` with the joystick and the look panel.
  void WalkTo(engine::Vec3 target, float metres) {
    engine::NavPath path;
    std::vector<engine::Vec3> corners{target};
    if (engine::navigation::Get().CalculatePath(Feet(), target, path) && !path.corners.empty()) corners = path.corners;
    size_t next = 0;
    for (int i = 0; i < kWalkSteps && Across(Feet(), target) > metres; ++i) {
      while (next + 1 < corners.size() && Across(Feet(), corners[next]) < kCornerReach) ++next;
      // The stick walks relative to the view, so the push points at the corner as the view sees it.
      engine::Vec3 ahead = glm::inverse(eyes().Rotation()) * (corners[next] - Feet());
      engine::Vec2 push(ahead.x, ahead.z);
      if (glm::length(push) < 0.01f) break;
      push = glm::normalize(push);
      engine::Vec3 before = Feet();
      Walk(push, kWalkPush);
      if (Across(before, Feet()) < kBlocked)
        Walk(Between(0, 1) ? engine::Vec2(push.y, -push.x) : engine::Vec2(-push.y, push.x), kWalkPush);
    }
  }

  // A random piece of furniture or box lying free, or none.
  template <class T>
  T* AnyFree() {
    std::vector<T*> all;
    world->FindAll(all);
    std::erase_if(all, [](T* t) { return t->picker.TryGet() != nullptr; });
    return all.empty() ? nullptr : Pick(all);
  }

  // Walks to a place, points at it and taps, then taps about in what opened.
  void Visit() {
    InputManager* gate = InputManager::instance.TryGet();
    if (!gate || !gate->disableInput) GoTo(static_cast<Goal>(Between(0, static_cast<int>(Goal::kCount) - 1)));
    for (int i = Between(kExploreTaps / 4, kExploreTaps); i > 0 && !HasFatalFailure(); --i) {
      int roll = Between(0, 99);
      if (roll < 60)
        TapButton();
      else if (roll < 75)
        TapCounterThing();
      else if (roll < 85)
        PressKey();
      else if (roll < 92)
        TapPoint(Centre(), Between(1, 6));
      else
        TapPoint(AnyPoint(), Between(1, 6));
      Run(Between(1, 30));
      Record();
    }
  }

  void GoTo(Goal goal) {
    engine::Vec3 stand{0}, aim{0};
    switch (goal) {
      case Goal::Counter:
        stand = {-7.0f, 0, -1.2f};
        aim = counter().GetTransform().Position() + engine::Vec3(0, 0.8f, 0);
        break;
      case Goal::Computer:
        stand = content::shop::kComputerPlayer.position;
        aim = Computer().canvasPC->GetTransform().Position();
        break;
      case Goal::Shelf:
      case Goal::Box: {
        Pickable* target = goal == Goal::Shelf ? static_cast<Pickable*>(AnyFree<Container>()) : AnyFree<ItemBox>();
        if (!target) return;
        engine::Transform& at = target->GetTransform();
        // In front of a shelf; beside a box, on the side the player comes from.
        engine::Vec3 away = goal == Goal::Shelf ? at.Forward() : Feet() - at.Position();
        away.y = 0;
        float length = glm::length(away);
        stand = at.Position() + (length > 0.01f ? away / length : engine::Vec3(1, 0, 0)) * 1.2f;
        aim = at.Position() + engine::Vec3(0, goal == Goal::Shelf ? 1.0f : 0.1f, 0);
        // One of a shelf's areas, where the crosshair offers stocking and the price editor.
        if (auto* shelf = dynamic_cast<Container*>(target); shelf && !shelf->itemAreas.empty())
          if (ItemArea* area = Pick(shelf->itemAreas).TryGet()) aim = area->GetTransform().Position();
        break;
      }
      case Goal::Delivery:
        stand = content::shop::kDelivery.position + engine::Vec3(-1.2f, 0, 0);
        aim = content::shop::kDelivery.position;
        break;
      case Goal::kCount:
        return;
    }
    stand.y = Feet().y;
    long before = FrameCount();
    WalkTo(stand, 0.4f);
    Aim(aim);
    TapPoint(Centre(), Between(4, 8));
    Run(60);
    Record();
    visitFrames_ += FrameCount() - before;
  }

  // ---- What it reached -------------------------------------------------------

  // The screens and panels showing now, and what the player holds.
  std::set<std::string> Showing() {
    std::set<std::string> on;
    SceneReferences& refs = SceneReferences::Get();
    if (counter().cashierCam->ActiveSelf()) on.insert("counter");
    if (Drawer().ActiveInHierarchy()) on.insert("cash drawer");
    if (Keypad().ActiveInHierarchy()) on.insert("card keypad");
    if (Computer().usingPC) {
      on.insert("computer");
      if (TabBtn* tab = Computer().screenmanager->selectingTab.TryGet(); tab && tab->tabPanel) {
        TabPanel& page = *tab->tabPanel;
        on.insert("pc:" + page.GetNode().Name());
        if (TabBtnHorizontal* sub = page.selectingTabSmall.TryGet())
          on.insert("pc:" + page.GetNode().Name() + "/" + sub->GetNode().Name());
      }
    }
    if (auto* shop = world->FindFirst<StorePanel>(true); shop && !shop->instancedOrderUI.empty()) on.insert("cart");
    if (hud().numpadKeyboard->GetNode().ActiveInHierarchy()) on.insert("numpad");
    if (auto* finishes = world->FindFirst<CustomizeStore>();
        finishes && (finishes->Listfloor->ActiveInHierarchy() || finishes->Listwalls->ActiveInHierarchy()))
      on.insert("finishes");
    std::vector<SetPrice*> editors;
    world->FindAll(editors);
    if (!editors.empty()) on.insert("price editor");
    if (Pickable* held = refs.player->pickupObject.TryGet())
      on.insert(dynamic_cast<ItemBox*>(held) ? "box in hand" : "furniture in hand");
    if (DaySumaryPanel* report = refs.daySumaryPanel.TryGet(); report && report->GetNode().ActiveInHierarchy())
      on.insert("day report");
    return on;
  }
  void Record() {
    reached_.merge(Showing());
    if (Store().licenses.size() > licenses_) reached_.insert("licence bought");
    if (Store().sectionsUnlocked.size() > sections_) reached_.insert("section opened");
  }
  // What a failure reports of the screen: its panels and the buttons that could be tapped.
  std::string Screen() {
    std::string text = "showing:";
    for (const std::string& name : Showing()) text += " [" + name + "]";
    text += "; buttons:";
    for (engine::Button* b : UsableButtons()) text += " [" + Key(*b) + "]";
    return text;
  }

  void PrintCoverage(uint32_t seed) const {
    std::string line;
    for (const std::string& name : reached_) line += (line.empty() ? "" : ", ") + name;
    std::printf("monkey seed %u: %d frames (%ld walking), %zu buttons pressed, %d ad toasts; reached %s\n", seed,
                framesRun_, visitFrames_, pressed_.size(), toasts_, line.c_str());
    std::fflush(stdout);  // a long run shows each seed as it ends
  }

  // ---- The play --------------------------------------------------------------

  // One random action.
  void Step() {
    int roll = Between(0, 99);
    if (roll < 100 / kVisitOneIn)
      Visit();
    else if (roll < 36)
      TapButton();
    else if (roll < 50)
      TapPoint(AnyPoint(), Between(1, 30));
    else if (roll < 60)
      Drag(AnyPoint(), AnyPoint(), Between(2, 40));
    else if (roll < 72)
      PushJoystick();
    else if (roll < 77)
      HeldFinger();
    else if (roll < 88)
      PressKey();
    else if (roll < 91)
      PauseAndResume();
    else
      Run(Between(10, 240));
  }

  // A shelf of tees at the starting spot, the shop open so customers come to buy and pay, and
  // cash enough to buy on the computer.
  void Play(uint32_t seed, int frames) {
    rng_.seed(seed);
    engine::Random::Shared().Seed(seed);
    StockedShelf("OakWallShelf", content::shop::kStartingShelf.position, content::shop::kStartingShelf.rotation.y,
                 "CloudcottonTee", kStock);
    Store().AddCash(kStartingFunds, "Monkey", false, false);
    OpenShop();
    Watch();
    licenses_ = Store().licenses.size();
    sections_ = Store().sectionsUnlocked.size();
    for (int step = 0; framesRun_ < frames; ++step) {
      std::string where = "seed " + std::to_string(seed) + " step " + std::to_string(step);
      long before = FrameCount();
      bool restart = Between(1, kRestartOneIn) == 1;
      if (restart)
        RestartGame();
      else
        Step();
      framesRun_ += static_cast<int>(restart ? FrameCount() : FrameCount() - before);
      Check(where);
      if (HasFatalFailure()) return;
    }
  }

  int sink_ = 0;
  int toasts_ = 0;
  std::mt19937 rng_;
  float expectedCash_ = 0;
  bool paid_ = false;
  int goods_ = 0;
  int giftLeft_ = PickUpItemBoxTutorial::kStartingPackage;
  float gateSince_ = 0;
  int framesRun_ = 0;
  long visitFrames_ = 0;
  size_t licenses_ = 0, sections_ = 0;
  std::map<std::string, int> pressed_;
  std::set<std::string> reached_;
  std::unordered_set<engine::Ref<RewardedItemBoxAddOn>> giftBoxes_;
};

TEST_F(MonkeyTest, RandomPlayLeavesNoErrorNoFreeGoodsAndNoDeadEnd) {
  int seeds = EnvInt("HEMLINE_MONKEY_SEEDS", 1);
  int frames = EnvInt("HEMLINE_MONKEY_FRAMES", kShortFrames * seeds) / seeds;
  int first = EnvInt("HEMLINE_MONKEY_FIRST_SEED", 1);
  for (int seed = first; seed < first + seeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    if (seed != first) {
      world.reset();
      engine::prefs::SetBackend(engine::prefs::MakeMemoryBackend());
      Boot();
    }
    framesRun_ = 0;
    visitFrames_ = 0;
    gateSince_ = 0;
    pressed_.clear();
    toasts_ = 0;
    reached_.clear();
    giftLeft_ = PickUpItemBoxTutorial::kStartingPackage;
    Play(static_cast<uint32_t>(seed), frames);
    PrintCoverage(static_cast<uint32_t>(seed));
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace game::testing
