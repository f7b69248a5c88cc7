/*
 * Builds the shop's computer: desk, monitor, a world canvas with the screen's pages, and the
 * camera that looks at it. BuildComputer places the computer's node first, because the screen
 * takes its position from it, and adds the PC before the pages, which wire themselves to it.
 * BuildPages makes the screen manager before the top bar and the tabs, and each tab ties a button
 * to one page. Taps are bound by method name, so those strings must match the methods they call.
 */
#include "content/Computer.h"

#include <cmath>

#include "content/Catalogue.h"
#include "content/ComputerParts.h"
#include "content/Models.h"
#include "content/ShopLayout.h"
#include "content/ShopPalette.h"
#include "content/Theme.h"
#include "content/UiKit.h"
#include "engine/core/Format.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "game/computer/BankPanel.h"
#include "game/computer/PC.h"
#include "game/computer/PCScreenManager.h"
#include "game/computer/StorePanel.h"
#include "game/props/MarkerMotion.h"
#include "game/shopname/MapGeometry.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace content {

// Cash and energy on the screen's top bar, while the HUD is away.
class ScreenWallet : public engine::Component {
 public:
  engine::Ref<engine::Text> cash, energy;

 protected:
  // Both labels are rewritten every frame. Without a store database they keep the text they have.
  void Frame() override {
    const game::StoreDatabase* store = game::SceneReferences::Get().storeDatabase.TryGet();
    if (!store) return;
    cash->SetText(engine::format::Money(store->cash));
    energy->SetText(std::to_string(store->energy));
  }

  ENGINE_CLASS(ScreenWallet, engine::Component, (cash, energy), (), ())
};

namespace {
using engine::RectTransform;
using engine::Vec2;
using engine::Vec3;
namespace palette = shop::palette;

// The desk is a standing counter; the screen faces the way the spot faces (+z).
constexpr float kDeskHeight = 1.02f;
constexpr Vec3 kDeskSize{1.2f, 0.05f, 0.62f};
constexpr float kScreenWidth = 0.64f;
constexpr Vec3 kScreenCentre{0, 1.4f, -0.12f};
// Canvas units across the screen. 0.64 m / 1920 makes one unit a third of a millimetre, so 1080
// units are 0.36 m, the 16:9 height MonitorModel gives its case before the rim.
constexpr float kScreenUnits = 1920;
constexpr Vec2 kScreenSize{1920, 1080};
constexpr float kPcCameraDistance = 0.62f;
constexpr float kPcCameraFov = 34;
// The narrowest screens of the camera's two closer steps: 14:9 and 4:3.
constexpr float kFullHDFitAspect = 14.0f / 9, kSquareFitAspect = 4.0f / 3;
constexpr Vec2 kTabSize{280, 124};

void DeskModel(engine::MeshBuilder& b) {
  b.Box(kDeskSize, 0.012f, palette::kOak, {{0, kDeskHeight - kDeskSize.y / 2, 0}});
  b.Box({1.1f, kDeskHeight - 0.1f, 0.04f}, 0.01f, palette::kOakDark, {{0, (kDeskHeight - 0.1f) / 2, -0.26f}});
  for (float x : {-0.56f, 0.56f})
    b.Box({0.05f, kDeskHeight - kDeskSize.y, 0.56f}, 0.01f, palette::kCharcoal,
          {{x, (kDeskHeight - kDeskSize.y) / 2, 0}});
  b.Box({0.46f, 0.36f, 0.5f}, 0.012f, palette::kTeal, {{-0.28f, 0.5f, -0.02f}});
  // The cabinet's front is at z = 0.23, so a 5 mm strip centred at 0.232 stands out 4.5 mm.
  b.Box({0.4f, 0.02f, 0.005f}, 0, palette::kOak, {{-0.28f, 0.56f, 0.232f}});
  b.Box({0.4f, 0.02f, 0.005f}, 0, palette::kOak, {{-0.28f, 0.42f, 0.232f}});
}

void MonitorModel(engine::MeshBuilder& b) {
  // The case's front face is at z = -0.1225, just behind the screen's centre at -0.12. Moving it
  // forward would bury the canvas.
  b.Box({kScreenWidth + 0.04f, kScreenWidth * 9 / 16 + 0.04f, 0.035f}, 0.012f, palette::kCharcoal,
        {kScreenCentre - Vec3(0, 0, 0.02f)});
  b.Box({0.05f, 0.28f, 0.04f}, 0.01f, palette::kCharcoal, {{0, kDeskHeight + 0.14f, -0.16f}});
  b.Box({0.26f, 0.015f, 0.18f}, 0.006f, palette::kCharcoal, {{0, kDeskHeight + 0.008f, -0.13f}});
  b.Box({0.46f, 0.018f, 0.15f}, 0.006f, palette::kCream, {{-0.02f, kDeskHeight + 0.009f, 0.12f}});
  b.Box({0.06f, 0.02f, 0.1f}, 0.008f, palette::kCream, {{0.31f, kDeskHeight + 0.01f, 0.12f}});
}

// The screen's canvas on the monitor's face, a plane facing along the spot's +z. It is a
// root of its own, so that while it fills the display its space is the screen's pixels.
RectTransform& ScreenCanvas(engine::Transform& computer) {
  engine::Node& node = engine::Node::Create<RectTransform>("computer screen");
  auto& rect = static_cast<RectTransform&>(node.GetTransform());
  rect.SetSizeDelta(kScreenSize);
  // Taken once from the computer, which must already stand in its place: this node is not its
  // child and does not follow it.
  rect.SetPosition(computer.TransformPoint(kScreenCentre + Vec3(0, 0, 0.001f)));
  // A world canvas reads from behind its forward axis, so it needs half a turn to be read from +z.
  rect.SetRotation(computer.Rotation() * engine::EulerToQuat({0, 180, 0}));
  // Shrinks canvas units to metres; the layout above it can work in units of a 1920 x 1080 screen.
  rect.SetLocalScale(Vec3(kScreenWidth / kScreenUnits));
  node.AddComponent<engine::CanvasScaler>();
  node.AddComponent<engine::Canvas>([](engine::Canvas& c) { c.SetSortingOrder(20); })
      .SetRenderMode(engine::RenderMode::WorldSpace);
  return rect;
}

// What the screen shows in the world: the shop's name on the blue desktop.
void Wallpaper(RectTransform& screen) {
  RectTransform& desktop = kit::Stretch("desktop", screen);
  kit::Fill(desktop, theme::kScreenBlue);
  RectTransform& icon = kit::Place("icon", desktop, {0.5f, 0.5f}, {360, 360}, {0, 120});
  kit::Icon(icon, theme::kIconStore, 300, theme::kWhite);
  RectTransform& name = kit::Place("name", desktop, {0.5f, 0.5f}, {1600, 200}, {0, -200});
  engine::Text& label = kit::Label(name, "", 140, theme::kWhite);
  label.SetFontStyle(engine::FontStyle::Bold);
  label.SetBestFit(true, 40, 140);
  // The label is made empty; its text is left to MapGeometry, as with the name in the top bar.
  desktop.GetNode().AddComponent<game::MapGeometry>([&](game::MapGeometry& m) { m.storeNameLabel1 = label; });
}

// A chip of the top bar with an icon and a number; a tap on it opens the bank page.
engine::Text& WalletChip(RectTransform& bar, const char* glyph, const engine::Color& tint, float right,
                         game::PCScreenManager& manager) {
  // Anchor and pivot are both on the right, so the offset is the gap between the bar's right end
  // and the chip's.
  RectTransform& chip = kit::Place("chip", bar, {1, 0.5f}, {300, 80}, {-right, 0}, {1, 0.5f});
  kit::MakeButton(chip, kit::Rounded(chip, theme::kScreenGround, 40)).onClick.AddPersistent(manager, "SelectBank");
  RectTransform& disc = kit::Place("icon", chip, {0, 0.5f}, {64, 64}, {8, 0}, {0, 0.5f});
  kit::Rounded(disc, tint, 32);
  kit::Icon(disc, glyph, 38, theme::kWhite);
  engine::Text& value =
      kit::Label(chip, "", theme::kTextLarge, theme::kScreenInk, engine::TextAnchor::MiddleRight, theme::kSpace3);
  value.SetFontStyle(engine::FontStyle::Bold);
  return value;
}

void TopBar(RectTransform& pages, game::PC& pc, game::PCScreenManager& manager) {
  RectTransform& bar = kit::Place("top bar", pages, {0, 1}, {0, pc::kTopBarHeight}, {}, {0, 1});
  // With anchors at both upper corners the width of 0 means the full width of the parent, while
  // the height stays fixed.
  bar.SetAnchorMax({1, 1});
  kit::Fill(bar, theme::kWhite);
  RectTransform& line = kit::Place("line", bar, {0, 0}, {0, 3}, {}, {0, 0});
  line.SetAnchorMax({1, 0});
  kit::Fill(line, theme::kScreenLine);
  RectTransform& title = kit::Place("name", bar, {0, 0.5f}, {900, pc::kTopBarHeight}, {pc::kPagePadding, 0}, {0, 0.5f});
  engine::Text& name = kit::Label(title, "", theme::kTitle, theme::kScreenInk, engine::TextAnchor::MiddleLeft);
  name.SetFontStyle(engine::FontStyle::Bold);
  name.SetBestFit(true, theme::kText, theme::kTitle);
  title.GetNode().AddComponent<game::MapGeometry>([&](game::MapGeometry& m) { m.storeNameLabel1 = name; });
  engine::Text& cash = WalletChip(bar, theme::kIconCash, theme::kTeal, 360, manager);
  engine::Text& energy = WalletChip(bar, theme::kIconEnergy, theme::kCoral, pc::kPagePadding, manager);
  bar.GetNode().AddComponent<ScreenWallet>([&](ScreenWallet& w) {
    w.cash = cash;
    w.energy = energy;
  });
  // WalletChip puts each label straight into its chip, so the parent is the whole chip with icon
  // and background. A node added between the two would change what PC is given here.
  pc.text1 = cash.GetNode().Parent();
  pc.text2 = energy.GetNode().Parent();
}

game::TabBtn& SideTab(RectTransform& column, const char* key, const char* glyph, game::PCScreenManager& manager,
                      game::TabPanel& page) {
  // The key is both the node's name and the key its words are looked up by.
  RectTransform& tab = kit::Place(key, column, {0.5f, 1}, kTabSize);
  tab.GetNode().AddComponent<engine::LayoutElement>().SetPreferredSize(kTabSize);
  engine::Image& back = kit::Rounded(tab, theme::kScreenBlue, theme::kRadius);
  RectTransform& iconRect = kit::Place("icon", tab, {0, 0.5f}, {64, 64}, {theme::kSpace3, 0}, {0, 0.5f});
  engine::Text& glyphText = kit::Icon(iconRect, glyph, 48, theme::kWhite);
  RectTransform& labelRect = kit::Stretch("words", tab);
  // Room for the 64 wide icon and a gap of 12 after it.
  labelRect.SetOffsetMin({theme::kSpace3 + 76, 0});
  labelRect.SetOffsetMax({-theme::kSpace2, 0});
  engine::Text& label =
      pc::Words(labelRect, "Pc", key, theme::kTextLarge, theme::kWhite, engine::TextAnchor::MiddleLeft);
  label.SetFontStyle(engine::FontStyle::Bold);
  label.SetHorizontalOverflow(engine::HorizontalOverflow::Overflow);
  label.SetBestFit(true, theme::kTextSmall, theme::kTextLarge);
  engine::Button& button = kit::MakeButton(tab, back);
  auto& tabBtn = tab.GetNode().AddComponent<game::TabBtn>([&](game::TabBtn& t) {
    t.visual = back.GetTransform();
    t.screenManager = manager;
    t.tabPanel = page;
    t.active = theme::kWhite;
    // The same blue the back was drawn with, so a new tab looks unselected from the start.
    t.inactive = theme::kScreenBlue;
    t.icon = glyphText;
    t.txt = label;
  });
  // Bound last, because the click needs the finished TabBtn as its target.
  button.onClick.AddPersistent(tabBtn, "OnClick");
  return tabBtn;
}

struct SideBar {
  RectTransform& column;
  RectTransform& foot;
};

SideBar MakeSideBar(RectTransform& pagesRoot) {
  RectTransform& side = kit::Place("side bar", pagesRoot, {0, 0}, {pc::kSideBarWidth, 0}, {}, {0, 0});
  side.SetAnchorMax({0, 1});
  kit::Fill(side, theme::kScreenBlue);
  RectTransform& logo = kit::Place("logo", side, {0.5f, 1}, {kTabSize.x, 140}, {0, -20}, {0.5f, 1});
  kit::Icon(logo, theme::kIconStore, 88, theme::kWhite);
  // Four tabs of 124 take 496 of the 700, which leaves 204 for the three gaps. More tabs need this
  // height checked against the foot.
  RectTransform& column = kit::Place("tabs", side, {0.5f, 1}, {kTabSize.x, 700}, {0, -180}, {0.5f, 1});
  auto& list = column.GetNode().AddComponent<engine::VerticalLayout>();
  list.SetSpacing(theme::kSpace3);
  list.SetChildForceExpand(engine::RectAxis::Vertical, false);
  // The layout only stacks the tabs; their size stays the kTabSize that SideTab gives them.
  list.SetChildControlsSize(engine::RectAxis::Horizontal, false);
  list.SetChildControlsSize(engine::RectAxis::Vertical, false);
  RectTransform& foot = kit::Place("foot", side, {0.5f, 0}, {kTabSize.x, theme::kTouch}, {0, 40}, {0.5f, 0});
  return {column, foot};
}

// The loading cover over the pages, faded out as the screen opens; it only shows, so
// taps go through it to the pages.
engine::CanvasGroup& LoadingCover(RectTransform& pagesRoot) {
  RectTransform& cover = kit::Stretch("loading", pagesRoot);
  kit::Fill(cover, theme::kScreenBlue).SetRaycastTarget(false);
  RectTransform& icon = kit::Place("icon", cover, {0.5f, 0.5f}, {240, 240}, {0, 80});
  kit::Icon(icon, theme::kIconStore, 200, theme::kWhite);
  RectTransform& words = kit::Place("words", cover, {0.5f, 0.5f}, {900, 100}, {0, -100});
  pc::Words(words, "Messages", "loading", theme::kTitle, theme::kWhite);
  auto& group = cover.GetNode().AddComponent<engine::CanvasGroup>();
  // Starts hidden. PC receives the group through its loading field.
  cover.GetNode().SetActive(false);
  return group;
}

// The services' prices and levels, as the store's data sets them.
pc::ServiceTerms Terms() {
  // LoadCatalogue must have run, and store.json must hold both services, each with a price and a
  // requiredLevel, since the results of Find are used directly. Fractions are cut off: 49.9
  // becomes 49.
  const engine::Json& services = *Store().store.Find("services");
  auto terms = [&](const char* name) {
    const engine::Json& service = *services.Find(name);
    return pc::ServiceTerms::Terms{static_cast<int>(service.Find("price")->AsNumber()),
                                   static_cast<int>(service.Find("requiredLevel")->AsNumber())};
  };
  return {terms("GarbageService"), terms("HireCashierService")};
}

void BuildPages(RectTransform& screen, game::PC& pc, const FinishList& floors, const FinishList& walls) {
  RectTransform& pagesRoot = kit::Stretch("pages", screen);
  kit::Fill(pagesRoot, theme::kScreenGround);
  SideBar side = MakeSideBar(pagesRoot);
  RectTransform& area = kit::Stretch("page area", pagesRoot);
  // Keeps the area clear of the side bar, which has a fixed width on the left.
  area.SetOffsetMin({pc::kSideBarWidth, 0});
  // Both the top bar and the tabs take the manager, so it has to exist before them.
  auto& manager = pagesRoot.GetNode().AddComponent<game::PCScreenManager>();
  TopBar(area, pc, manager);
  RectTransform& pages = kit::Stretch("pages", area);
  // Leaves the strip under the top bar's height free, so that no page starts beneath it.
  pages.SetOffsetMax({0, -pc::kTopBarHeight});

  // The shop page comes first because the manage page takes it as an argument. The tabs stack in
  // the order of the SideTab calls.
  game::StorePanel& shop = pc::BuildShopPage(pages, pc);
  game::TabBtn& shopTab = SideTab(side.column, "tabShop", theme::kIconStore, manager, shop);
  SideTab(side.column, "tabManage", theme::kIconBriefcase, manager, pc::BuildManagePage(pages, shop, Terms()));
  SideTab(side.column, "tabDecor", theme::kIconPalette, manager, pc::BuildDecorPage(pages, pc, floors, walls));
  // The manager holds this tab itself, because the wallet chips ask it for the bank page without a
  // tap on the tab.
  manager.bankTab = SideTab(side.column, "tabBank", theme::kIconBank, manager, pc::BuildBankPage(pages));
  manager.selectingTab = shopTab;

  engine::Button& exit = pc::Pill("exit", side.foot, {0.5f, 0.5f}, {kTabSize.x, theme::kTouch}, "Pc", "exit",
                                  theme::kWhite, theme::kScreenBlue, {}, theme::kIconLogout);
  exit.onClick.AddPersistent(pc, "LeavePC");
  // PC gets the pages' node here and the canvas around it in BuildComputer. The wallpaper is a
  // sibling of the pages, so switching this node leaves it alone.
  pc.canvas = pagesRoot.GetNode();
  pc.screenmanager = manager;
  // Made last, so that it comes after the side bar and the page area among its siblings and lies
  // over both.
  pc.loading = LoadingCover(pagesRoot);
}

engine::Node& PcCamera(engine::Transform& computer) {
  engine::Node& eye = engine::Node::Create("computer camera", &computer);
  // At 0.62 m and 34 degrees the view is 2 x 0.62 x 0.3057 = 0.379 m high, just more than the
  // screen's 0.36.
  eye.GetTransform().SetLocalPosition(kScreenCentre + Vec3(0, 0, kPcCameraDistance));
  // Half a turn, so that the camera in front of the screen looks back at it along -z.
  eye.GetTransform().SetLocalEulerAngles({0, 180, 0});
  eye.AddComponent<engine::Camera>([](engine::Camera& c) {
    c.SetFieldOfView(kPcCameraFov);
    c.SetDepth(1);
  });
  // On a wide screen the distance fits the screen's height; narrower ones step back until its width fits.
  eye.AddComponent<game::AutoAdjustCamera>([](game::AutoAdjustCamera& a) {
    float halfHeight = std::tan(glm::radians(kPcCameraFov / 2));
    // Gives a z in the computer's space, not a distance to the screen, which is why
    // kScreenCentre.z is added. 14:9 gives -0.12 + 0.32 / (0.3057 x 1.556) = 0.553 and 4:3 gives
    // 0.665, while the camera's own place is at 0.5.
    auto widthFits = [&](float aspect) { return kScreenCentre.z + kScreenWidth / 2 / (halfHeight * aspect); };
    a.fullHDDistance = widthFits(kFullHDFitAspect);
    a.squareDistance = widthFits(kSquareFitAspect);
  });
  // Built switched off, so it does not render over the player's view before it is wanted.
  eye.SetActive(false);
  return eye;
}
}  // namespace

game::PC& BuildComputer(const FinishList& floors, const FinishList& walls) {
  engine::Node& computer = engine::Node::Create("computer");
  computer.GetTransform().SetPosition(shop::kComputer.position);
  computer.GetTransform().SetEulerAngles(shop::kComputer.rotation);
  computer.SetLayer(engine::layers::NameToLayer("Interactable"));
  models::Show(models::Cached("computer desk", DeskModel), "desk", &computer.GetTransform());
  models::Show(models::Cached("computer monitor", MonitorModel), "monitor", &computer.GetTransform());
  computer.AddComponent<engine::BoxCollider>([](engine::BoxCollider& c) {
    // Reaches from the floor to 0.25 above the screen's centre, 1.65 in all, so that one box
    // covers desk and monitor. Its centre is at half that, 0.825.
    c.SetSize({kDeskSize.x, kScreenCentre.y + 0.25f, kDeskSize.z});
    c.SetCenter({0, (kScreenCentre.y + 0.25f) / 2, 0});
  });
  auto& outline = computer.AddComponent<engine::Outline>([](engine::Outline& o) { o.SetColor(theme::kGold); });
  outline.SetEnabled(false);
  engine::Node& stand = engine::Node::Create("computer player", &computer.GetTransform());
  // Set as a world position although the node is the computer's child, so the computer's own place
  // and turn are not added to it.
  stand.GetTransform().SetPosition(shop::kComputerPlayer.position);
  // Has to exist before BuildPages, which fills in its screen fields and binds the exit button to
  // it.
  auto& pc = computer.AddComponent<game::PC>([&](game::PC& p) {
    p.outline = outline;
    p.playerPos = stand.GetTransform();
    p.pcCam = PcCamera(computer.GetTransform());
  });
  RectTransform& screen = ScreenCanvas(computer.GetTransform());
  Wallpaper(screen);
  BuildPages(screen, pc, floors, walls);
  pc.canvasPC = screen.GetNode().GetComponent<engine::Canvas>();
  return pc;
}

}  // namespace content
