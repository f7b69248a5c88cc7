/*
 * Lets the player edit the price of one area's product within bounds and writes it to the product
 * on confirmation. Open loads the product, its bounds and the labels; slider moves, steps and
 * keypad input then change currentPrice, and SetItemPrice stores it. Slider and labels are kept in
 * step through WriteSlider and ShowLabels, and isDirectSetting separates the editor's own writes
 * from the player's moves. Until confirmation the product itself is untouched, and Disabled puts
 * the stored price back on the tag.
 */
#include "game/pricing/SetPrice.h"

#include "engine/core/Format.h"
#include "game/analytics/TrackerManager.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/LocalizedText.h"
#include "game/hud/NumpadKeyboard.h"
#include "game/hud/UIManager.h"
#include "game/inventory/Container.h"
#include "game/inventory/ItemArea.h"
#include "game/store/DisplayNames.h"
#include "game/store/ItemSO.h"
#include "game/store/SceneReferences.h"
#include "game/store/StoreDatabase.h"

namespace game {
namespace {
constexpr const char* kBlue = "<#007BFF>";

std::string Count(int items) { return "x" + std::to_string(items); }

// "N | P" in the price tag's colours.
std::string PricedTag(int items, float shown) {
  return kBlue + std::to_string(items) + " <#FF9B04>| " + kBlue + engine::format::Money(shown);
}

std::string UnpricedTag(int items) { return kBlue + std::to_string(items) + " <#FFFFFF>| <#FFFFFF>--.--"; }

void SetArgument(const engine::Ref<LocalizedText>& label, float amount) {
  if (LocalizedText* text = label.TryGet())
    LocalizationStringManager::UpdateArgument(*text, engine::format::Money(amount));
}
}  // namespace

int SetPrice::ItemCount() const {
  const ItemArea* pricing = area.TryGet();
  return pricing ? static_cast<int>(pricing->itemList.size()) : 0;
}

void SetPrice::Enabled() {
  if (auto* parent = GetComponentInParent<ItemArea>()) Open(*parent);
}

void SetPrice::Open(ItemArea& pricedArea) {
  area = pricedArea;
  itemData = pricedArea.itemData;
  ItemSO* product = itemData.TryGet();
  // With no product the editor leaves before the bounds or inited are touched.
  if (!product) return LeavePriceMode();
  if (engine::Image* image = icon.TryGet()) image->SetSprite(product->itemIcon);
  if (engine::Text* name = itemName.TryGet()) name->SetText(DisplayName(*product));
  ShowLabels(product->price);
  SetArgument(cost, product->packagePrice);
  SetArgument(marketPrice, product->marketPrice);
  currentPrice = product->price;
  // A package price of 10 and a market price of 12 give bounds of 8 and 30; WriteSlider needs
  // both, so they come first.
  minPrice = product->packagePrice * kFloor;
  maxPrice = product->marketPrice * kCeiling;
  WriteSlider(currentPrice);
  inited = true;
}

void SetPrice::ShowLabels(float shownPrice) {
  int items = ItemCount();
  if (engine::Text* tag = price.TryGet()) tag->SetText(PricedTag(items, shownPrice));
  if (engine::Text* amount = txtamount.TryGet()) amount->SetText(Count(items));
  if (engine::Text* alone = txtPricepopup.TryGet()) alone->SetText(engine::format::Money(shownPrice));
  const ItemSO* product = itemData.TryGet();
  if (!product) return;
  // Per item: selling at 8 what cost 10 gives -2, in lossInk; zero takes profitInk.
  float margin = shownPrice - product->packagePrice;
  SetArgument(profit, margin);
  if (LocalizedText* text = profit.TryGet()) {
    engine::Text* label = text->label.TryGet();
    if (!label) label = text->GetComponent<engine::Text>();
    if (label) label->SetColor(margin < 0 ? lossInk : profitInk);
  }
}

// Range and value together, told to nobody: opening, rounding and steps are the editor's own.
void SetPrice::WriteSlider(float value) {
  engine::Slider& control = *slider;
  // While this is set OnSliderValueChanged returns at once, so a notice raised by the range change
  // cannot alter the price.
  isDirectSetting = true;
  control.SetRange(minPrice, maxPrice);
  control.SetValueWithoutNotify(value);
  isDirectSetting = false;
}

void SetPrice::OnSliderValueChanged(float value) {
  if (!inited || isDirectSetting || !itemData) return;
  sliderChange.Invoke();
  // Rounds to two decimals and puts the handle there, so 2.347 becomes 2.35. The price is then
  // read back, so it matches what the slider holds.
  WriteSlider(engine::mathf::RoundHalfEven(value, 2));
  currentPrice = slider->Value();
  ShowLabels(currentPrice);
}

void SetPrice::AddPrice(float amount) {
  if (!itemData) return;
  // Between 8 and 30, a step of 0.5 from 29.8 stops at 30.
  currentPrice = engine::mathf::Clamp(currentPrice + amount, minPrice, maxPrice);
  ShowLabels(currentPrice);
  WriteSlider(currentPrice);
}

void SetPrice::OpenEdit() {
  UIManager::Instance().numpadKeyboard->Init(engine::Bind<&SetPrice::InputPrice>(this), "", "Retail Price: ");
}

// As written: the keypad's number goes into the slider as a move, which rounds it.
void SetPrice::InputPrice(float targetPrice) {
  currentPrice = engine::mathf::Clamp(targetPrice, minPrice, maxPrice);
  ShowLabels(currentPrice);
  // Unlike WriteSlider this leaves isDirectSetting clear, so OnSliderValueChanged treats the
  // change as a move and raises sliderChange.
  slider->SetValue(currentPrice);
}

void SetPrice::SetItemPrice() {
  if (ItemSO* product = itemData.TryGet()) {
    product->SetPrice(currentPrice);
    const auto& products = SceneReferences::Get().storeDatabase->allProductsData;
    auto found = std::find(products.begin(), products.end(), engine::Ref<ItemSO>(product));
    // A product missing from the database list is reported with index -1.
    long index = found == products.end() ? -1 : found - products.begin();
    if (TrackerManager* tracker = TrackerManager::instance.TryGet())
      tracker->TrackSetPrice(std::to_string(index), currentPrice, product->marketPrice);
  }
  LeavePriceMode();
}

void SetPrice::LeavePriceMode() {
  if (ItemArea* pricing = area.TryGet())
    if (Container* container = pricing->container.TryGet()) container->Return();
}

void SetPrice::Disabled() {
  engine::Text* tag = price.TryGet();
  if (tag) tag->SetColor(engine::Color::Black());
  if (const ItemSO* product = itemData.TryGet()) {
    int items = ItemCount();
    if (engine::Text* amount = txtamount.TryGet()) amount->SetText(Count(items));
    // The stored price is shown, not currentPrice, so an unconfirmed edit disappears from the tag.
    if (tag) tag->SetText(product->userSetPriced ? PricedTag(items, product->price) : UnpricedTag(items));
    if (engine::Text* alone = txtPricepopup.TryGet()) alone->SetText(engine::format::Money(product->price));
  } else if (tag) {
    tag->SetText(LocalizationStringManager::Get().noItem.Text());
  }
  // The keypad may be bound to InputPrice, so it must not stay open after the editor closes.
  if (UIManager* hud = UIManager::TryInstance())
    if (NumpadKeyboard* keypad = hud->numpadKeyboard.TryGet()) keypad->GetNode().SetActive(false);
}

}  // namespace game
