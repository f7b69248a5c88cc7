/*
 * Builds the price editor's canvas under a price camera and wires it to one SetPrice component,
 * which holds references to the texts, the icon and the slider. Input comes back to that component
 * through persistent calls: from the slider, the price button and the confirm button directly, and
 * from the four step buttons by way of PriceStep. The widgets handed over in SetPrice's
 * initializer are therefore made before it, while the step buttons and the tutorial, which refer
 * to it, are made after.
 */
#include "content/PriceEditor.h"

#include <cstdio>

#include "content/HudParts.h"
#include "content/Theme.h"
#include "content/UiKit.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "game/hud/LocalizedText.h"
#include "game/pricing/SetPrice.h"
#include "game/tutorials/UITutorial.h"

namespace content {
namespace {
using engine::RectTransform;
using engine::Vec2;
namespace theme = content::theme;

// Over the world seen by the price camera, under the HUD's own layer (the keypad, the return button).
constexpr int kSortingOrder = 5;
// Narrow enough that the HUD's return button, bottom right, stays clear of it on a 4:3 screen.
constexpr Vec2 kPanel{1280, 420};
// The height above the panel's bottom of the slider's row.
constexpr float kSliderRow = 200;
constexpr float kStep = 112;
constexpr float kTrack = 640;
constexpr Vec2 kFigure{280, 72};
// The step buttons' amounts.
constexpr float kSteps[] = {-1, -0.1f, 0.1f, 1};
// The slider tutorial's shade reaches past the panel to the screen's edges.
constexpr float kShadeReach = 4000;
constexpr Vec2 kSliderTip{900, 120};

// A step button's amount, handed to the editor when it is pressed (a call that survives the area's copying).
class PriceStep : public engine::Component {
 public:
  engine::Ref<game::SetPrice> editor;
  float amount = 0;
  void Press() { editor->AddPrice(amount); }
  // Press is listed along with the fields because the step button's onClick refers to it by the
  // string "Press"; a rename has to change both.
  ENGINE_CLASS(PriceStep, engine::Component, (editor, amount, Press), (), ())
};

engine::Ref<game::LocalizedText> Figure(RectTransform& parent, const char* key, float x, const engine::Color& ink) {
  RectTransform& chip = kit::Place(key, parent, {0, 0.5f}, kFigure, {x, 0}, {0, 0.5f});
  kit::Rounded(chip, theme::kPaper, 36).SetRaycastTarget(false);
  engine::Text& text =
      hud::LocalLabel(chip, "Hud", key, theme::kText, ink, engine::TextAnchor::MiddleCenter, theme::kSpace2);
  // A long translation shrinks to fit the chip, down to the small text size, instead of spilling
  // over its edge.
  text.SetBestFit(true, theme::kTextSmall, theme::kText);
  return text.GetComponent<game::LocalizedText>();
}

engine::Slider& PriceSlider(RectTransform& panel) {
  RectTransform& track = kit::Place("slider", panel, {0.5f, 0}, {kTrack, 88}, {0, kSliderRow});
  // The whole row takes the finger, not only the thin groove.
  kit::Fill(track, {1, 1, 1, 0});
  // The groove is 640 - 60 = 580 wide, the same as the handle area inset by 30 on each side, so
  // the handle's centre travels exactly from one end of the groove to the other.
  RectTransform& groove = kit::Place("groove", track, {0.5f, 0.5f}, {kTrack - 60, 18});
  kit::Rounded(groove, theme::kLine, 9);
  RectTransform& fill = kit::Stretch("fill", groove);
  kit::Rounded(fill, theme::kTealLight, 9).SetRaycastTarget(false);
  RectTransform& area = kit::Stretch("handle area", track);
  area.SetOffsetMin({30, 0});
  area.SetOffsetMax({-30, 0});
  // The slider stretches the handle over the height of its area, so the height is given as a
  // difference: 88 + (80 - 88) = 80. With the width of 80 and the radius of 40 that makes a
  // circle.
  RectTransform& handle = kit::Place("handle", area, {0, 0.5f}, {80, 80 - 88});
  kit::Rounded(handle, theme::kTeal, 40);
  auto& slider = track.GetNode().AddComponent<engine::Slider>();
  slider.SetHandleRect(handle);
  slider.SetFillRect(fill);
  return slider;
}

// The first time the editor opens, a shade over the panel leaves only the slider free, with a tip above it.
void AddSliderTutorial(RectTransform& panel, engine::Slider& slider, game::SetPrice& editor) {
  RectTransform& root = kit::Stretch("slider tutorial", panel);
  // A negative inset makes the shade larger than its parent on every side.
  RectTransform& shade = kit::Stretch("shade", root, -kShadeReach);
  kit::Fill(shade, theme::kBackdrop);
  // Half the tip's own height, 60, is added to the gap, so its lower edge stays kSpace4 above the
  // panel.
  RectTransform& tip =
      kit::Card("tip", root, {0.5f, 1}, kSliderTip, theme::kCard, {0, kSliderTip.y / 2 + theme::kSpace4});
  kit::PlateOf(tip).SetRaycastTarget(false);
  engine::Text& words = hud::LocalLabel(tip, "Tutorial", "sliderTip", theme::kText, theme::kCharcoal);
  words.SetBestFit(true, theme::kTextSmall, theme::kText);
  words.SetRaycastTarget(false);
  root.GetNode().AddComponent<game::SetPriceTutorial>([&](game::SetPriceTutorial& t) {
    t.key = kSliderTutorialKey;
    t.slider = slider.GetTransform();
    t.setPrice = editor;
  });
}
}  // namespace

game::SetPrice& AddPriceEditor(engine::Node& priceCamera, engine::Text& priceTag) {
  engine::Node& root = engine::Node::Create<RectTransform>("price editor", &priceCamera.GetTransform());
  root.AddComponent<engine::CanvasScaler>();
  root.AddComponent<engine::Canvas>().SetSortingOrder(kSortingOrder);
  auto& rootRect = static_cast<RectTransform&>(root.GetTransform());
  // The position is that of the panel's centre, so half the size, 640 by 210, is added to keep a
  // margin of kSpace6 at the left and the bottom.
  RectTransform& panel = kit::Card("panel", rootRect, {0, 0}, kPanel, theme::kCard,
                                   {theme::kSpace6 + kPanel.x / 2, theme::kSpace6 + kPanel.y / 2});

  RectTransform& iconRect = kit::Place("icon", panel, {0, 1}, {120, 120}, {theme::kSpace4 + 60, -theme::kSpace4 - 60});
  kit::Rounded(iconRect, theme::kPaper, theme::kRadiusSmall).SetRaycastTarget(false);
  RectTransform& picture = kit::Stretch("picture", iconRect, theme::kSpace1);
  auto& icon = picture.GetNode().AddComponent<engine::Image>();
  icon.SetPreserveAspect(true);
  icon.SetRaycastTarget(false);
  RectTransform& nameRect = kit::Place("name", panel, {0, 1}, {520, 64}, {184, -theme::kSpace4 - 34}, {0, 0.5f});
  engine::Text& name = kit::Label(nameRect, "", theme::kTextLarge, theme::kCharcoal, engine::TextAnchor::MiddleLeft);
  name.SetFontStyle(engine::FontStyle::Bold);
  // With rich text off, a product name that contains markup characters is shown as written.
  name.SetRichText(false);
  name.SetBestFit(true, theme::kText, theme::kTextLarge);
  // Shares the name's left edge at 184. Below the kSpace4 margin the name takes 2 to 66 and the
  // count 64 to 116, so both stay within the icon's height of 120.
  RectTransform& countRect = kit::Place("count", panel, {0, 1}, {300, 52}, {184, -theme::kSpace4 - 90}, {0, 0.5f});
  engine::Text& count = kit::Label(countRect, "", theme::kText, theme::kMuted, engine::TextAnchor::MiddleLeft);

  engine::Button& edit = kit::PillButton("price", panel, {1, 1}, {420, 120}, "", theme::kPaper, theme::kCharcoal,
                                         {-theme::kSpace4 - 210, -theme::kSpace4 - 60});
  // The button is made with an empty label, and that label becomes the editor's txtPricepopup. The
  // lookup relies on PillButton naming its text node "label", as does the confirm button's below.
  engine::Text& alone = *edit.GetNode().FindChild("label")->GetComponent<engine::Text>();
  alone.SetFontSize(theme::kNumber);
  RectTransform& pencil = kit::Place("pencil", static_cast<RectTransform&>(edit.GetTransform()), {1, 0.5f}, {64, 64},
                                     {-theme::kSpace4 - 32, 0});
  kit::Icon(pencil, theme::kIconPencil, 40, theme::kTeal);

  engine::Slider& slider = PriceSlider(panel);
  auto& editor = root.AddComponent<game::SetPrice>([&](game::SetPrice& e) {
    e.price = priceTag;
    e.txtPricepopup = alone;
    e.txtamount = count;
    e.icon = icon;
    e.itemName = name;
    e.slider = slider;
  });
  for (int i = 0; i < 4; ++i) {
    // Mirrors the buttons around the slider, the larger steps outside. For i = 1 x is -(320 + 56 +
    // kSpace2), clear of the track by one gap; for i = 0 another 112 + kSpace2 is added. From left
    // to right they read -1, -0.1, the slider, +0.1, +1.
    float x = (i < 2 ? -1.0f : 1.0f) *
              (kTrack / 2 + kStep / 2 + theme::kSpace2 + (i == 0 || i == 3 ? kStep + theme::kSpace2 : 0));
    char label[8];
    // The sign is always printed, as in "+0.1" or "-1.0": four characters and the terminator, well
    // within the buffer. A larger amount or more decimals would be cut off at seven characters.
    std::snprintf(label, sizeof label, "%+.1f", static_cast<double>(kSteps[i]));
    engine::Button& step =
        kit::PillButton(label, panel, {0.5f, 0}, {kStep, 88}, label, theme::kPaper, theme::kTeal, {x, kSliderRow});
    auto& press = step.GetNode().AddComponent<PriceStep>([&](PriceStep& p) {
      p.editor = editor;
      p.amount = kSteps[i];
    });
    step.onClick.AddPersistent(press, "Press");
  }

  RectTransform& figures = kit::Place("figures", panel, {0, 0}, {kPanel.x, 72}, {0, theme::kSpace4 + 36}, {0, 0.5f});
  editor.cost = Figure(figures, "priceCost", theme::kSpace4, theme::kCharcoal);
  editor.marketPrice = Figure(figures, "priceMarket", theme::kSpace4 + kFigure.x + theme::kSpace2, theme::kCharcoal);
  editor.profit = Figure(figures, "priceProfit", theme::kSpace4 + 2 * (kFigure.x + theme::kSpace2), theme::kTeal);
  editor.profitInk = theme::kTeal;
  editor.lossInk = theme::kCoral;
  engine::Button& confirm =
      kit::PillButton("confirm", panel, {1, 0}, {300, theme::kTouch}, "", theme::kTeal, theme::kWhite,
                      {-theme::kSpace4 - 150, theme::kSpace4 + theme::kTouch / 2 - 12});
  confirm.GetNode().FindChild("label")->AddComponent<game::LocalizedText>(
      [](game::LocalizedText& t) { t.stringReference = engine::LocalizedString("Hud", "priceConfirm"); });

  // These calls are bound by method name, so renaming one of the methods in SetPrice means
  // changing its string here too.
  slider.onValueChanged.AddPersistent(editor, "OnSliderValueChanged");
  edit.onClick.AddPersistent(editor, "OpenEdit");
  confirm.onClick.AddPersistent(editor, "SetItemPrice");
  // Added last, so that the shade comes after the panel's other children and lies over them.
  AddSliderTutorial(panel, slider, editor);
  return editor;
}

}  // namespace content
