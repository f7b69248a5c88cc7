// The game as the host assembles it, on the real preference database of a data
// folder, played by a script of touches that answers the rate-us dialog, orders at the
// computer first thing, stocks, prices and sells at the counter, for as long as it is let
// run. tests/app/kill_test.py starts it, kills it at moments taken from its reports, and
// checks what it left.
//
// After each frame's preference commit it writes one line to the file descriptor
// that HEMLINE_KILL_REPORTS names:
//   F <frame> <hash of the committed keys> <errors logged by the load> <damaged copies> <loaded>
// and, on a frame that paid for an order, before that line:
//   P <frame> <packages paid> <ok|bad>   (ok: the committed world record holds every pending order)
// The hash covers the keys that the first line, K <key> ..., names.

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/ShopLayout.h"
#include "engine/device/DesktopDevice.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/scene/FrameLoop.h"
#include "engine/storage/SqlitePreferences.h"
#include "game/TouchPlayer.h"
#include "game/computer/CatalogueCells.h"
#include "game/computer/CataloguePanels.h"
#include "game/computer/LicensePanel.h"
#include "game/computer/PC.h"
#include "game/computer/StorePanel.h"
#include "game/customers/OpenShopFixture.h"
#include "game/delivery/Deliverer.h"
#include "game/developer/CheatManager.h"
#include "game/hud/InteractionButton.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/RateBox.h"
#include "game/hud/StarBox.h"
#include "game/hud/UIManager.h"
#include "game/inventory/ItemArea.h"
#include "game/inventory/ItemBox.h"
#include "game/pricing/SetPrice.h"
#include "game/props/StoreBoard.h"
#include "game/props/TrashBin.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveRecords.h"
#include "game/save/WorldSaveData.h"
#include "game/session/DaysAndSessionsCounter.h"
#include "game/tutorials/TutorialSteps.h"

namespace game {
namespace {
using engine::Vec2;
using engine::Vec3;

// The reports' descriptor, which the driving script opens; none until it is read.
int reportFd = -1;
// Packages of each order the script places.
constexpr int kPackagesPerOrder = 1;
// The rating the script gives: below the top, so that the dialog comes back each session as it
// would for most players, and the store's review flow never starts.
constexpr int kStarsGiven = 4;
// The cash the script orders with. A package costs about half the starting cash, and a session
// killed early sells too little to pay for the next, so the script tops up with the developer's
// money, as a tester would, when it has less.
constexpr float kOrderingCash = 100;
// The long strides of a walk across the shop: their time, about the ground they cover, and a bound.
constexpr float kStrideSeconds = 0.4f;
constexpr float kStrideMetres = 2;
constexpr int kMostStrides = 20;
// How long after the load the rate-us dialog may take to open.
constexpr float kRatingWaitSeconds = 3;
constexpr const char* kRecordKeys[] = {SaveManager::kWorldKey, SaveManager::kSettingsKey, "Tutorials", "DataUser"};

struct Reporting {
  static constexpr const char* kName = "Reporting";
};

void Report(const std::string& line) {
  std::string text = line + "\n";
  // One write per line, unbuffered, so that a kill never tears a report and never loses a finished one.
  if (write(reportFd, text.data(), text.size()) < 0) std::_Exit(3);
}

// FNV-1a: the driving script computes the same over the same text.
uint64_t Hash(const std::string& text) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return h;
}

int PendingPackages(const std::vector<Order>& orders) {
  int packages = 0;
  for (const Order& order : orders) packages += order.amount;
  return packages;
}

class KillChild : public testing::TouchPlayer<testing::OpenShopTest> {
 protected:
  void SetUp() override {
    const char* folder = std::getenv("HEMLINE_KILL_DIR");
    const char* reports = std::getenv("HEMLINE_KILL_REPORTS");
    ASSERT_TRUE(folder && reports)
        << "HEMLINE_KILL_DIR names the data folder, HEMLINE_KILL_REPORTS the reports' descriptor";
    reportFd = std::atoi(reports);
    engine::device::Install(std::make_unique<engine::DesktopDevice>(engine::DesktopOptions{folder}));
    engine::prefs::SetBackend(engine::storage::OpenPreferences(folder));
    Boot();
    InstallReports();
  }
  void TearDown() override {}

  // A report after the frame's preference commit, so that what it says has landed.
  void InstallReports() {
    for (const char* key : {"Money", "Energy", "StoreLevel", "Exp", "Day", "ObjectiveIndex", "ObjectiveProgress",
                            "StoreName", SaveManager::kWorldKey})
      keys.emplace_back(key);
    for (const auto& license : store().allLicensesData) keys.push_back(license->Name());
    std::string header = "K";
    for (const std::string& key : keys) header += " " + key;
    Report(header);
    std::vector<engine::LoopSystem> loop = world->Loop();
    int phase = engine::FindLoopSystem(loop, typeid(engine::loop::PreferenceCommit));
    loop[phase].subSystems.push_back(engine::LoopSystem::Make<Reporting>([this] { AfterCommit(); }));
    world->SetLoop(std::move(loop));
  }

  void AfterCommit() {
    ++frame;
    if (auto* panel = world->FindFirst<StorePanel>(true); panel && panel->buyCount != bought) {
      bought = panel->buyCount;
      auto saved = records::Read<WorldSaveData>(SaveManager::kWorldKey);
      int pending = PendingPackages(refs().deliverer->PendingOrders());
      bool whole = saved && PendingPackages(saved->orders) == pending;
      Report(fmt::format("P {} {} {}", frame, kPackagesPerOrder, whole ? "ok" : "bad"));
    }
    std::string state;
    for (const std::string& key : keys) {
      auto value = engine::prefs::Backend().Read(key);
      state += key + "=";
      if (!value)
        state += "-";
      else if (auto* i = std::get_if<int64_t>(&*value))
        state += std::to_string(*i);
      else if (auto* d = std::get_if<double>(&*value))
        state += fmt::format("{:.17g}", *d);
      else
        state += std::get<std::string>(*value);
      state += "\n";
    }
    int damaged = 0;
    for (const char* key : kRecordKeys) damaged += engine::prefs::HasKey(records::DamagedKey(key)) ? 1 : 0;
    bool loaded = refs().saveManager->worldDataLoaded;
    if (loaded && startErrors < 0) startErrors = engine::log::ErrorCount();
    Report(fmt::format("F {} {} {} {} {}", frame, Hash(state), std::max(startErrors, 0), damaged, loaded ? 1 : 0));
  }

  const LocalizationStringManager& words() const { return LocalizationStringManager::Get(); }
  Player& hands() const { return walker(); }

  bool TapAction(const engine::LocalizedString& label) {
    Frames(2);
    for (const auto& ref : refs().uiManager->interactionButtons)
      if (ref && ref->GetNode().ActiveInHierarchy() && ref->text->GetText() == label.Text()) {
        TapNode(ref->GetNode());
        return true;
      }
    return false;
  }
  engine::Node* Named(engine::Node& under, const std::string& name) const {
    engine::Node* found = nullptr;
    under.Walk([&](engine::Node& n) {
      if (!found && n.Name() == name && n.ActiveInHierarchy()) found = &n;
    });
    return found;
  }
  bool TapNamed(engine::Node& under, const std::string& name) {
    engine::Node* node = Named(under, name);
    if (node) TapNode(*node);
    Seconds(0.4f);
    return node != nullptr;
  }

  void OpenTheShop() {
    if (StoreBoard::Instance->isStoreOpen) return;
    engine::navigation::Get().BuildNow();
    GoAndAim(StoreBoard::Instance->GetTransform().Position(), 1.8f);
    if (hands().pointingObject.TryGet() == StoreBoard::Instance.TryGet()) Tap(Centre());
  }

  // A delivered box onto a shelf that takes its product, then into the bin.
  void Stock() {
    auto* box = dynamic_cast<ItemBox*>(hands().pickupObject.TryGet());
    if (!box) {
      std::vector<ItemBox*> boxes;
      world->FindAll(boxes);
      for (ItemBox* candidate : boxes)
        if (candidate->itemData && !candidate->itemList.empty()) box = candidate;
    }
    if (!box) return;
    engine::Ref<ItemBox> held(*box);
    if (hands().pickupObject.TryGet() != box) {
      GoAndAim(box->GetTransform().Position(), 1.4f);
      if (hands().pointingObject.TryGet() != box) return;
      Tap(Centre());
      if (!held || hands().pickupObject.TryGet() != box) return;
    }
    if (!box->isOpened) TapAction(words().openString);
    for (const engine::Ref<Container>& shelf : store().spawnedContainers)
      for (const auto& area : shelf->itemAreas) {
        if (!held || box->itemList.empty()) break;
        if (area->itemData && area->itemData != box->itemData) continue;
        GoAndAim(area->GetTransform().TransformPoint({0, 0.1f, 0}), 1.4f);
        if (box->pointingArea.TryGet() != area.TryGet()) continue;
        for (int i = 0; i < PickUpItemBoxTutorial::kStartingPackage && !box->itemList.empty(); ++i) {
          size_t before = box->itemList.size();
          if (!TapAction(words().placeString) || box->itemList.size() == before) break;
          Seconds(0.2f);
        }
      }
    TrashBin& bin = *world->FindFirst<TrashBin>();
    GoAndAim(bin.GetTransform().Position() + Vec3(0, 0.5f, 0), 1.8f);
    TapAction(words().throwString);
    Seconds(1);
  }

  // The first stocked area's price, slid to a little below the market.
  void Price() {
    ItemArea* stocked = nullptr;
    for (const engine::Ref<Container>& shelf : store().spawnedContainers)
      for (const auto& area : shelf->itemAreas)
        if (!stocked && area->itemData && !area->itemList.empty()) stocked = area.TryGet();
    if (!stocked || hands().pickupObject) return;
    GoAndAim(stocked->price->GetTransform().Position(), 1.5f);
    if (!TapAction(words().setPriceString)) return;
    Seconds(0.5f);
    SetPrice& editor = *stocked->changePriceCam->GetComponentInChildren<SetPrice>(true);
    engine::Node* handle = Named(editor.GetNode(), "handle");
    if (handle) {
      float share = (editor.itemData->marketPrice * 0.9f - editor.minPrice) / (editor.maxPrice - editor.minPrice);
      Vec2 from = ScreenPointOf(*handle);
      Vec2 middle = ScreenPointOf(*editor.slider->GetNode().FindChild("groove"));
      Vec2 to = from + (middle - from) * 2.0f *
                           (share - (editor.slider->Value() - editor.minPrice) / (editor.maxPrice - editor.minPrice));
      Drag(from, to);
    }
    TapNamed(editor.GetNode(), "confirm");
  }

  // Serves whoever comes to the counter within the time, scanning, taking the money and giving change.
  void Serve(float seconds) {
    if (hands().pickupObject) return;
    auto ready = [&] { return AtCounter() && counter().readiedItem.size() == AtCounter()->collectedItems.size(); };
    if (!RunUntil(ready, seconds)) return;
    GoAndAim(counter().GetTransform().Position() + Vec3(0, 0.8f, 0), 1.6f);
    Tap(Centre(), 0.05f);
    Seconds(0.5f);
    for (int served = 0; served < 3 && RunUntil(ready, 10); ++served) Settle(*AtCounter());
    if (counter().leave->GetNode().ActiveInHierarchy()) TapNode(counter().leave->GetNode());
    Seconds(0.8f);
  }

  // From the second session on, the rate-us dialog stands over the game and takes every touch
  // until it is answered: a rating, submitted, then closed.
  void AnswerRating() {
    const DaysAndSessionsCounter* sessions = DaysAndSessionsCounter::instance.TryGet();
    RateBox* box = refs().uiManager->rateBox.TryGet();
    if (!sessions || sessions->sessions < 2 || !box || box->rated) return;
    engine::Node& panel = box->panel->GetNode();
    if (!RunUntil([&] { return panel.ActiveInHierarchy(); }, kRatingWaitSeconds)) return;
    Seconds(RateBox::kFadeSeconds);
    TapNode(box->starBox->stars[kStarsGiven - 1]->GetNode());
    Seconds(RateBox::kResizeSeconds);
    if (box->submitbtn->ActiveInHierarchy()) TapNode(*box->submitbtn);
    Seconds(RateBox::kThanksSeconds);
    if (box->okBtn->ActiveInHierarchy()) TapNode(*box->okBtn);
    RunUntil([&] { return !panel.ActiveInHierarchy(); }, 2 * RateBox::kFadeSeconds);
  }

  // Long strides while the spot is far, so that the walk to the computer at a start takes a few
  // seconds; the last metres are walked in the short steps that stop within reach.
  void Hurry(Vec3 target, float metres) {
    for (int i = 0; i < kMostStrides; ++i) {
      Vec3 feet = hands().GetTransform().Position();
      if (glm::length(Vec2(target.x - feet.x, target.z - feet.z)) < metres + kStrideMetres) return;
      TurnTowards({target.x, eyes().Position().y, target.z});
      Walk({0, 1}, kStrideSeconds);
    }
  }

  static float PackageCost(const ProductCell& cell) {
    return cell.itemData->packagePrice * static_cast<float>(cell.itemData->packageSize);
  }
  // The cheapest product that an owned licence lists and the cash pays for; none when there is no such.
  ProductCell* AffordableProduct() const {
    ProductCell* cheapest = nullptr;
    for (const engine::Ref<engine::Node>& node : world->FindFirst<ProductsPanel>(true)->products) {
      auto* cell = node->GetComponent<ProductCell>();
      if (!cell->Unlocked() || !cell->itemData || PackageCost(*cell) > store().cash) continue;
      if (!cheapest || PackageCost(*cell) < PackageCost(*cheapest)) cheapest = cell;
    }
    return cheapest;
  }

  // At the computer: the free licence when none is owned, then a package of the cheapest product it unlocks.
  void Order() {
    if (hands().pickupObject) return;
    if (store().cash < kOrderingCash) refs().cheatManager->AddMoney(kOrderingCash - store().cash);
    PC& pc = *refs().pC;
    Hurry(pc.canvasPC->GetTransform().Position(), 1.8f);
    GoAndAim(pc.canvasPC->GetTransform().Position(), 1.8f);
    Tap(Centre());
    Seconds(1.2f);
    engine::Node& screen = pc.canvasPC->GetNode();
    if (!screen.ActiveInHierarchy()) return;
    if (store().licenses.empty() && TapNamed(screen, "tabManage") && TapNamed(screen, "subLicenses"))
      if (auto* licenses = world->FindFirst<LicensePanel>(true); licenses && !licenses->licenseList.empty())
        TapNamed(licenses->licenseList.front()->GetNode(), "buy");
    TapNamed(screen, "tabShop");
    if (ProductCell* cell = AffordableProduct(); cell && cell->addBtn->ActiveInHierarchy()) TapNode(*cell->addBtn);
    Seconds(0.3f);
    if (TapNamed(screen, "cart button"))
      if (engine::Node* card = Named(screen, "cart card")) TapNamed(*card, "buy");
    Seconds(0.5f);
    if (screen.ActiveInHierarchy()) TapNamed(screen, "exit");
    Seconds(1);
  }

  std::vector<std::string> keys;
  long frame = 0;
  int bought = 0;
  // The errors logged up to the end of the load (-1 before it); those of play, such as an ad that
  // cannot load offline, are the game's own business.
  int startErrors = -1;
};

TEST_F(KillChild, TradesAndOrdersUntilStopped) {
  Seconds(6);  // the loading screen, and the start's five seconds
  AnswerRating();
  if (store().spawnedContainers.empty())
    StockedShelf("OakWallShelf", content::shop::kStartingShelf.position, content::shop::kStartingShelf.rotation.y,
                 "CloudcottonTee", PickUpItemBoxTutorial::kStartingPackage);
  for (int cycle = 0;; ++cycle) {
    Order();
    OpenTheShop();
    Stock();
    if (cycle % 3 == 0) Price();
    Serve(20);
  }
}

}  // namespace
}  // namespace game
