// A whole game through touches alone: a new store, the introduction and the
// tutorial, then shop days with a restart between them, no ads and no developer
// keys. The player stocks, prices near the market, serves every customer, orders
// at the computer (licences first) and grows the store; the store's economy must
// carry such a player. The short run plays the first shop day from the store as
// the tutorial leaves it (kept in a fixture); the whole game runs when asked for a
// number of days, and plays them twice to compare the saves:
//   HEMLINE_PLAYTHROUGH_DAYS=10 build/dev/tests/game_tests --gtest_filter='PlaythroughTest.*'
// HEMLINE_PLAYTHROUGH_KEEP=FILE writes the store the tutorial leaves to FILE.

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/ui/Canvas.h"
#include "game/ScriptedPlayer.h"
#include "game/gifts/RewardedItemBoxSpawner.h"
#include "game/sections/Section.h"
#include "game/store/SectionSO.h"

namespace game {
namespace {
using engine::Vec3;

int Days() {
  const char* days = std::getenv("HEMLINE_PLAYTHROUGH_DAYS");
  return days ? std::max(1, std::atoi(days)) : 0;
}
// Frames while the player waits at the counter: a thirtieth of a second, as a slow phone draws.
constexpr float kWaitFrame = 1.0f / 30;
// A day runs from the morning to the report; past this many game seconds it is stuck.
constexpr float kLongestDay = 900;
// The player keeps this much cash back from growing the store, for the next orders.
constexpr float kReserve = 150;
// Milestones of the economy: a second licence by this day, a section by that one.
constexpr int kSecondLicenceBy = 3;
constexpr int kSectionBy = 6;
// Height of an item box's middle above its base.
constexpr float kBoxMiddle = 0.15f;
// How near the player walks up to a box on the floor.
constexpr float kBoxReach = 1.4f;

// The preference store in a sorted map, so that two runs can be compared key by key.
class MapBackend : public engine::PreferenceBackend {
 public:
  explicit MapBackend(std::map<std::string, engine::PreferenceValue>& values) : values_(values) {}
  std::optional<engine::PreferenceValue> Read(std::string_view key) override {
    auto at = values_.find(std::string(key));
    if (at == values_.end()) return std::nullopt;
    return at->second;
  }
  void Write(std::string_view key, const engine::PreferenceValue& value) override { values_[std::string(key)] = value; }
  void Erase(std::string_view key) override { values_.erase(std::string(key)); }
  void EraseAll() override { values_.clear(); }
  bool Commit() override { return true; }

 private:
  std::map<std::string, engine::PreferenceValue>& values_;
};
using Save = std::map<std::string, engine::PreferenceValue>;

std::string Text(const engine::PreferenceValue& value) {
  return std::visit(
      [](const auto& v) {
        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
          return v;
        else
          return std::to_string(v);
      },
      value);
}

// A save as a JSON object, each value tagged with its kind so that it reads back the same.
engine::Json ToJson(const Save& save) {
  engine::Json out = engine::Json::MakeObject();
  for (const auto& [key, value] : save) {
    engine::Json tagged = engine::Json::MakeObject();
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, int64_t>)
            tagged.Set("int", v);
          else if constexpr (std::is_same_v<T, double>)
            tagged.Set("float", v);
          else
            tagged.Set("text", v);
        },
        value);
    out.Set(key, std::move(tagged));
  }
  return out;
}
Save FromJson(const engine::Json& json) {
  Save save;
  for (const auto& [key, tagged] : json.Members()) {
    if (const engine::Json* i = tagged.Find("int"))
      save[key] = static_cast<int64_t>(i->AsNumber());
    else if (const engine::Json* f = tagged.Find("float"))
      save[key] = f->AsNumber();
    else if (const engine::Json* t = tagged.Find("text"))
      save[key] = t->AsString();
  }
  return save;
}
// The store as the tutorial leaves it, kept so that the short run starts at the first shop day.
const std::string kAfterTutorial = std::string(HEMLINE_TEST_FIXTURES) + "/after-tutorial.json";

class PlaythroughTest : public testing::ScriptedPlayer {
 protected:
  // The calendar stands still: the save keeps the day it was last played on, and two runs that
  // straddle midnight would otherwise differ in it.
  PlaythroughTest() {
    engine::clock::SetSource([] { return kNoonOfTheRun; });
  }
  ~PlaythroughTest() override { engine::clock::SetSource({}); }
  static constexpr double kNoonOfTheRun = 1'767'268'800.0;  // 2026-01-01 12:00 UTC
  // Nothing boots before a test has chosen its store.
  void SetUp() override {}
  // A new game on an empty store, from the loading screen.
  void NewGame(int run) {
    saves[run].clear();
    StartOn(run);
  }
  // The game on the save of that run, from the loading screen.
  void StartOn(int run) {
    current_ = run;
    engine::prefs::SetBackend(std::make_unique<MapBackend>(saves[run]));
    fullStartUp = true;
    Boot();
  }

  struct Figures {
    int day;
    float evening;  // cash after the day's tax, before the order
    bool reordered;
    float cash;
    int stock;
    int licences;
    int sections;
    int level;
    int served;
  };

  // The timed gift box asks for an ad when picked up: a player who refuses ads leaves it lying.
  static bool IsGift(const ItemBox& box) { return box.GetNode().GetComponent<RewardedItemBoxAddOn>() != nullptr; }
  // Units the store can sell: on its shelves and in its own boxes.
  int Stock() const {
    int units = static_cast<int>(store().displayedItems.size());
    for (const auto& box : store().spawnedItemBoxes)
      if (box && !IsGift(*box)) units += static_cast<int>(box->itemList.size());
    return units;
  }
  static int Capacity(const ItemArea& area) {
    return area.currentAreaType ? static_cast<int>(area.currentAreaType->itemStorePos.size()) : 0;
  }
  std::vector<ItemArea*> Areas() const {
    std::vector<ItemArea*> areas;
    for (const auto& container : store().spawnedContainers)
      if (container)
        for (const auto& area : container->itemAreas) areas.push_back(area.TryGet());
    return areas;
  }
  // The area that shows this product, else an empty one that can take it.
  ItemArea* AreaFor(const ItemSO& product) const {
    for (ItemArea* area : Areas())
      if (area->itemData.TryGet() == &product && static_cast<int>(area->itemList.size()) < Capacity(*area)) return area;
    for (ItemArea* area : Areas()) {
      if (area->itemData || !area->itemList.empty()) continue;
      const auto& fits = product.containerTypes;
      const ItemSO* shelf = area->container->containerItem.TryGet();
      if (std::ranges::any_of(fits, [&](const auto& c) { return c.TryGet() == shelf; })) return area;
    }
    return nullptr;
  }

  // The panels of the interface that are shown, for a failure's message.
  std::string Panels() const {
    std::vector<engine::Canvas*> canvases;
    world->FindAll(canvases);
    std::string shown;
    for (engine::Canvas* canvas : canvases)
      for (engine::Node* child : canvas->GetNode().Children())
        if (child->ActiveInHierarchy()) shown += "[" + canvas->GetNode().Name() + "/" + child->Name() + "]";
    return shown;
  }
  // A box of the store's own with goods that a shelf can take.
  bool Wanted(const ItemBox& box) const { return !box.itemList.empty() && !IsGift(box) && AreaFor(*box.itemData); }
  // Carries every box with goods to the shelves that take them and empties it there, area after
  // area; an empty box goes in the bin, one with goods left over waits on the floor for later.
  void StockShelves() {
    for (int guard = 0; guard < 20; ++guard) {
      ItemBox* box = nullptr;
      for (const auto& ref : store().spawnedItemBoxes)
        if (!box && ref && Wanted(*ref)) box = ref.TryGet();
      if (!box) return;
      // The box's origin is its base, on the floor; the crosshair goes to its middle. Delivered boxes
      // stand close together: one in front of this one will do as well; where something else is in
      // the way, the player walks round the box.
      Vec3 middle = box->GetTransform().Position() + Vec3(0, kBoxMiddle, 0);
      GoAndAim(middle, kBoxReach);
      for (int side = 0; side <= 8; ++side) {
        if (Interactable* pointed = walker().pointingObject.TryGet())
          if (auto* other = pointed->GetNode().GetComponent<ItemBox>(); other && Wanted(*other)) box = other;
        if (side == 8 || walker().pointingObject.TryGet() == box) break;
        float angle = static_cast<float>(side) * kEighthTurn;
        Approach(middle + Vec3(std::cos(angle), 0, std::sin(angle)) * kBoxReach, kStandHere);
        TurnTowards(middle);
      }
      ASSERT_EQ(walker().pointingObject.TryGet(), box)
          << "the crosshair is not on the box, "
          << glm::distance(walker().GetTransform().Position(), box->GetTransform().Position())
          << " m away; shown: " << Panels();
      Vec3 lay = box->GetTransform().Position();
      TapAhead();
      ASSERT_EQ(walker().pickupObject.TryGet(), box);
      if (!box->isOpened) TapAction(Words().openString);
      Seconds(0.5f);
      for (ItemArea* area = AreaFor(*box->itemData); area && !box->itemList.empty(); area = AreaFor(*box->itemData)) {
        Vec3 middle = area->GetTransform().TransformPoint({0, 0.1f, 0});
        GoAndAim(middle, 1.4f);
        Frames(2);
        if (box->pointingArea.TryGet() != area) FaceArea(*area, middle);
        ASSERT_EQ(box->pointingArea.TryGet(), area) << "the box does not point at the shelf";
        size_t before = box->itemList.size();
        while (!box->itemList.empty() && ActionButton(Words().placeString)) {
          size_t left = box->itemList.size();
          TapAction(Words().placeString);
          Seconds(0.2f);
          if (box->itemList.size() == left) break;
        }
        ASSERT_LT(box->itemList.size(), before) << "the shelf took nothing";
      }
      if (box->itemList.empty()) {
        ThrowAway();
      } else {
        // Back where it lay, clear of the shelves, where the hands may let go.
        GoAndAim(lay, kBoxReach);
        PutDown();
      }
      ASSERT_EQ(walker().pickupObject.TryGet(), nullptr)
          << "the box is still in the hands, " << box->itemList.size() << " units left; shown: " << Panels();
    }
  }

  // Walks round to the front of the area, where its price tag faces, and aims at `target`: from the
  // side of a long shelf, the crosshair meets the area's volume before the tag.
  void FaceArea(const ItemArea& area, Vec3 target) {
    Vec3 out = area.price->GetTransform().Position() - area.GetTransform().Position();
    out.y = 0;
    if (glm::length(out) > 0.01f) Approach(target + glm::normalize(out) * kInFront, kStandHere);
    GoAndAim(target, 1.5f);
  }
  static constexpr float kInFront = 1.2f;
  static constexpr float kStandHere = 0.3f;

  // Lets go of the box in the hands; where the hands are too close to something, turns and tries again.
  void PutDown() {
    for (int turn = 0; turn < 8 && walker().pickupObject; ++turn) {
      if (turn > 0) {
        Vec3 ahead = eyes().Forward();
        float heading = std::atan2(ahead.x, ahead.z) + static_cast<float>(turn) * kQuarterTurn;
        TurnTowards(eyes().Position() + Vec3(std::sin(heading), -0.5f, std::cos(heading)) * 2.0f);
      }
      TapAction(Words().throwString);
      Seconds(1);
    }
  }
  static constexpr float kQuarterTurn = 1.5708f;
  static constexpr float kEighthTurn = 0.785398f;

  // Every stocked area at the market price, typed on the price editor's keypad.
  // The tag of the neighbouring area can be the one under the crosshair: the editor that opened
  // names the product it prices.
  void PriceShelves() {
    for (ItemArea* area : Areas()) {
      ItemSO* wanted = area->itemData.TryGet();
      if (!wanted || std::abs(wanted->price - wanted->marketPrice) < 0.005f) continue;
      // The price tag, as the tutorial's arrow shows: the middle of a full area can be the shelf's frame.
      GoAndAim(area->price->GetTransform().Position(), 1.5f);
      Frames(2);
      if (!ActionButton(Words().setPriceString)) FaceArea(*area, area->price->GetTransform().Position());
      TapAction(Words().setPriceString);
      if (HasFatalFailure() || HasFailure()) return;
      Seconds(0.5f);
      std::vector<SetPrice*> editors;
      world->FindAll(editors);
      auto open = std::ranges::find_if(editors, [](SetPrice* e) { return e->GetNode().ActiveInHierarchy(); });
      ASSERT_NE(open, editors.end()) << "no price editor opened";
      SetPrice& editor = **open;
      ItemSO* product = editor.itemData.TryGet();
      ASSERT_NE(product, nullptr);
      engine::Node& panel = *editor.GetNode().FindChild("panel");
      TapNode(*panel.FindChild("price"));
      Seconds(0.6f);
      engine::Node& pad = refs().uiManager->numpadKeyboard->GetNode();
      for (char digit : engine::format::Money(product->marketPrice))
        TapNode(*pad.FindChild("keys")->FindChild(std::string(1, digit)));
      TapNode(*pad.FindChild("ok"));
      TapNode(*panel.FindChild("confirm"));
      Seconds(0.6f);
      EXPECT_NEAR(product->price, product->marketPrice, 0.005f);
    }
  }

  // From the morning to the report: the counter, with trips to the boxes when the shelves run dry.
  void RunTheShop() {
    if (!StoreBoard::Instance->isStoreOpen) FlipTheSign();
    if (GameSpeedManager::Instance().speedUpBtn->ActiveInHierarchy()) TapNode(*GameSpeedManager::Instance().speedUpBtn);
    GoToCounter();
    for (double t = 0; !ReportOpen(); t += kWaitFrame) {
      ASSERT_LT(t, kLongestDay) << "the day never ended";
      if (CustomerFSM* customer = Waiting()) {
        Settle(*customer);
        continue;
      }
      bool dry = store().displayedItems.empty() && counter().npcQueue.empty() && Stock() > 0;
      if (dry && refs().daynightManager->hours < kLastHourToRestock) {
        LeaveCounter();
        StockShelves();
        if (HasFatalFailure()) return;
        GoToCounter();
      }
      Frames(1, kWaitFrame);
    }
  }
  static constexpr int kLastHourToRestock = 20;

  // At the computer after the day: a licence, a section, then goods for every free shelf. True
  // when goods were bought.
  bool Order() {
    OpenComputer();
    if (HasFatalFailure()) return false;
    for (size_t i = 0; i < store().allLicensesData.size(); ++i) {
      LicenseSO& licence = *store().allLicensesData[i];
      bool owned = std::ranges::any_of(store().licenses, [&](const auto& l) { return l.TryGet() == &licence; });
      if (owned || store().storeLevel < licence.requiredLevel || store().cash < licence.price + kReserve) continue;
      BuyLicence(i);
      break;
    }
    // Floor only once there is a second licence's goods to show on it.
    for (size_t i = 0; i < store().allSections.size() && store().licenses.size() > 1; ++i) {
      SectionSO& section = *store().allSections[i]->sectionData;
      bool open = std::ranges::any_of(store().sectionsUnlocked, [&](const auto& s) { return s.TryGet() == &section; });
      if (open) continue;
      if (store().storeLevel >= section.requiredLevel && store().cash >= section.price + kReserve) BuySection(i);
      break;
    }
    float budget = store().cash;
    for (ItemArea* area : Areas()) {
      ItemSO* product = area->itemData.TryGet();
      if (!product) product = NewProductFor(*area);
      if (!product) continue;
      int free = Capacity(*area) - static_cast<int>(area->itemList.size()) - InBoxes(*product);
      if (Capacity(*area) == 0) free = product->packageSize;  // an empty area takes its layout from the first unit
      float cost = product->packagePrice * static_cast<float>(product->packageSize);
      int packages = 0;
      while (free >= product->packageSize / 2 && budget >= cost) {
        ++packages;
        free -= product->packageSize;
        budget -= cost;
      }
      if (packages) AddToCart(*product, packages);
      ordered_.push_back(product);
    }
    ordered_.clear();
    bool buying = budget < store().cash;
    if (buying) CheckOut();
    CloseComputer();
    return buying;
  }
  int InBoxes(const ItemSO& product) const {
    int units = 0;
    for (const auto& box : store().spawnedItemBoxes)
      if (box && !IsGift(*box) && box->itemData.TryGet() == &product) units += static_cast<int>(box->itemList.size());
    return units;
  }
  // A licensed product that no area shows yet and this area can hold.
  ItemSO* NewProductFor(const ItemArea& area) const {
    const ItemSO* shelf = area.container->containerItem.TryGet();
    for (const auto& licence : store().licenses)
      for (const auto& ref : licence->items) {
        ItemSO& product = *ref;
        bool shown = std::ranges::any_of(Areas(), [&](ItemArea* a) { return a->itemData.TryGet() == &product; }) ||
                     std::ranges::count(ordered_, &product) > 0 || InBoxes(product) > 0;
        bool fits = std::ranges::any_of(product.containerTypes, [&](const auto& c) { return c.TryGet() == shelf; });
        if (!shown && fits) return &product;
      }
    return nullptr;
  }

  Figures Record(int day, float evening, bool reordered) const {
    return {day,
            evening,
            reordered,
            store().cash,
            Stock(),
            static_cast<int>(store().licenses.size()),
            static_cast<int>(store().sectionsUnlocked.size()),
            store().storeLevel,
            counter().checkoutCount};
  }

  // The first session, then `days` shop days, each in a session of its own.
  std::vector<Figures> PlayGame(int days) {
    PlayIntroduction("Thimble & Thread");
    if (HasFatalFailure()) return {};
    PlayTutorial();
    CloseComputer();
    AnswerTheRateBox();
    if (HasFatalFailure()) return {};
    if (const char* keep = std::getenv("HEMLINE_PLAYTHROUGH_KEEP")) {
      Restart();  // the game saves as it quits
      std::ofstream(keep) << ToJson(saves[current_]).Dump(1) << "\n";
      Resume();
    }
    return PlayDays(days, false);
  }
  // The loading screen of a session after the first, and the rate-us question it may bring.
  void Resume() {
    Seconds(4);
    AnswerTheRateBox();
  }
  // The game on the store the tutorial leaves (a checked-in save), past its loading screen.
  void StartAfterTutorial(int run) {
    std::ifstream in(kAfterTutorial);
    std::stringstream text;
    text << in.rdbuf();
    engine::Json kept = engine::Json::Parse(text.str());
    ASSERT_TRUE(kept.IsObject()) << kAfterTutorial;
    saves[run] = FromJson(kept);
    StartOn(run);
    Resume();
    ASSERT_GE(chain().currentObjectiveIndex, ObjectiveManager::kDefaultLastTutorialIndex) << "the tutorial is behind";
  }
  // Shop days from the store as it stands, the first in the session that is running unless `restart`.
  std::vector<Figures> PlayDays(int days, bool restart) {
    std::vector<Figures> figures;
    for (int day = 0; day < days; ++day) {
      if (day > 0 || restart) {
        Restart();
        Resume();
      }
      StockShelves();
      if (HasFatalFailure()) return figures;
      PriceShelves();
      RunTheShop();
      if (HasFatalFailure()) return figures;
      CloseReport();
      AnswerTheRateBox();
      LeaveCounter();
      if (StoreBoard::Instance->isStoreOpen) FlipTheSign();
      float evening = store().cash;
      bool reordered = Order();
      if (HasFatalFailure()) return figures;
      figures.push_back(Record(day, evening, reordered));
      const Figures& f = figures.back();
      std::printf(
          "day %d: cash %.2f before the order, %.2f after, stock %d, licences %d, sections %d, level %d, served %d\n",
          f.day, f.evening, f.cash, f.stock, f.licences, f.sections, f.level, f.served);
      std::fflush(stdout);
      EXPECT_TRUE(f.stock > 0 || f.cash >= kReserve) << "day " << day << " left neither stock nor money";
    }
    return figures;
  }
  void CheckMilestones(const std::vector<Figures>& figures) {
    ASSERT_FALSE(figures.empty());
    EXPECT_TRUE(figures[0].reordered) << "no order after the first shop day";
    for (const Figures& f : figures) {
      if (f.day >= kSecondLicenceBy) EXPECT_GE(f.licences, 2) << "no second licence by day " << f.day;
      if (f.day >= kSectionBy) EXPECT_GE(f.sections, 1) << "no section by day " << f.day;
    }
  }
  std::vector<ItemSO*> ordered_;
  int current_ = 0;
  // The preference stores of the runs; they outlive the game, which writes to them as it quits.
  Save saves[2];
};

// The short run: the first shop day from the store the tutorial leaves, through touches.
TEST_F(PlaythroughTest, TheFirstShopDayEndsInItsReportAndAnOrder) {
  ASSERT_NO_FATAL_FAILURE(StartAfterTutorial(0));
  std::vector<Figures> figures = PlayDays(1, false);
  ASSERT_EQ(figures.size(), 1U);
  EXPECT_GT(figures[0].served, 0);
  EXPECT_TRUE(figures[0].reordered);
  EXPECT_GT(figures[0].stock, 0) << "the evening's order restocks the shelves";
}

TEST_F(PlaythroughTest, ANewPlayerGrowsTheStoreWithoutAdsAndNeverRunsDry) {
  if (Days() == 0) GTEST_SKIP() << "set HEMLINE_PLAYTHROUGH_DAYS to play the whole game";
  NewGame(0);
  std::vector<Figures> figures = PlayGame(Days());
  ASSERT_EQ(static_cast<int>(figures.size()), Days());
  CheckMilestones(figures);
}

// The long form plays the whole game twice; the short one the first shop day twice from the same store.
TEST_F(PlaythroughTest, TheSameSeedAndTouchesEndInTheSameSave) {
  Save& first = saves[0];
  Save& second = saves[1];
  for (int run : {0, 1}) {
    if (Days() > 0) {
      NewGame(run);
      ASSERT_EQ(static_cast<int>(PlayGame(Days()).size()), Days());
    } else {
      ASSERT_NO_FATAL_FAILURE(StartAfterTutorial(run));
      ASSERT_EQ(PlayDays(1, false).size(), 1U);
    }
    world->SendQuit();
    world.reset();
  }
  for (const auto& [key, value] : first) {
    auto other = second.find(key);
    ASSERT_NE(other, second.end()) << key << " is missing from the second save";
    EXPECT_EQ(Text(value), Text(other->second)) << key;
  }
  EXPECT_EQ(first.size(), second.size());
}

}  // namespace
}  // namespace game
