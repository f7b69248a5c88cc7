#pragma once
// The finish screen: the player previews floor and wall textures on the store
// itself, unlocks them with cash or a rewarded ad, and chooses the ones it shows.

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/store/Singleton.h"

namespace game {

class DataCustomize;
class ItemCustomize;

// Which surface a finish covers.
enum class TypeItem { wall, floor };

class CustomizeStore : public Singleton<CustomizeStore> {
 public:
  // The contents of the tabs 0 (walls), 1 (floors) and 2 (decor).
  engine::Ref<engine::Node> Listwalls, Listfloor, Listdecor;
  engine::Ref<ItemCustomize> wallsPreabs, floorPrefab;
  engine::Ref<engine::Transform> gridwalls, gridfloor;
  // The cells, by finish index.
  std::vector<engine::Ref<ItemCustomize>> walls, floors;
  // The floor texture and the wall texture are on mat1; the wall texture is also on mat2.
  engine::Ref<engine::Material> mat1, mat2;
  std::vector<engine::Ref<engine::Texture>> textureWall, textureFloor;
  engine::Ref<engine::Animator> animator;
  // The last tapped wall and floor cell.
  int idwalltap = 0;
  int idfloortap = 0;
  // The tab buttons' colours, and per button its background, icon and label.
  engine::Color active = engine::Color::White();
  engine::Color inactive = engine::Color::White();
  std::vector<engine::Ref<engine::Image>> img;
  std::vector<engine::Ref<engine::Graphic>> icon;
  std::vector<engine::Ref<engine::Text>> text;

  static constexpr float kSlideSeconds = 2;
  static constexpr float kTabTintSeconds = 0.4f;

  // 1 opens the screen, 0 closes it.
  void BTNClick(int action);
  void Tab(int id);
  void LoadTap(TypeItem kind, int id);
  void Selected(int id, TypeItem kind);
  void Unlock(int id, TypeItem kind);
  // Shows a finish's texture on the store at once: a preview.
  void LoadTexture(int id, TypeItem kind);
  // Slides a chosen texture onto the store.
  void LoadStore(TypeItem kind, engine::Texture& texture);

  // The finishes of a kind, their unlock flags and the chosen one.
  static const std::vector<engine::Ref<DataCustomize>>& Finishes(TypeItem kind);
  static std::vector<bool>& Unlocks(TypeItem kind);
  static int& Chosen(TypeItem kind);

 protected:
  void Created() override;
  void FirstFrame() override;

 private:
  std::vector<engine::Ref<ItemCustomize>>& Cells(TypeItem kind) { return kind == TypeItem::wall ? walls : floors; }
  int& Tapped(TypeItem kind) { return kind == TypeItem::wall ? idwalltap : idfloortap; }
  void BuildCells(TypeItem kind);
  // Puts the chosen finishes on the store, without a slide.
  void ShowChosen();
  void Closed();
  void GrantUnlock();
  // Marks the finish unlocked and chooses it.
  void UnlockAndChoose(int id, TypeItem kind);

  // The finish whose rewarded unlock is on screen.
  int pendingId_ = 0;
  TypeItem pendingKind_ = TypeItem::wall;

  ENGINE_CLASS(CustomizeStore, Singleton<CustomizeStore>,
               (Listwalls, Listfloor, Listdecor, wallsPreabs, floorPrefab, gridwalls, gridfloor, walls, floors, mat1,
                mat2, textureWall, textureFloor, animator, idwalltap, idfloortap, active, inactive, img, icon, text,
                BTNClick, Tab),
               (), ())
};

// One cell of the finish grid, with its unlock, choose and marker parts.
class ItemCustomize : public engine::Component {
 public:
  int id = 0;
  TypeItem typeItem = TypeItem::wall;
  engine::Ref<engine::Image> icon;
  // Unlock by a rewarded ad, and by cash with its price.
  engine::Ref<engine::Node> btnUnlock, btnCash;
  engine::Ref<engine::Text> txtCash;
  engine::Ref<engine::Node> btnSelect;
  // The tapped cell, and the chosen finish.
  engine::Ref<engine::Node> imgSellect, imgselected;

  void Tap();
  void Select();
  void Unlock();
  void Loadata();
  void Load(int chosen, const std::vector<bool>& unlock, const std::vector<engine::Ref<DataCustomize>>& data);
  void LoadStatus(bool showUnlock, bool showSellect, bool showSelected);

  ENGINE_CLASS(ItemCustomize, engine::Component,
               (id, typeItem, icon, btnUnlock, btnCash, txtCash, btnSelect, imgSellect, imgselected, Tap, Select,
                Unlock),
               (), ())
};

}  // namespace game
