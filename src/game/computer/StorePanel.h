#pragma once
// The shop page of the computer: the cart of orders, its panel of lines, the buy
// button with its occasional discount voucher, and the way to the bank page.

#include <vector>

#include "engine/async/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/computer/TabPanel.h"
#include "game/delivery/Order.h"

namespace game {

class ItemSO;
class OrderUI;
class PC;

class StorePanel : public TabPanel {
 public:
  engine::Ref<PC> pC;
  // The cart, in the order its lines were first added; it lasts as long as the scene.
  std::vector<Order> orders;
  float totalPrice = 0;
  int totalPackageCount = 0;
  engine::Ref<engine::Text> totalPriceText, totalPackage, cartTotal;
  engine::Ref<engine::CanvasGroup> cart;
  engine::Ref<engine::Transform> cartItemBox;
  engine::Ref<OrderUI> orderUIPrefab;
  std::vector<engine::Ref<OrderUI>> instancedOrderUI;
  engine::Tween cartTween;
  engine::Ref<engine::CanvasGroup> voucher;
  engine::Ref<engine::Text> discountPercent, discountTotal, discountFinal;
  engine::Tween voucherTween;
  // The discount offered, in percent.
  float discountValue = 0;
  // Orders since the start or since the voucher was last offered.
  int buyCount = 0;

  static constexpr float kPanelFade = 0.2f;
  static constexpr int kMinDiscount = 20, kMaxDiscount = 50;
  // Orders in a row without a voucher: up to the first always, up to the last at most.
  static constexpr int kSureOrders = 3, kMostOrders = 5;
  // The cash may fall short of the total by less than this.
  static constexpr float kCashMargin = 0.001f;

  void AddToCart(ItemSO& item, int amount);
  void OpenCart();
  void CloseCart();
  void Clear();
  void Buy();
  void ApplyVoucher(bool apply);
  void ProcessBuy();
  void OpenBankPanel();
  void UpdateCart();
  void DeleteOrder(const Order& order);
  void OpenVoucher();
  void CloseVoucher();

  // The cart's line of a product; null when there is none.
  Order* FindOrder(int itemDataindex);
  // Changes the total by `delta`; when that would leave it at 0 or below, the total
  // becomes that of the lines left (a voucher's discount never makes goods free).
  void ChangeTotal(float delta);

 private:
  // The discount of the voucher on the total now.
  float Discount() const;
  void GrantVoucher();
  void DestroyLines();
  void ShowTotals();

  ENGINE_CLASS(StorePanel, TabPanel,
               (pC, orders, totalPrice, totalPackageCount, totalPriceText, totalPackage, cartTotal, cart, cartItemBox,
                orderUIPrefab, instancedOrderUI, voucher, discountPercent, discountTotal, discountFinal, discountValue,
                buyCount, AddToCart, OpenCart, CloseCart, Clear, Buy, ApplyVoucher, ProcessBuy, OpenBankPanel,
                UpdateCart),
               (), ())
};

// One line of the cart panel: the product, its amount with a stepper, and the line's price.
class OrderUI : public engine::Component {
 public:
  engine::Ref<StorePanel> storePanel;
  Order orderData;
  engine::Ref<engine::Text> productName, unitCount, Price, totalPrice;
  engine::Ref<engine::Image> img;

  // Shows a line of the cart.
  void Load(StorePanel& panel, const Order& order);
  void AddAmount(int amount);
  void DeleteOrder();

 private:
  void Show();

  ENGINE_CLASS(OrderUI, engine::Component,
               (storePanel, orderData, productName, unitCount, Price, totalPrice, img, AddAmount, DeleteOrder), (), ())
};

}  // namespace game
