#include <algorithm>
#include <cstdlib>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"
#include "game/checkout/CashierNPC.h"
#include "game/customers/CustomerStates.h"
#include "game/customers/OpenShopFixture.h"
#include "game/day/DayNightCycleVipPro.h"
#include "game/day/DaySumaryPanel.h"
#include "game/day/GameSpeedManager.h"
#include "game/inventory/ItemBox.h"
#include "game/sections/Section.h"

namespace game {
namespace {
using engine::Vec3;

// The game's own day, played at double speed.
constexpr float kSpeed = 2;
// Each day is played with its own seed. The usual run plays three; HEMLINE_SHOP_DAYS=20 plays the
// full twenty (about four minutes in a debug build):
//   HEMLINE_SHOP_DAYS=20 game_tests --gtest_filter='ShopDayTest.*'
constexpr int kUsualDays = 3;
constexpr uint64_t kFirstSeed = 1000;
int Days() {
  const char* days = std::getenv("HEMLINE_SHOP_DAYS");
  return days ? std::max(1, std::atoi(days)) : kUsualDays;
}
// No day may run past midnight, and no customer may stay longer than this many game seconds.
constexpr float kLongestVisit = 300;
// Frames of a thirtieth of a second, checked every half second.
constexpr float kStep = 1.0f / 30;
constexpr int kCheckEvery = 15;
// Mid-day a fence stands for longer than a customer walks before giving up.
constexpr float kFenceStart = 11, kFenceEnd = 16;

class ShopDayTest : public testing::OpenShopTest {
 protected:
  struct Stock {
    const char* container;
    Vec3 at;
    float yaw;  // 0 faces the goods towards -z
    const char* product;
    float price;  // some above the market price, so that some customers refuse them
  };
  static constexpr Stock kStock[] = {
      {"OakWallShelf", {-5.5f, 0, 4.65f}, 0, "CloudcottonTee", 9.35f},
      {"OakWallShelf", {-3.1f, 0, 4.65f}, 0, "EasyfitJeans", 31.9f},
      {"FoldingTable", {-4.3f, 0, 1.2f}, 0, "DaisyCropTee", 14.2f},
      {"HatStand", {-7.2f, 0, 0.4f}, -90, "DugoutCap", 21.4f},
  };

  void SetUp() override {
    OpenShopTest::SetUp();
    GameSpeedManager::Instance().SpeedUp(kSpeed);
    for (const Stock& s : kStock) {
      engine::assets::Find<ItemSO>(s.product)->SetPrice(s.price);
      Container& shelf = StockedShelf(s.container, s.at, s.yaw, s.product, 0);
      shelves_.push_back({shelf, s.product});
    }
    Restock();
    OpenEverySection();
    OpenShop();
    store().cashUpdate.Add(engine::Callback<float, bool>::Function(nullptr, [this](float amount, bool) {
      booked_ += amount;
      if (amount > 0) income_ += amount;
    }));
    counter().paymentSuccess.Add(engine::Callback<>::Function(nullptr, [this] { sold_ += counter().totalPrice; }));
  }

  // Every section is open, so the shop lets in the most customers it can hold.
  void OpenEverySection() {
    for (const engine::Ref<Section>& section : store().allSections) {
      section->OpenSection();
      store().sectionsUnlocked.emplace_back(section->sectionData);
    }
    ASSERT_EQ(customers().CustomerCap(), GameManager::kBaseCustomerCap + GameManager::kMaxExtraCustomers);
  }

  // Fills every shelf's first area with its product, as a player would each morning.
  void Restock() {
    for (Shelf& s : shelves_) {
      ItemArea& area = *s.container->itemAreas.front();
      ItemSO& product = *engine::assets::Find<ItemSO>(s.product);
      while (true) {
        auto& item = *product.Spawn1(s.container->GetTransform().Position() + Vec3(0, 1, 0), engine::QuatIdentity())
                          .GetComponent<Item>();
        if (!area.DisplayItem(item)) {
          engine::Destroy(item.GetNode());
          break;
        }
        units_.emplace_back(item);
      }
    }
    Seconds(1);
  }

  // Every unit is on a shelf, in a box, or held by a customer in the store; one that is gone went with a customer.
  void CheckUnits() {
    std::set<const Item*> held;
    for (const auto& c : customers().customers)
      if (c)
        for (const auto& i : c->collectedItems) held.insert(i.TryGet());
    std::vector<ItemBox*> boxes;
    world->FindAll(boxes, true);
    for (auto& unit : units_) {
      Item* item = unit.TryGet();
      if (!item) {
        EXPECT_TRUE(carried_.contains(unit.Id())) << "a unit vanished without a customer";
        continue;
      }
      bool onShelf = item->area && std::ranges::count(item->area->itemList, unit) == 1 && item->container &&
                     item->container->Stands();
      bool inBox = std::ranges::any_of(boxes, [&](ItemBox* b) { return std::ranges::count(b->itemList, unit) > 0; });
      bool withCustomer = held.contains(item);
      EXPECT_TRUE(onShelf || inBox || withCustomer)
          << "a unit lies loose at " << item->GetTransform().Position().x << ", " << item->GetTransform().Position().z;
      if (withCustomer) carried_.insert(unit.Id());
    }
  }

  // No customer stays for ever: each is watched from its first sight.
  void CheckVisits(double now) {
    for (const auto& c : customers().customers) {
      if (!c) continue;
      double since = seen_.try_emplace(c.Id(), now).first->second;
      EXPECT_LT(now - since, kLongestVisit) << "a customer is stuck in " << c->currentState->GetType().Name();
    }
  }

  // The hired cashier keeps working: the player hires it again whenever its time runs out.
  void KeepCashier() {
    if (!customers().cashierNpc->GetNode().ActiveSelf() && !customers().disableCashierNpcCor)
      customers().EnableCashierNPC();
  }

  // A box of walls around a place, so that nobody can reach it.
  engine::Node& Fence(Vec3 centre, Vec3 size) {
    engine::Node& fence = engine::Node::Create("test fence");
    fence.SetLayer(engine::layers::NameToLayer("Wall"));
    const float t = 0.1f;
    for (Vec3 side :
         {Vec3(0, 0, size.z / 2), Vec3(0, 0, -size.z / 2), Vec3(size.x / 2, 0, 0), Vec3(-size.x / 2, 0, 0)}) {
      Vec3 extent = side.x != 0 ? Vec3(t, 2, size.z) : Vec3(size.x, 2, t);
      fence.AddComponent<engine::BoxCollider>([&](engine::BoxCollider& c) {
        c.SetCenter(centre + side + Vec3(0, 1, 0));
        c.SetSize(extent);
      });
    }
    return fence;
  }

  float Hour() const { return DayNightCycleVipPro::Instance().hour; }
  bool ReportOpen() const { return refs().daySumaryPanel->GetNode().ActiveSelf(); }

  // Plays from the morning to the report, which opens once the shop is empty at night or
  // at midnight regardless; checks the day's money and the counter, and closes the report.
  void PlayDay(int day) {
    const float cashAtStart = store().cash;
    booked_ = income_ = sold_ = 0;
    const int served = counter().checkoutCount;
    engine::Node* fence = nullptr;
    const float dayLength = DayNightCycleVipPro::Instance().dayDuration;
    for (double t = 0; !ReportOpen() && t < dayLength; t += kStep * kSpeed) {
      Frames(1, kStep);
      if (world->GetTime().frameCount % kCheckEvery != 0) continue;
      KeepCashier();
      CheckVisits(world->GetTime().time);
      CheckUnits();
      if (!fence && Hour() > kFenceStart && Hour() < kFenceStart + 1) {
        fence = &WallOff(day);
        servedBeforeFence_ = counter().checkoutCount;
      }
      if (fence && Hour() > kFenceEnd) {
        EXPECT_GT(counter().checkoutCount, servedBeforeFence_)
            << "day " << day << ": the counter served behind the fence";
        engine::Destroy(*fence);
        fence = nullptr;
      }
    }
    ASSERT_TRUE(ReportOpen()) << "day " << day << " never ended";
    EXPECT_GT(counter().checkoutCount, served) << "day " << day << " sold nothing";
    EXPECT_NEAR(income_, sold_, 0.05f) << "every sale booked its total, and nothing else came in";
    TapNode(*refs().daySumaryPanel->GetNode().FindChild("report")->FindChild("continue"));
    Seconds(1);
    EXPECT_FALSE(ReportOpen());
    EXPECT_NEAR(store().cash, cashAtStart + booked_, 0.05f) << "the cash is the sum of the day's bookings and tax";
    Restock();
  }

  // After the last day the shop closes and everybody still inside leaves, the counter idle.
  void CloseShop() {
    customers().autoSpawn = false;
    EXPECT_TRUE(RunUntil([&] { return customers().customers.empty(); }, kLongestVisit));
    EXPECT_TRUE(counter().npcQueue.empty());
    EXPECT_FALSE(counter().customerReady);
    EXPECT_FALSE(counter().exchangeMoneyPhase) << "the counter is left in a checkout";
    CheckUnits();
  }

  // Days alternate between a fenced shelf and a fenced stretch of the queue.
  engine::Node& WallOff(int day) {
    if (day % 2 == 0) return Fence(kStock[0].at + Vec3(0, 0, -0.9f), {2.6f, 2, 1.4f});
    Vec3 middle = counter().queuePos[3]->Position();
    return Fence(middle, {1.8f, 2, 1.2f});
  }

  struct Shelf {
    engine::Ref<Container> container;
    const char* product;
  };
  std::vector<Shelf> shelves_;
  std::vector<engine::Ref<Item>> units_;
  std::unordered_set<engine::ObjectId> carried_;
  std::unordered_map<engine::ObjectId, double> seen_;
  float booked_ = 0, income_ = 0, sold_ = 0;
  int servedBeforeFence_ = 0;
};

TEST_F(ShopDayTest, DaysWithTheHiredCashierLoseNoUnitLeaveNoCustomerStuckAndBookEverySale) {
  for (int day = 0; day < Days(); ++day) {
    engine::Random::Shared().Seed(kFirstSeed + static_cast<uint64_t>(day));
    PlayDay(day);
    if (HasFatalFailure()) return;
  }
  CloseShop();
}

}  // namespace
}  // namespace game
