// The finish screen: a panel at the side of the shop with the walls, floors and
// decor tabs, each finish a cell that previews it on the shop and unlocks or chooses it.

#include "content/Finishes.h"
#include "content/HudParts.h"
#include "content/Theme.h"
#include "content/UiKit.h"
#include "engine/animation/AnimatorController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "game/finishes/CustomizeStore.h"
#include "game/hud/UIManager.h"
#include "game/hud/UIMotion.h"
#include "game/store/ItemSO.h"

namespace content {
namespace {
using engine::RectTransform;
using engine::Vec2;

constexpr int kSortingOrder = 15;
constexpr float kPanelWidth = 640;
constexpr float kMargin = theme::kSpace4;
// Both are places of the panel's right edge, measured from the screen's right edge, because of the
// pivot and anchors set in BuildFinishScreen. Shown, it stops one margin inside; hidden, the
// panel's left edge is still two margins outside.
constexpr float kShownX = -kMargin, kHiddenX = kPanelWidth + 2 * kMargin;
constexpr float kOpenSeconds = 0.35f, kCloseSeconds = 0.3f;
constexpr Vec2 kCell{272, 300};
constexpr Vec2 kCellButton{232, 80};
constexpr Vec2 kTab{180, theme::kTouch};
// The clips find the panel by this path from the animator's node, so it has to match the names
// given to the holder and the panel in BuildFinishScreen.
constexpr const char* kPanelPath = "holder/panel";
constexpr float kPromptSeconds = 3;

engine::Text& Words(RectTransform& rect, const char* key, float size, const engine::Color& color,
                    engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
  engine::Text& text = hud::LocalLabel(rect, "Dialogs", key, size, color, align);
  // A translation too long for its box shrinks, though not below the small text size.
  text.SetBestFit(true, theme::kTextSmall, size);
  return text;
}

// The panel slides in from the right edge, and back out before it goes.
engine::AnimatorController& SlideController() {
  using engine::AnimatedProperty;
  using engine::AnimationCurve;
  constexpr const char* kName = "finish screen";
  // The clips and the controller live in the asset store under fixed names, so a second call
  // returns the first controller and doesn't create them again.
  if (auto* made = engine::assets::Find<engine::AnimatorController>(kName)) return *made;
  auto& hidden = engine::assets::Store().Create<engine::AnimationClip>("finish screen hidden");
  hidden.SetCurve(kPanelPath, AnimatedProperty::Active, AnimationCurve::Constant(0, 0, 0));
  auto& open = engine::assets::Store().Create<engine::AnimationClip>("finish screen open");
  // Opening has to switch the panel on as well as move it, since the hidden and close clips leave
  // it inactive.
  open.SetCurve(kPanelPath, AnimatedProperty::Active, AnimationCurve::Constant(0, kOpenSeconds, 1));
  open.SetCurve(kPanelPath, AnimatedProperty::PositionX,
                AnimationCurve::Smooth({{0, kHiddenX}, {kOpenSeconds, kShownX}}));
  auto& close = engine::assets::Store().Create<engine::AnimationClip>("finish screen close");
  // The panel stays active until the slide is over at 0.3 seconds and only then switches off; a
  // smooth curve would pass through values between 1 and 0.
  close.SetCurve(kPanelPath, AnimatedProperty::Active, AnimationCurve::Steps({{0, 1}, {kCloseSeconds, 0}}));
  close.SetCurve(kPanelPath, AnimatedProperty::PositionX,
                 AnimationCurve::Smooth({{0, kShownX}, {kCloseSeconds, kHiddenX}}));
  auto& controller = engine::assets::Store().Create<engine::AnimatorController>(kName);
  controller.AddState("Hidden", &hidden);
  controller.AddState("Open1", &open);
  controller.AddState("Close1", &close);
  return controller;
}

// A button of a cell; its label follows a key of the "Dialogs" table, or is the caller's (null).
kit::LabelledButton CellButton(const char* name, RectTransform& foot, const engine::Color& plate, const char* glyph,
                               const char* key) {
  // The glyph may be null, as it is for the "use" button, which shows words alone.
  kit::LabelledButton button = kit::IconPill(name, foot, {0.5f, 0.5f}, kCellButton, glyph, plate, theme::kWhite);
  if (key) hud::Localize(button.label, "Dialogs", key);
  return button;
}

// Builds the template for one finish's cell. The component sits on the "finish" node below the
// template's root, and its fields are filled at the end with the parts it has to show, hide or
// write to. The walls and the floors get a template each, differing in name and in typeItem.
game::ItemCustomize& CellTemplate(const char* name, game::TypeItem kind) {
  engine::Node& root = engine::World::Current().CreateTemplate(name);
  RectTransform& cell = kit::Place("finish", root.GetTransform(), {0.5f, 0.5f}, kCell);
  auto& item = cell.GetNode().AddComponent<game::ItemCustomize>([&](game::ItemCustomize& c) { c.typeItem = kind; });
  // The ring reaches 6 units past the card on each side and is made before it, so the card covers
  // its middle and only a rim shows. Its corner radius grows by the same 6 to keep the rim even.
  RectTransform& ring = kit::Stretch("tapped", cell, -6);
  kit::Rounded(ring, theme::kTeal, theme::kRadius + 6).SetRaycastTarget(false);
  RectTransform& card = kit::Card("card", cell, {0.5f, 0.5f}, kCell, theme::kCard);
  RectTransform& well = kit::Place("picture", card, {0.5f, 1}, {kCell.x - 32, 172}, {0, -16}, {0.5f, 1});
  engine::Image& plate = kit::Rounded(well, theme::kPaper, theme::kRadiusSmall);
  engine::Image& picture = kit::Fill(kit::Stretch("icon", well, theme::kSpace1), theme::kWhite);
  // The picture lies over the plate that carries the button, so it must let taps through to it.
  picture.SetRaycastTarget(false);
  // The handlers are given by name, so renaming Tap, Select or Unlock in ItemCustomize means
  // changing these strings too.
  kit::MakeButton(well, plate).onClick.AddPersistent(item, "Tap");
  // The three buttons and the "in use" plate are all centred in this one spot at the same size, so
  // they would cover each other if more than one were showing.
  RectTransform& foot = kit::Place("foot", card, {0.5f, 0}, kCellButton, {0, 20}, {0.5f, 0});
  kit::LabelledButton use = CellButton("use", foot, theme::kTeal, nullptr, "finishUse");
  use.button.onClick.AddPersistent(item, "Select");
  kit::LabelledButton cash = CellButton("cash", foot, theme::kCoral, theme::kIconCash, nullptr);
  cash.button.onClick.AddPersistent(item, "Unlock");
  kit::LabelledButton ad = CellButton("ad", foot, theme::kGold, theme::kIconPlayAd, "finishUnlockAd");
  ad.button.onClick.AddPersistent(item, "Unlock");
  RectTransform& inUse = kit::Place("in use", foot, {0.5f, 0.5f}, kCellButton);
  kit::Rounded(inUse, theme::kPaper, kCellButton.y / 2).SetRaycastTarget(false);
  RectTransform& tick = kit::Place("icon", inUse, {0, 0.5f}, {56, kCellButton.y}, {theme::kSpace2, 0}, {0, 0.5f});
  kit::Icon(tick, theme::kIconCheckCircle, 40, theme::kTeal);
  RectTransform& inUseWords = kit::Stretch("words", inUse);
  inUseWords.SetOffsetMin({72, 0});
  Words(inUseWords, "finishInUse", theme::kText, theme::kTeal).SetFontStyle(engine::FontStyle::Bold);
  item.icon = picture;
  item.btnSelect = use.button.GetNode();
  item.btnCash = cash.button.GetNode();
  // The cash button was made without a key so that its label can hold a price, which is why the
  // label itself is handed over here and the other buttons give only their nodes.
  item.txtCash = cash.label;
  item.btnUnlock = ad.button.GetNode();
  // These two names are easy to mix up: imgSellect is the ring around the whole card, and
  // imgselected is the "in use" plate in the foot.
  item.imgSellect = ring.GetNode();
  item.imgselected = inUse.GetNode();
  return item;
}

// A tab's list: a grid of cells in a scroll view below the tabs.
RectTransform& GridList(RectTransform& area, const char* name) {
  RectTransform& list = kit::Stretch(name, area);
  list.GetNode().AddComponent<engine::RectMask>();
  // The clear image draws nothing, but it gives the list a surface that can catch a drag between
  // the cells.
  kit::Fill(list, engine::Color::Clear());
  RectTransform& content = kit::Place("cells", list, {0.5f, 1}, {0, 0}, {}, {0.5f, 1});
  // Anchored along the whole top edge with its pivot at the top, the content takes the list's
  // width and grows downward as rows are added.
  content.SetAnchorMin({0, 1});
  content.SetAnchorMax({1, 1});
  auto& grid = content.GetNode().AddComponent<engine::GridLayout>();
  grid.SetCellSize(kCell);
  grid.SetSpacing({theme::kSpace3, theme::kSpace4});
  grid.SetPadding({0, 0, theme::kSpace2, theme::kSpace4});
  grid.SetChildAlignment(engine::TextAnchor::UpperCenter);
  // Two cells take 544 of the panel's 640 units, which leaves 96 for the gap between them and the
  // margins, so a wider cell or a third column needs a wider panel.
  grid.SetConstraint(engine::GridConstraint::FixedColumnCount, 2);
  // The height follows the rows, and the scroll view needs that height to know how far it can
  // move.
  content.GetNode().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::FitMode::PreferredSize);
  list.GetNode().AddComponent<engine::ScrollView>().SetContent(content);
  // The caller gets the inner grid, where cells are added, and reaches the list around it through
  // its parent.
  return content;
}

// The decor tab: the pieces on sale, and where to order them.
RectTransform& DecorList(RectTransform& area, const std::vector<engine::Ref<game::ItemSO>>& decor) {
  RectTransform& list = kit::Stretch("decor", area);
  RectTransform& hint = kit::Place("hint", list, {0.5f, 1}, {kPanelWidth - 64, 100}, {0, -theme::kSpace2}, {0.5f, 1});
  Words(hint, "decorHint", theme::kText, theme::kMuted);
  // The grid is 576 units wide, so at most four tiles of 128 fit in a row. It has a fixed height
  // and, unlike the other two tabs, no scroll view.
  RectTransform& grid = kit::Place("pieces", list, {0.5f, 1}, {kPanelWidth - 64, 600}, {0, -128}, {0.5f, 1});
  auto& layout = grid.GetNode().AddComponent<engine::GridLayout>();
  layout.SetCellSize({128, 128});
  layout.SetSpacing({theme::kSpace3, theme::kSpace3});
  layout.SetChildAlignment(engine::TextAnchor::UpperCenter);
  // The pieces are for looking at only: no tile has a button, and neither tile nor icon takes
  // taps. Each reference is read at once, so none of them may be null.
  for (const engine::Ref<game::ItemSO>& piece : decor) {
    RectTransform& tile = kit::Place(piece->Name(), grid, {0.5f, 0.5f}, {128, 128});
    kit::Rounded(tile, theme::kPaper, theme::kRadiusSmall).SetRaycastTarget(false);
    engine::Image& icon = kit::Fill(kit::Stretch("icon", tile, 8), theme::kWhite);
    icon.SetSprite(piece->itemIcon);
    icon.SetPreserveAspect(true);
    icon.SetRaycastTarget(false);
  }
  return list;
}

// The prompt shown when a finish costs more than the cash: it comes and goes by itself.
engine::Node& MoreCash(RectTransform& panel) {
  // The 66 is half the card's height, so its lower edge sits 36 units above the bottom of the
  // panel.
  RectTransform& card = kit::Place("more cash", panel, {0.5f, 0}, {kPanelWidth - 64, 132}, {0, 36 + 66});
  kit::Rounded(card, theme::kCoral, theme::kRadius);
  RectTransform& icon = kit::Place("icon", card, {0, 0.5f}, {72, 72}, {theme::kSpace4, 0}, {0, 0.5f});
  kit::Icon(icon, theme::kIconCash, 56, theme::kWhite);
  RectTransform& words = kit::Stretch("words", card);
  words.SetOffsetMin({120, theme::kSpace2});
  words.SetOffsetMax({-theme::kSpace4, -theme::kSpace2});
  Words(words, "moreCash", theme::kText, theme::kWhite, engine::TextAnchor::MiddleLeft)
      .SetHorizontalOverflow(engine::HorizontalOverflow::Wrap);
  card.GetNode().AddComponent<game::AutoDisableUI>([](game::AutoDisableUI& a) { a.delay = kPromptSeconds; });
  // The card starts switched off, and whoever shows it need only activate it, as AutoDisableUI
  // carries the delay of 3 seconds. Being a child of the panel, it can't be seen while the panel
  // is inactive.
  card.GetNode().SetActive(false);
  return card.GetNode();
}

void Tabs(RectTransform& panel, game::CustomizeStore& screen) {
  // The tabs sit in a teal track, so the chosen one stands out as a white pill and
  // the others read as part of the track.
  constexpr float kTrackPad = theme::kSpace1;
  // Three tabs have two gaps between them and one pad at each end, hence four pads in the width.
  // The outer tabs end at 270 units plus one pad from the centre, and the track at 270 plus two.
  RectTransform& row = kit::Place("tabs", panel, {0.5f, 1},
                                  {3 * kTab.x + 2 * kTrackPad + 2 * kTrackPad, kTab.y + 2 * kTrackPad}, {0, -176});
  kit::Rounded(row, theme::kTeal, kTab.y / 2 + kTrackPad).SetRaycastTarget(false);
  const std::pair<const char*, const char*> tabs[] = {
      {"walls", theme::kIconTexture}, {"floors", theme::kIconTexture}, {"decorTab", theme::kIconFlower}};
  for (int i = 0; i < 3; ++i) {
    float x = (static_cast<float>(i) - 1) * (kTab.x + kTrackPad);
    RectTransform& tab = kit::Place(tabs[i].first, row, {0.5f, 0.5f}, kTab, {x, 0});
    engine::Image& back = kit::Rounded(tab, theme::kTeal, kTab.y / 2);
    RectTransform& icon = kit::Place("icon", tab, {0, 0.5f}, {40, kTab.y}, {theme::kSpace2, 0}, {0, 0.5f});
    engine::Text& glyph = kit::Icon(icon, tabs[i].second, 32, theme::kWhite);
    RectTransform& words = kit::Stretch("words", tab);
    words.SetOffsetMin({60, 0});
    words.SetOffsetMax({-theme::kSpace2, 0});
    engine::Text& label = Words(words, tabs[i].first, theme::kText, theme::kWhite);
    label.SetFontStyle(engine::FontStyle::Bold);
    label.SetHorizontalOverflow(engine::HorizontalOverflow::Overflow);
    engine::Ref<game::CustomizeStore> ref(screen);
    kit::MakeButton(tab, back).onClick.AddListener(engine::Callback<>::Function(&screen, [ref, i] { ref->Tab(i); }));
    // The three lists are filled in step, so entry i of each belongs to the tab that calls Tab(i):
    // 0 for walls, 1 for floors and 2 for decor. Reordering the tabs changes what those numbers
    // mean.
    screen.img.emplace_back(back);
    screen.icon.emplace_back(glyph);
    screen.text.emplace_back(label);
  }
}
}  // namespace

// Builds the whole screen in its hidden place and returns its component. The UIManager has to
// exist already, because the prompt for more cash is handed to it at the end.
game::CustomizeStore& BuildFinishScreen(const FinishScreenParts& parts) {
  engine::Node& node = engine::Node::Create<RectTransform>("finish screen");
  node.AddComponent<engine::CanvasScaler>();
  node.AddComponent<engine::Canvas>().SetSortingOrder(kSortingOrder);
  auto& root = static_cast<RectTransform&>(node.GetTransform());
  // The holder has no width and stands along the screen's right edge at full height, so the
  // panel's place doesn't depend on how wide the screen is.
  RectTransform& holder = kit::Place("holder", root, {1, 0.5f}, {0, 0});
  holder.SetAnchorMin({1, 0});
  holder.SetAnchorMax({1, 1});
  RectTransform& panel = kit::Card("panel", holder, {0, 0.5f}, {kPanelWidth, 0}, theme::kCard);
  panel.SetAnchorMin({0, 0});
  panel.SetAnchorMax({0, 1});
  panel.SetPivot({1, 0.5f});
  // With the anchors at top and bottom, a negative height means that much less than the holder's,
  // which leaves one margin above and one below.
  panel.SetSizeDelta({kPanelWidth, -2 * kMargin});
  panel.SetAnchoredPosition({kHiddenX, 0});
  RectTransform& title = kit::Place("title", panel, {0, 1}, {440, 96}, {theme::kSpace6, -theme::kSpace4}, {0, 1});
  Words(title, "customizeTitle", theme::kTitle, theme::kCharcoal, engine::TextAnchor::MiddleLeft)
      .SetFontStyle(engine::FontStyle::Bold);

  node.AddComponent<engine::Animator>([](engine::Animator& a) {
    a.controller = &SlideController();
    // Unscaled time lets the panel slide even while the game's clock is slowed or stopped.
    a.updateMode = engine::AnimationUpdateMode::UnscaledTime;
  });
  auto& store = node.AddComponent<game::CustomizeStore>([&](game::CustomizeStore& s) {
    s.mat1 = parts.floorAndWalls;
    s.mat2 = parts.walls;
    s.textureFloor = parts.floorTextures;
    s.textureWall = parts.wallTextures;
    s.active = theme::kWhite;
    s.inactive = theme::kTeal;
  });
  kit::IconButton("close", panel, {1, 1}, theme::kTouch, theme::kIconCloseCross, theme::kPaper, theme::kCharcoal,
                  {-theme::kSpace4 - theme::kTouch / 2, -theme::kSpace4 - theme::kTouch / 2})
      .onClick.AddListener(engine::Callback<>::Function(&store, [ref = engine::Ref(store)] { ref->BTNClick(0); }));
  // The tabs need the finished component, since they add to its lists and their buttons call it.
  Tabs(panel, store);
  RectTransform& area = kit::Stretch("lists", panel, theme::kSpace4);
  area.SetOffsetMax({-theme::kSpace4, -248});
  store.gridwalls = GridList(area, "walls");
  store.gridfloor = GridList(area, "floors");
  // The store keeps two levels of each tab: the grid that holds the cells, and the masked list
  // around it that is the tab's whole content.
  store.Listwalls = store.gridwalls->GetNode().Parent();
  store.Listfloor = store.gridfloor->GetNode().Parent();
  store.Listdecor = DecorList(area, parts.decor).GetNode();
  store.wallsPreabs = CellTemplate("WallCell", game::TypeItem::wall);
  store.floorPrefab = CellTemplate("FloorCell", game::TypeItem::floor);
  game::UIManager::Instance().morecash = MoreCash(panel);
  return store;
}

}  // namespace content
