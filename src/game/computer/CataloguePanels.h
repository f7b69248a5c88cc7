#pragma once
// The computer's pages of cells in a scroll view, and the shop's catalogue pages among
// them: products by licence, furniture and decor. Each builds its cells once, on its
// first frame.

#include <vector>

#include "engine/async/Routine.h"
#include "engine/scene/World.h"
#include "game/computer/CatalogueCells.h"
#include "game/computer/TabPanel.h"

namespace game {

class LicenseSO;

// A sub-page whose cells stand in a grid inside a scroll view. Built once, it scrolls
// back to the top each time it is shown again, and brings its cells up to date.
class GridPanel : public SmallTabPanel {
 public:
  engine::Ref<engine::Transform> grid;
  // The cells are built.
  bool inited = false;

 protected:
  // A new active cell of the template under the grid.
  template <class Cell>
  Cell& NewCell(const engine::Ref<Cell>& prefab) {
    Cell& cell = GetWorld().Instantiate(*prefab, grid.Get());
    cell.GetNode().SetActive(true);
    return cell;
  }
  void ScrollToTop() const;
  // Shown again after its cells were built.
  virtual void OnShownAgain() {}
  void Enabled() final;

  ENGINE_CLASS(GridPanel, SmallTabPanel, (grid, inited), (), ())
};

// What the shop's three catalogue pages share: their cells add to the cart.
class CataloguePanel : public GridPanel {
 public:
  engine::Ref<StorePanel> storePanel;

 protected:
  // A new cell of the template, loaded with the item.
  template <class Cell>
  Cell& AddCell(const engine::Ref<Cell>& prefab, ItemSO& item) {
    Cell& cell = NewCell(prefab);
    cell.storePanel = storePanel;
    cell.LoadData(item);
    return cell;
  }

  ENGINE_CLASS(CataloguePanel, GridPanel, (storePanel), (), ())
};

// Every product of every licence, in licence order; a product of two licences has two cells.
class ProductsPanel : public CataloguePanel {
 public:
  engine::Ref<ProductCell> productPrefab;
  std::vector<engine::Ref<engine::Node>> products;

  // A licence was bought: the cells of its products unlock.
  void RefreshData(const LicenseSO& license);
  // Hidden, the page still catches touches.
  void OnDeselected() override;

 protected:
  void FirstFrame() override;

 private:
  engine::Routine IE_Build();

  ENGINE_CLASS(ProductsPanel, CataloguePanel, (productPrefab, products), (), ())
};

// The furniture on sale: the catalogue's furniture from kFirstOnSale on (the pieces
// before it are the shop's own fittings).
class FurniturePanel : public CataloguePanel {
 public:
  engine::Ref<FurnitureCell> furniturePrefab;
  std::vector<engine::Ref<FurnitureCell>> cells;

  static constexpr size_t kFirstOnSale = 12;

 protected:
  void FirstFrame() override;
  // The cells write their group names again.
  void OnShownAgain() override;

  ENGINE_CLASS(FurniturePanel, CataloguePanel, (furniturePrefab, cells), (), ())
};

class DecorPanel : public CataloguePanel {
 public:
  engine::Ref<DecorCell> decorPrefab;
  std::vector<engine::Ref<DecorCell>> cells;

 protected:
  void FirstFrame() override;

  ENGINE_CLASS(DecorPanel, CataloguePanel, (decorPrefab, cells), (), ())
};

}  // namespace game
