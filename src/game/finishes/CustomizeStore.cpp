/*
 * Runs the screen where wall and floor finishes are previewed, unlocked and chosen. FirstFrame
 * builds one cell for each finish; a cell passes its taps to LoadTap, Selected or Unlock with its
 * id and kind. That id indexes the finishes, unlock flags, cells and textures alike, so these
 * lists must agree in order and length. A tap changes the materials and the tapped id, while
 * Selected also changes the choice in the user's data and saves it.
 */
#include "game/finishes/CustomizeStore.h"

#include "engine/async/Tween.h"
#include "engine/storage/Preferences.h"
#include "game/ads/AdsManager.h"
#include "game/finishes/DataCustomize.h"
#include "game/hud/Fade.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/Notification.h"
#include "game/hud/SceneParts.h"
#include "game/hud/UIManager.h"
#include "game/save/DataManager.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game {
namespace {
constexpr const char* kFloorTex = "_FloorTex";
constexpr const char* kWallTex = "_WallTex";
constexpr const char* kFloorSlide = "_FloorSlide";
constexpr const char* kWallSlide = "_WallSlide";

DataUser& User() { return DataManager::Instance().data; }

// A choice or an unlock lands in the save with the cash it took.
void SaveUser() {
  DataManager::Instance().SaveData();
  engine::prefs::Save();
}

// Slides a material's parameter from 0 to 1, as a new texture replaces the one before it.
void Slide(engine::Material& material, const char* parameter, float seconds) {
  engine::Ref<engine::Material> ref(material);
  // The parameter is set to 0 first because the tween starts from the value its getter reads;
  // after an earlier slide that would be 1 already.
  material.SetFloat(parameter, 0);
  engine::tween::To(
      &material, [ref, parameter] { return ref->GetFloat(parameter); },
      [ref, parameter](float v) { ref->SetFloat(parameter, v); }, 1, seconds)
      .SetEase(engine::Ease::Linear);
}
}  // namespace

const std::vector<engine::Ref<DataCustomize>>& CustomizeStore::Finishes(TypeItem kind) {
  DataManager& data = DataManager::Instance();
  return kind == TypeItem::wall ? data.dataWalls : data.dataFloor;
}

// Returns the list in the user's data itself, so a flag set through it is part of the next save. A
// kind other than wall counts as floor here, as it does in Finishes and Chosen.
std::vector<bool>& CustomizeStore::Unlocks(TypeItem kind) {
  game::Unlock& unlock = User().dataUnlock;
  return kind == TypeItem::wall ? unlock.unlockWalls : unlock.unlockfloors;
}

int& CustomizeStore::Chosen(TypeItem kind) { return kind == TypeItem::wall ? User().idwall : User().idfloor; }

void CustomizeStore::Created() {
  Singleton<CustomizeStore>::Created();
  animator = GetComponent<engine::Animator>();
}

// The tapped ids start at the saved choices, whose cells Loadata has marked, so the first tap on
// another cell has the right one to clear.
void CustomizeStore::FirstFrame() {
  BuildCells(TypeItem::floor);
  BuildCells(TypeItem::wall);
  Tab(0);
  idwalltap = User().idwall;
  idfloortap = User().idfloor;
  ShowChosen();
}

void CustomizeStore::BuildCells(TypeItem kind) {
  const auto& finishes = Finishes(kind);
  const engine::Ref<ItemCustomize>& prefab = kind == TypeItem::wall ? wallsPreabs : floorPrefab;
  engine::Transform* grid = (kind == TypeItem::wall ? gridwalls : gridfloor).Get();
  for (size_t i = 0; i < finishes.size(); ++i) {
    ItemCustomize& cell = GetWorld().Instantiate(*prefab, grid);
    cell.GetNode().SetActive(true);
    cell.id = static_cast<int>(i);
    if (engine::Image* picture = cell.icon.TryGet()) picture->SetSprite(finishes[i]->icon);
    // Loadata looks up the choice and the lock by the cell's id, so the id has to be set before
    // it.
    cell.Loadata();
    // Loadata may have shown a button for a locked finish; cells start without any, and LoadTap
    // shows the fitting one.
    SetShown(cell.btnUnlock, false);
    SetShown(cell.btnSelect, false);
    SetShown(cell.btnCash, false);
    if (finishes[i]->typeUnlock == DataCustomize::Type::Cash) SetText(cell.txtCash, std::to_string(finishes[i]->value));
    Cells(kind).emplace_back(cell);
  }
}

// Puts the saved finishes back on the materials, which also ends a preview.
void CustomizeStore::ShowChosen() {
  LoadTexture(User().idfloor, TypeItem::floor);
  LoadTexture(User().idwall, TypeItem::wall);
}

// Tab 0 shows the walls, 1 the floors and 2 the decor. The chosen tab gets the active colour
// behind inactive-coloured ink, the others the inactive colour behind white.
void CustomizeStore::Tab(int id) {
  SetShown(Listwalls, id == 0);
  SetShown(Listfloor, id == 1);
  SetShown(Listdecor, id == 2);
  for (size_t j = 0; j < img.size(); ++j) {
    bool chosen = static_cast<int>(j) == id;
    if (engine::Image* back = img[j].TryGet()) TintTo(*back, chosen ? active : inactive, kTabTintSeconds);
    engine::Color ink = chosen ? inactive : engine::Color::White();
    // The icon and text lists may be shorter than the list of tab images, so each has its own
    // bounds test.
    if (j < icon.size())
      if (engine::Graphic* glyph = icon[j].TryGet()) glyph->SetColor(ink);
    if (j < text.size()) SetColor(text[j], ink);
  }
}

// Swaps the texture at once, without the slide LoadStore adds. The wall texture goes on both
// materials, the floor's on mat1 alone.
void CustomizeStore::LoadTexture(int id, TypeItem kind) {
  if (kind == TypeItem::wall) {
    engine::Texture* texture = textureWall[static_cast<size_t>(id)].Get();
    mat1->SetTexture(kWallTex, texture);
    mat2->SetTexture(kWallTex, texture);
  } else {
    mat1->SetTexture(kFloorTex, textureFloor[static_cast<size_t>(id)].Get());
  }
}

void CustomizeStore::LoadTap(TypeItem kind, int id) {
  // The texture is set before the early return: closing the screen restores the chosen finish but
  // keeps the tapped id, so tapping that same cell again must still bring its preview back.
  LoadTexture(id, kind);
  int& tapped = Tapped(kind);
  if (id == tapped) return;
  ItemCustomize& last = *Cells(kind)[static_cast<size_t>(tapped)];
  // The cell left behind loses its chosen mark too; tapping it again brings the mark back, as the
  // choice itself has not changed.
  last.LoadStatus(false, false, false);
  SetShown(last.btnSelect, false);
  SetShown(last.btnCash, false);
  ItemCustomize& cell = *Cells(kind)[static_cast<size_t>(id)];
  SetShown(cell.imgSellect, true);
  // An unlocked finish shows either its chosen mark or the select button; a locked one shows the
  // cash or the unlock button by its type.
  if (Unlocks(kind)[static_cast<size_t>(id)]) {
    bool chosen = id == Chosen(kind);
    SetShown(cell.imgselected, chosen);
    SetShown(cell.btnSelect, !chosen);
  } else {
    bool byCash = Finishes(kind)[static_cast<size_t>(id)]->typeUnlock == DataCustomize::Type::Cash;
    SetShown(cell.btnSelect, false);
    SetShown(byCash ? cell.btnCash : cell.btnUnlock, true);
  }
  tapped = id;
}

// Makes a finish the user's choice and saves it. The cell chosen before is not touched here:
// LoadTap clears its marks when the tap moves away from it.
void CustomizeStore::Selected(int id, TypeItem kind) {
  Tapped(kind) = id;
  Chosen(kind) = id;
  ItemCustomize& cell = *Cells(kind)[static_cast<size_t>(id)];
  cell.LoadStatus(false, true, true);
  SetShown(cell.btnSelect, false);
  SetShown(cell.btnCash, false);
  const auto& textures = kind == TypeItem::wall ? textureWall : textureFloor;
  LoadStore(kind, *textures[static_cast<size_t>(id)]);
  SaveUser();
}

void CustomizeStore::LoadStore(TypeItem kind, engine::Texture& texture) {
  if (kind == TypeItem::floor) {
    mat1->SetTexture(kFloorTex, &texture);
    Slide(*mat1, kFloorSlide, kSlideSeconds);
    return;
  }
  // Both wall materials slide together, so the new texture spreads over them at the same pace.
  for (engine::Material* material : {mat1.Get(), mat2.Get()}) {
    material->SetTexture(kWallTex, &texture);
    Slide(*material, kWallSlide, kSlideSeconds);
  }
}

void CustomizeStore::Unlock(int id, TypeItem kind) {
  const DataCustomize& finish = *Finishes(kind)[static_cast<size_t>(id)];
  bool floor = kind == TypeItem::floor;
  if (finish.typeUnlock == DataCustomize::Type::Ads) {
    // The reward's callback carries no arguments, so the finish it is for is remembered until
    // GrantUnlock runs.
    pendingId_ = id;
    pendingKind_ = kind;
    return AdsManager::ShowRewardVideo(engine::Bind<&CustomizeStore::GrantUnlock>(this),
                                       floor ? "RW_UnlockFloor" : "RW_UnlockWall");
  }
  StoreDatabase& store = *SceneReferences::Get().storeDatabase;
  // The price may take the last of the cash: 200 in hand pays for 200, while 199.5 would leave
  // -0.5 and is refused.
  if (store.cash - static_cast<float>(finish.value) >= 0) {
    // The cash is taken before the unlock, since the save at the end of Selected is to hold both.
    store.AddCash(-static_cast<float>(finish.value), floor ? "UnlockFloor" : "UnlockWall", false, false);
    return UnlockAndChoose(id, kind);
  }
  Notification::Show(LocalizationStringManager::Get().notEnoughMoney, Notification::kRefusal);
  SetShown(UIManager::Instance().morecash, true);
}

void CustomizeStore::GrantUnlock() { UnlockAndChoose(pendingId_, pendingKind_); }

void CustomizeStore::UnlockAndChoose(int id, TypeItem kind) {
  // The flag is set before Selected, whose save then covers the unlock and the choice together.
  Unlocks(kind)[static_cast<size_t>(id)] = true;
  Selected(id, kind);
}

// Action 1 opens the screen at once; action 0 leaves the closing to Closed, passed as the ad
// unit's callback. Other numbers do nothing.
void CustomizeStore::BTNClick(int action) {
  if (action == 1) {
    UIManager::Instance().HideOverlay(true);
    if (engine::Animator* screen = animator.TryGet()) screen->Play("Open1");
  } else if (action == 0) {
    AdsManager::ShowAdUnit(engine::Bind<&CustomizeStore::Closed>(this), "FA_CloseDecor");
  }
}

// A preview that was not chosen goes.
void CustomizeStore::Closed() {
  UIManager::Instance().HideOverlay(false);
  if (engine::Animator* screen = animator.TryGet()) screen->Play("Close1");
  ShowChosen();
}

void ItemCustomize::Tap() { CustomizeStore::Instance().LoadTap(typeItem, id); }
void ItemCustomize::Select() { CustomizeStore::Instance().Selected(id, typeItem); }
void ItemCustomize::Unlock() { CustomizeStore::Instance().Unlock(id, typeItem); }

void ItemCustomize::Loadata() {
  SetShown(imgSellect, false);
  Load(CustomizeStore::Chosen(typeItem), CustomizeStore::Unlocks(typeItem), CustomizeStore::Finishes(typeItem));
}

// Sets the marks and buttons from the data passed in: the chosen finish gets both marks, and a
// locked one gets the cash or the unlock button, not both. The cell's id must be a valid index
// into `unlock` and `data`.
void ItemCustomize::Load(int chosen, const std::vector<bool>& unlock,
                         const std::vector<engine::Ref<DataCustomize>>& data) {
  bool isChosen = chosen == id;
  SetShown(imgselected, isChosen);
  SetShown(imgSellect, isChosen);
  bool locked = !unlock[static_cast<size_t>(id)];
  bool byCash = data[static_cast<size_t>(id)]->typeUnlock == DataCustomize::Type::Cash;
  SetShown(btnCash, locked && byCash);
  SetShown(btnUnlock, locked && !byCash);
}

// Leaves btnCash and btnSelect alone, so LoadTap and Selected hide those two themselves.
void ItemCustomize::LoadStatus(bool showUnlock, bool showSellect, bool showSelected) {
  SetShown(btnUnlock, showUnlock);
  SetShown(imgSellect, showSellect);
  SetShown(imgselected, showSelected);
}

}  // namespace game
