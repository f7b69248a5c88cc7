/*
 * Runs the shop's cart from adding goods to paying for them. The orders list holds the goods,
 * while totalPrice and totalPackageCount are kept beside it step by step, so a method that changes
 * the list must change them too. An OrderUI line works on its own copy of an order and finds the
 * real one by itemDataindex. Buy leads to ProcessBuy directly or through the voucher, whose
 * discount is taken off totalPrice before the payment.
 */
#include "game/computer/StorePanel.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "game/ads/AdsManager.h"
#include "game/computer/BankPanel.h"
#include "game/computer/CatalogueCells.h"
#include "game/computer/PC.h"
#include "game/computer/PCScreenManager.h"
#include "game/delivery/Deliverer.h"
#include "game/hud/Fade.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/Notification.h"
#include "game/hud/SceneParts.h"
#include "game/save/SaveManager.h"
#include "game/store/CatalogueText.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game {
namespace {
// The product's group is written lighter than its name.
constexpr const char* kBrandInk = "8A93AE";

LocalizationStringManager& Messages() { return LocalizationStringManager::Get(); }

// Shows a panel with a canvas group: active, and faded in from nothing.
engine::Tween FadeIn(engine::CanvasGroup& panel, float seconds) {
  panel.GetNode().SetActive(true);
  panel.SetAlpha(0);
  return Fade(panel, 1, seconds);
}

// Fades a panel out, then deactivates it.
engine::Tween FadeOut(engine::CanvasGroup& panel, float seconds) {
  // The callback holds a Ref, not the panel itself, since it runs later, when the fade is over.
  engine::Ref<engine::Node> node(panel.GetNode());
  return Fade(panel, 0, seconds).OnComplete([node] { SetShown(node, false); });
}
}  // namespace

Order* StorePanel::FindOrder(int itemDataindex) {
  auto line = std::find_if(orders.begin(), orders.end(),
                           [itemDataindex](const Order& o) { return o.itemDataindex == itemDataindex; });
  return line == orders.end() ? nullptr : &*line;
}

// Call it after the orders have changed, because the fallback adds up the lines as they stand.
// With lines of 60 and 40 and a voucher of 50%, the total is 50; removing the first line gives
// -10, so the total becomes 40.
void StorePanel::ChangeTotal(float delta) {
  totalPrice += delta;
  if (orders.empty())
    totalPrice = 0;
  else if (totalPrice <= 0)
    totalPrice =
        std::accumulate(orders.begin(), orders.end(), 0.0f, [](float sum, const Order& o) { return sum + o.Price(); });
}

void StorePanel::AddToCart(ItemSO& item, int amount) {
  Order added(item, amount);
  if (Order* line = FindOrder(added.itemDataindex))
    line->amount += amount;
  else
    orders.push_back(added);
  totalPackageCount += amount;
  totalPrice += added.Price();
  ShowTotals();
  Notification::Show(Messages().itemAdded, Notification::kInfo);
}

void StorePanel::ShowTotals() {
  SetText(totalPriceText, engine::format::Money(totalPrice));
  SetText(totalPackage, std::to_string(totalPackageCount));
}

void StorePanel::UpdateCart() {
  ShowTotals();
  SetText(cartTotal, engine::format::Money(totalPrice));
}

void StorePanel::OpenCart() {
  // A closing fade still running would work against this one and end by hiding the panel, so it is
  // stopped first.
  cartTween.Kill();
  cartTween = FadeIn(*cart, kPanelFade);
  for (const Order& order : orders) {
    OrderUI& line = GetWorld().Instantiate(*orderUIPrefab, cartItemBox.Get());
    line.GetNode().SetActive(true);
    line.Load(*this, order);
    instancedOrderUI.emplace_back(line);
  }
  UpdateCart();
}

void StorePanel::DestroyLines() {
  for (const engine::Ref<OrderUI>& line : instancedOrderUI)
    if (OrderUI* live = line.TryGet()) {
      live->GetNode().SetActive(false);
      engine::Destroy(live->GetNode());
    }
  instancedOrderUI.clear();
}

void StorePanel::CloseCart() {
  DestroyLines();
  cartTween.Kill();
  cartTween = FadeOut(*cart, kPanelFade);
}

void StorePanel::DeleteOrder(const Order& order) {
  Order* line = FindOrder(order.itemDataindex);
  if (!line) return;
  // The copy is needed because erase moves the later orders down or leaves the pointer past the
  // end, so line no longer points to the removed order.
  Order removed = *line;
  orders.erase(orders.begin() + (line - orders.data()));
  totalPackageCount -= removed.amount;
  ChangeTotal(-removed.Price());
  UpdateCart();
}

void StorePanel::Clear() {
  orders.clear();
  totalPrice = 0;
  totalPackageCount = 0;
  Notification::Show(Messages().cartCleared, Notification::kInfo);
  DestroyLines();
  UpdateCart();
}

void StorePanel::Buy() {
  // With buyCount at 0 to 2 the order goes straight through, at 3 or 4 it does so on one roll of
  // two, and at 5 the voucher opens.
  bool sure = buyCount < kSureOrders;
  if (sure || (buyCount < kMostOrders && engine::Random::Shared().Range(0, 2) == 0))
    ProcessBuy();
  else
    OpenVoucher();
}

// Rounded to cents: 25% of 79.99 is 19.9975, which gives 20.
float StorePanel::Discount() const { return engine::mathf::RoundHalfEven(totalPrice * discountValue / 100, 2); }

void StorePanel::OpenVoucher() {
  // Offering the voucher restarts the count, whether or not it is then taken.
  buyCount = 0;
  voucherTween.Kill();
  voucherTween = FadeIn(*voucher, kPanelFade);
  // Range leaves out its upper bound, so the added 1 lets 50 come up.
  discountValue = static_cast<float>(engine::Random::Shared().Range(kMinDiscount, kMaxDiscount + 1));
  SetText(discountPercent, engine::format::Fixed(discountValue, 0) + "%");
  SetText(discountTotal, "<s>$" + engine::format::Money(totalPrice) + "</s>");
  SetText(discountFinal, engine::format::Money(totalPrice - Discount()));
}

void StorePanel::CloseVoucher() {
  voucherTween.Kill();
  voucherTween = FadeOut(*voucher, kPanelFade);
}

void StorePanel::ApplyVoucher(bool apply) {
  // Nothing is bought here yet: the order waits for GrantVoucher, passed along as the video's
  // callback.
  if (apply) return AdsManager::ShowRewardVideo(engine::Bind<&StorePanel::GrantVoucher>(this), "RW_Voucher");
  CloseVoucher();
  ProcessBuy();
}

void StorePanel::GrantVoucher() {
  // The total itself is lowered, because ProcessBuy charges totalPrice and knows nothing of the
  // voucher.
  totalPrice -= Discount();
  CloseVoucher();
  ProcessBuy();
}

// The paid order goes to the delivery and into the save in the frame that takes the cash.
void StorePanel::ProcessBuy() {
  SceneReferences& scene = SceneReferences::Get();
  StoreDatabase& store = *scene.storeDatabase;
  // The margin absorbs float rounding: cash of 9.9995 still pays a total of 10.
  if (store.cash - totalPrice > -kCashMargin && totalPrice > 0 && totalPackageCount > 0) {
    store.AddCash(-totalPrice, "OrderItems", false, false);
    // The orders must be handed over before Clear empties the list.
    scene.deliverer->AddOders(orders, true);
    scene.saveManager->SaveWorld();
    CloseCart();
    Clear();
    pC->LeavePC();
    ++buyCount;
    // Comes after Clear, which posts a cart-cleared notice of its own.
    Notification::Show(Messages().orderComplete, Notification::kSuccess);
  } else if (totalPackageCount <= 0) {
    Notification::Show(Messages().cartEmpty, Notification::kRefusal);
  } else {
    Notification::Show(Messages().notEnoughMoney, Notification::kRefusal);
    OpenBankPanel();
    BankPanel::Instance->ShowCash();
  }
}

void StorePanel::OpenBankPanel() { pC->screenmanager->SelectBank(); }

void OrderUI::Load(StorePanel& panel, const Order& order) {
  storePanel = panel;
  orderData = order;
  ItemSO& item = order.GetItemData();
  if (engine::Image* icon = img.TryGet()) icon->SetSprite(item.itemIcon);
  SetText(productName, "<#" + std::string(kBrandInk) + ">" + GroupNames::Shop().Name(item.itemBrand) + "</color> " +
                           CatalogueText(item, item.itemName));
  SetText(Price, engine::format::Shortest(item.packagePrice));
  Show();
}

void OrderUI::Show() {
  SetText(unitCount, std::to_string(orderData.amount));
  SetText(totalPrice, engine::format::Money(orderData.Price()));
}

// A line whose amount would reach 0 or less goes.
void OrderUI::AddAmount(int amount) {
  StorePanel& panel = *storePanel;
  Order* line = panel.FindOrder(orderData.itemDataindex);
  if (!line) return;
  if (line->amount + amount <= 0) return DeleteOrder();
  panel.totalPackageCount += amount;
  line->amount += amount;
  orderData = *line;
  // The line is changed before this call, since ChangeTotal may add up all the lines again. The
  // price passed is that of the step, not of the whole line.
  panel.ChangeTotal(Order(orderData.GetItemData(), amount).Price());
  Show();
  panel.UpdateCart();
}

void OrderUI::DeleteOrder() {
  StorePanel& panel = *storePanel;
  panel.DeleteOrder(orderData);
  std::erase(panel.instancedOrderUI, engine::Ref<OrderUI>(this));
  GetNode().SetActive(false);
  engine::Destroy(GetNode());
}

}  // namespace game
