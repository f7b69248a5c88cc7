#pragma once
// The price editor of a shelf area, on the area's price camera: it opens for the
// area's product, moves the price between a floor and a ceiling by slider, steps
// or keypad, shows cost, market price and profit, and stores the price when confirmed.

#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace game {

class ItemArea;
class ItemSO;
class LocalizedText;

class SetPrice : public engine::Component {
 public:
  // The area's price tag: its item count and the price.
  engine::Ref<engine::Text> price;
  // The price alone (a tap on it opens the keypad), and the item count.
  engine::Ref<engine::Text> txtPricepopup, txtamount;
  // Each with one argument: the package price, the market price, the profit per item.
  engine::Ref<LocalizedText> cost, marketPrice, profit;
  // The profit's ink at zero or above, and below zero.
  engine::Color profitInk = engine::Color::White(), lossInk = engine::Color::White();
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> itemName;
  engine::Ref<engine::Slider> slider;
  // Raised when the player moves the slider.
  engine::Event<> sliderChange;
  float currentPrice = 0, minPrice = 0, maxPrice = 0;
  engine::Ref<ItemArea> area;
  engine::Ref<ItemSO> itemData;
  // Opened once; slider moves count only after that.
  bool inited = false;
  // Set while the editor itself writes to the slider, so that the write is no player's move.
  bool isDirectSetting = false;

  void Open(ItemArea& pricedArea);
  // The step buttons: no rounding, kept within the bounds.
  void AddPrice(float amount);
  void OnSliderValueChanged(float value);
  // Opens the keypad for the price.
  void OpenEdit();
  // The keypad's result.
  void InputPrice(float targetPrice);
  // The confirm button: stores the price and ends price mode.
  void SetItemPrice();

  // The bounds of a product's price: its package price and its market price times these.
  static constexpr float kFloor = 0.8f;
  static constexpr float kCeiling = 2.5f;

 protected:
  void Enabled() override;
  void Disabled() override;

 private:
  void ShowLabels(float shownPrice);
  // The editor's own write to the slider: it never counts as a player's move.
  void WriteSlider(float value);
  void LeavePriceMode();
  int ItemCount() const;

  ENGINE_CLASS(SetPrice, engine::Component,
               (price, txtPricepopup, txtamount, cost, marketPrice, profit, profitInk, lossInk, icon, itemName, slider,
                currentPrice, minPrice, maxPrice, area, itemData, inited, isDirectSetting, AddPrice,
                OnSliderValueChanged, OpenEdit, InputPrice, SetItemPrice),
               (), ())
};

}  // namespace game
