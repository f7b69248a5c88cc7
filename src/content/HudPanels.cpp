// The HUD's always-shown layer: the interaction buttons, the notice banner, the
// keypad and the settings panel.

#include "content/ComputerParts.h"
#include "content/HudParts.h"
#include "content/Theme.h"
#include "content/UiKit.h"
#include "engine/locale/Localization.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Selector.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"
#include "game/hud/InteractionBox.h"
#include "game/hud/InteractionButton.h"
#include "game/hud/LocalizedText.h"
#include "game/hud/Notification.h"
#include "game/hud/NumpadKeyboard.h"
#include "game/hud/UIManager.h"
#include "game/hud/UIMotion.h"
#include "game/settings/SettingManager.h"
#include "game/settings/ToggleSwap.h"

namespace content::hud {

void Localize(engine::Button& button, const std::string& table, const std::string& key) {
  // The button must have a child named "label" that carries its text, as the kit's pill buttons
  // do; the lookup isn't checked.
  button.GetNode().FindChild("label")->AddComponent<game::LocalizedText>(
      [&](game::LocalizedText& t) { t.stringReference = engine::LocalizedString(table, key); });
}

// An on/off switch at the right end of a row.
engine::Switch& OnOff(engine::RectTransform& row) {
  // The pivot is at the right edge, so the switch ends kSpace4 before the row does, whatever its
  // width.
  engine::RectTransform& track = kit::Place("switch", row, {1, 0.5f}, {168, 88}, {-theme::kSpace4, 0}, {1, 0.5f});
  engine::Image& plate = kit::Rounded(track, theme::kLine, 44);
  engine::RectTransform& knob = kit::Place("knob", track, {0, 0.5f}, {76, 76});
  kit::Rounded(knob, theme::kWhite, 38).SetRaycastTarget(false);
  auto& control = track.GetNode().AddComponent<engine::Switch>();
  control.SetKnob(knob);
  control.SetTrack(plate);
  control.SetTrackColors(theme::kLine, theme::kTeal);
  // The knob is 76 high in a track of 88, which leaves 6 above and below; the same inset at the
  // ends keeps the margin even all round.
  control.SetKnobInset(6);
  return control;
}

namespace {
using engine::RectTransform;
using engine::Vec2;
namespace theme = content::theme;

constexpr float kMargin = theme::kSpace6;
// Four interaction buttons fit in a row between the joystick and the interaction key on a 4:3 screen.
constexpr Vec2 kButtonSize{236, theme::kTouch};
constexpr float kTipDisc = theme::kTouch;
constexpr float kHandNudge = 10;
constexpr float kKeyColumn = 176 + theme::kSpace4 + kMargin;  // the interaction key's width and margins
constexpr float kBannerHeight = 104;
constexpr Vec2 kKeypadKey{150, 104};
constexpr float kNumberFieldHeight = 104;
constexpr float kRowHeight = 112;
constexpr float kRowIcon = 44;

// The template the HUD copies for each registered button: a pill with a label and a tip.
game::InteractionButton& MakeButtonTemplate() {
  // The template root is just a holder. The InteractionButton sits on the pill below it, and that
  // component is what gets returned and copied, so anything a copy needs must be on the pill or
  // under it.
  engine::Node& root = engine::World::Current().CreateTemplate("InteractionButton");
  engine::Button& pill = kit::PillButton("interaction button", root.GetTransform(), {0.5f, 0.5f}, kButtonSize, "",
                                         theme::kCard, theme::kTeal);
  auto& rect = static_cast<RectTransform&>(pill.GetTransform());
  // The column that holds the free buttons sizes them by layout, so the pill states its size here
  // as well as in its rect.
  rect.GetNode().AddComponent<engine::LayoutElement>().SetPreferredSize(kButtonSize);
  // The tip: a coral disc beside the pill, its hand pointing at it, so that it reads as no button of its own.
  RectTransform& tip =
      kit::Card("tip", rect, {0, 0.5f}, Vec2(kTipDisc), theme::kCoral, {-kTipDisc * 0.75f, 0}, kTipDisc / 2);
  // The hand nudges towards the pill and back.
  RectTransform& hand = kit::Place("hand", tip, {0.5f, 0.5f}, Vec2(kTipDisc));
  kit::Icon(hand, theme::kIconHand, 44, theme::kWhite);
  // Two empty rects mark the ends of the hand's travel, 10 to the left and 10 to the right of the
  // disc's centre. They are children of the tip, so they move along with the disc when it jiggles.
  RectTransform& handBack = kit::Place("hand back", tip, {0.5f, 0.5f}, {}, {-kHandNudge, 0});
  RectTransform& handOn = kit::Place("hand on", tip, {0.5f, 0.5f}, {}, {kHandNudge, 0});
  hand.GetNode().AddComponent<game::LeftRight>([&](game::LeftRight& l) {
    l.left = handBack;
    l.right = handOn;
  });
  tip.GetNode().AddComponent<game::Jiggle>();
  // The tip starts hidden; the button keeps its node in tutorial so that it can be shown later.
  tip.GetNode().SetActive(false);
  rect.GetNode().AddComponent<game::UIShowUp>();
  auto& button = rect.GetNode().AddComponent<game::InteractionButton>([&](game::InteractionButton& b) {
    b.text = rect.GetNode().FindChild("label")->GetComponent<engine::Text>();
    b.tutorial = tip.GetNode();
  });
  // Bound by method name, so a renamed OnPressed has to be changed here too.
  pill.onClick.AddPersistent(button, "OnPressed");
  return button;
}

// A row with its icon; a row without a glyph leaves the icon's place empty for SwapIcons.
RectTransform& SettingRow(RectTransform& column, const char* glyph, const std::string& key) {
  // The key is both the row's node name and its entry in the "Settings" table.
  RectTransform& row = kit::Place(key, column, {0.5f, 1}, {760, kRowHeight});
  row.GetNode().AddComponent<engine::LayoutElement>().SetPreferredSize({760, kRowHeight});
  kit::Rounded(row, theme::kPaper, theme::kRadiusSmall).SetRaycastTarget(false);
  // The node named "icon" is made even when there is no glyph, because SwapIcons finds it by that
  // name.
  RectTransform& icon = kit::Place("icon", row, {0, 0.5f}, {64, 64}, {theme::kSpace4, 0}, {0, 0.5f});
  if (glyph) kit::Icon(icon, glyph, kRowIcon, theme::kTeal);
  RectTransform& name = kit::Place("name", row, {0, 0.5f}, {330, kRowHeight}, {112, 0}, {0, 0.5f});
  LocalLabel(name, "Settings", key, theme::kText, theme::kCharcoal, engine::TextAnchor::MiddleLeft);
  return row;
}

// One form of a row's icon, faded by its own canvas group.
engine::Image& IconForm(RectTransform& icon, const char* name, const char* glyph, const engine::Color& ink) {
  RectTransform& form = kit::Place(name, icon, {0.5f, 0.5f}, {64, 64});
  // This image is fully transparent and takes no raycasts. It gives ToggleSwap an image to refer
  // to, while the visible glyph is a child that fades with the canvas group on this node.
  auto& image = form.GetNode().AddComponent<engine::Image>([](engine::Image& i) {
    i.SetColor(engine::Color::Clear());
    i.SetRaycastTarget(false);
  });
  form.GetNode().AddComponent<engine::CanvasGroup>();
  kit::Icon(form, glyph, kRowIcon, ink).SetRaycastTarget(false);
  return image;
}

// The switch of a row swaps the row's icon between its on and off forms.
engine::Switch& SwapIcons(engine::Switch& control, const char* onGlyph, const char* offGlyph) {
  // Goes up from the switch to its row and down again to the row's "icon" child. The switch must
  // therefore be a direct child of a row made by SettingRow, since neither lookup is checked.
  auto& icon =
      static_cast<RectTransform&>(control.GetTransform().Parent()->GetNode().FindChild("icon")->GetTransform());
  engine::Image& off = IconForm(icon, "off", offGlyph, theme::kMuted);
  engine::Image& on = IconForm(icon, "on", onGlyph, theme::kTeal);
  // The off form is the background and the on form the foreground; exchanging them would show the
  // muted icon for a switch that is on.
  control.GetNode().AddComponent<game::ToggleSwap>([&](game::ToggleSwap& swap) {
    swap.background = off;
    swap.foreground = on;
  });
  return control;
}

// The graphics levels in the player's language, written anew each time the panel opens.
class GraphicsOptions : public engine::Component {
 public:
  engine::Ref<engine::Selector> selector;

  // Static, so that GraphicsSelector can fill the selector once before the component exists, and
  // Enabled can repeat the same steps later.
  static void Write(engine::Selector& control) {
    // The index is read before the options are replaced and set again after, so rewriting the
    // words keeps the player's choice: at index 2 the selector still stands on "quality2", now in
    // the current language.
    int index = control.Index();
    std::vector<std::string> options;
    for (const char* level : {"quality0", "quality1", "quality2", "quality3"})
      options.push_back(engine::localization::Get("Settings", level));
    control.SetOptions(std::move(options));
    control.SetStartIndex(index);
  }

 protected:
  // Runs each time the node becomes enabled, so a language changed while the panel was closed
  // shows up at the next opening.
  void Enabled() override { Write(*selector); }
  ENGINE_CLASS(GraphicsOptions, engine::Component, (selector), (), ())
};

engine::Selector& GraphicsSelector(RectTransform& row) {
  // The two arrow buttons are 88 wide with centres 44 in from the ends, so they sit flush with the
  // box and leave 360 - 176 = 184 for the level's name between them.
  RectTransform& box = kit::Place("selector", row, {1, 0.5f}, {360, 88}, {-theme::kSpace4, 0}, {1, 0.5f});
  RectTransform& value = kit::Stretch("value", box);
  engine::Text& label = kit::Label(value, "", theme::kText, theme::kCharcoal);
  label.SetFontStyle(engine::FontStyle::Bold);
  engine::Button& previous =
      kit::IconButton("previous", box, {0, 0.5f}, 88, theme::kIconPrevious, theme::kWhite, theme::kTeal, {44, 0});
  engine::Button& next =
      kit::IconButton("next", box, {1, 0.5f}, 88, theme::kIconNext, theme::kWhite, theme::kTeal, {-44, 0});
  auto& selector = box.GetNode().AddComponent<engine::Selector>();
  selector.SetLabel(label);
  selector.SetButtons(previous, next);
  // Fills the options right away, so the selector already has its four levels when the settings
  // manager is given it.
  GraphicsOptions::Write(selector);
  box.GetNode().AddComponent<GraphicsOptions>([&](GraphicsOptions& o) { o.selector = selector; });
  return selector;
}

engine::Slider& SensitivitySlider(RectTransform& row) {
  constexpr float kGroove = 300, kHandle = 72, kTrackHeight = 88;
  RectTransform& track =
      kit::Place("slider", row, {1, 0.5f}, {kGroove + kHandle, kTrackHeight}, {-theme::kSpace4, 0}, {1, 0.5f});
  RectTransform& groove = kit::Place("groove", track, {0.5f, 0.5f}, {kGroove, 16});
  // The groove is the one image of the slider whose raycast target isn't turned off here; the fill
  // and the handle let touches through.
  kit::Rounded(groove, theme::kLine, 8);
  RectTransform& fill = kit::Stretch("fill", groove);
  kit::Rounded(fill, theme::kTealLight, 8).SetRaycastTarget(false);
  RectTransform& area = kit::Stretch("handle area", track);
  // The track is 300 + 72 = 372 wide. Taking half a handle, 36, off each side leaves an area of
  // 300, the groove's own width, so the handle's centre travels exactly from one end of the groove
  // to the other.
  area.SetOffsetMin({kHandle / 2, 0});
  area.SetOffsetMax({-kHandle / 2, 0});
  // The slider hangs the handle from the whole height of its area: the size is what it adds to it.
  RectTransform& handle = kit::Place("handle", area, {0, 0.5f}, {kHandle, kHandle - kTrackHeight});
  // The height given is 72 - 88 = -16, which on an area 88 high comes to 72. Together with a
  // radius of 36 that makes the handle a round disc.
  kit::Rounded(handle, theme::kTeal, kHandle / 2).SetRaycastTarget(false);
  auto& slider = track.GetNode().AddComponent<engine::Slider>();
  slider.SetHandleRect(handle);
  slider.SetFillRect(fill);
  return slider;
}

}  // namespace

void BuildInteractionBox(RectTransform& consistent, game::UIManager& ui) {
  // Buttons have two homes here: a free column that stacks them by layout, and four fixed slots.
  // Both are handed to the InteractionBox, which shares its node with the
  // InteractionButtonManager.
  RectTransform& area = kit::Stretch("interaction box", consistent);
  auto& box = area.GetNode().AddComponent<game::InteractionBox>();
  area.GetNode().AddComponent<game::InteractionButtonManager>();
  RectTransform& layout =
      kit::Place("free layout", area, {1, 0}, {kButtonSize.x, 600}, {-kMargin, kMargin + 176 + theme::kSpace6}, {1, 0});
  // The column grows from its lower right corner and doesn't stretch its children vertically, so a
  // few buttons stay together near the bottom instead of spreading over the 600.
  auto& column = layout.GetNode().AddComponent<engine::VerticalLayout>();
  column.SetSpacing(theme::kSpace2);
  column.SetChildAlignment(engine::TextAnchor::LowerRight);
  column.SetChildForceExpand(engine::RectAxis::Vertical, false);
  box.layout = layout;
  // Four fixed slots in a row left of the interaction key; the keys 1 to 4 press them.
  for (int i = 0; i < 4; ++i) {
    // Works out the slot's centre, counted from the right edge. Slot 3 ends right at the key's
    // column, with its centre half a button, 118, further left; each lower index moves one button
    // and one gap further, so slot 0 is the leftmost.
    float x = -kKeyColumn - kButtonSize.x / 2 - static_cast<float>(3 - i) * (kButtonSize.x + theme::kSpace3);
    RectTransform& slot = kit::Place("slot " + std::to_string(i), area, {1, 0}, kButtonSize,
                                     {x, kMargin + kButtonSize.y / 2 + theme::kSpace4}, {0.5f, 0.5f});
    box.slots.emplace_back(slot);
  }
  ui.interactionBox = box;
  // The HUD keeps the template's button component, not a button that is on screen.
  ui.interactionButtonPrefab = MakeButtonTemplate();
}

void BuildNotification(RectTransform& canvas, game::UIManager& ui) {
  // Below the currency bar and right of the objective card, so that a notice covers
  // neither; narrow enough to stay clear of the gift button on a 4:3 screen.
  constexpr float kBannerTop = kMargin + 112 + theme::kSpace2;
  // kBannerX is the banner's centre, so half this width, 350, is added after the left column and
  // the gap. A change of width keeps the left edge in place and moves only the right one.
  constexpr float kBannerWidth = 700;
  constexpr float kBannerX = kLeftColumnRight + theme::kSpace3 + kBannerWidth / 2;
  // The "notice" rects from here on draw nothing. Each marks a position for the banner's centre,
  // which is why their offsets include half of kBannerHeight and their own size of 10 doesn't
  // matter.
  RectTransform& shown =
      kit::Place("notice shown", canvas, {0, 1}, {10, 10}, {kBannerX, -kBannerTop - kBannerHeight / 2});
  // The banner's top edge comes to kSpace1 below the top of the canvas, higher than the usual
  // place under the currency bar.
  RectTransform& raised =
      kit::Place("notice raised", canvas, {0, 1}, {10, 10}, {kBannerX, -theme::kSpace1 - kBannerHeight / 2});
  // A centre 104 above the top edge puts the bottom of the 104 high banner 52 outside the canvas,
  // so nothing of it shows.
  RectTransform& hidden = kit::Place("notice hidden", canvas, {0, 1}, {10, 10}, {kBannerX, kBannerHeight});
  // Over the computer's pages, right of its side bar and under its top bar (the computer's canvas
  // is scaled as this one is).
  RectTransform& underScreenBar =
      kit::Place("notice under the screen's bar", canvas, {0.5f, 1}, {10, 10},
                 {pc::kSideBarWidth / 2, -pc::kTopBarHeight - theme::kSpace2 - kBannerHeight / 2});
  RectTransform& low = kit::Place("notice low", canvas, {0.5f, 0}, {10, 10}, {0, kMargin + kBannerHeight / 2});
  // The mirror of the hidden place at the top: the banner's upper edge ends up 52 below the bottom
  // of the canvas.
  RectTransform& lowHidden = kit::Place("notice low hidden", canvas, {0.5f, 0}, {10, 10}, {0, -kBannerHeight});
  RectTransform& banner = kit::Card("notice", canvas, {0, 1}, {kBannerWidth, kBannerHeight}, theme::kCharcoal,
                                    {kBannerX, -kBannerTop - kBannerHeight / 2}, kBannerHeight / 2);
  engine::Text& text =
      kit::Label(banner, "", theme::kTextLarge, theme::kWhite, engine::TextAnchor::MiddleCenter, theme::kSpace4);
  text.SetFontStyle(engine::FontStyle::Bold);
  // Inset at the sides only: the banner is one line high, and a full inset left the words no
  // room but to shrink to the smallest size.
  static_cast<RectTransform&>(text.GetNode().GetTransform()).SetSizeDelta({-2 * theme::kSpace4, -2 * theme::kSpace1});
  text.SetBestFit(true, theme::kTextSmall, theme::kTextLarge);
  auto& group = banner.GetNode().AddComponent<engine::CanvasGroup>();
  // The banner lies over other controls, so its group lets taps through to whatever is under it.
  // The same group serves as the notification's opacity.
  group.SetBlocksRaycasts(false);
  ui.notification = banner.GetNode().AddComponent<game::Notification>([&](game::Notification& n) {
    n.notiText = text;
    n.opacity = group;
    n.hidePos = hidden;
    n.showPos = shown;
    n.raisedPos = raised;
    n.underScreenBarPos = underScreenBar;
    n.lowPos = low;
    n.lowHidePos = lowHidden;
  });
  banner.GetNode().SetActive(false);
}

engine::Text& NumberField(RectTransform& pad, float width, float top) {
  // The pivot is on the upper edge, so top is the distance from the pad's top to the field's top.
  RectTransform& field = kit::Place("value", pad, {0.5f, 1}, {width, kNumberFieldHeight}, {0, -top}, {0.5f, 1});
  kit::Rounded(field, theme::kPaper, theme::kRadiusSmall);
  engine::Text& value =
      kit::Label(field, "", theme::kNumber, theme::kCharcoal, engine::TextAnchor::MiddleRight, theme::kSpace4);
  // The value is shown character for character, with no part of it read as markup.
  value.SetRichText(false);
  value.SetFontStyle(engine::FontStyle::Bold);
  return value;
}

// Returns just the delete key, since the digits are already wired to type and the caller decides
// what erasing does. The keys' width is taken from the pad's size delta, so the pad must have an
// explicit size rather than stretched anchors.
engine::Button& DigitKeys(RectTransform& pad, const engine::Object& owner, float top,
                          const std::function<void(const std::string&)>& type) {
  RectTransform& keys = kit::Place("keys", pad, {0.5f, 1}, {pad.SizeDelta().x, 4 * kKeypadKey.y + 3 * theme::kSpace2},
                                   {0, -top}, {0.5f, 1});
  auto& grid = keys.GetNode().AddComponent<engine::GridLayout>();
  grid.SetCellSize(kKeypadKey);
  grid.SetSpacing({theme::kSpace3, theme::kSpace2});
  grid.SetChildAlignment(engine::TextAnchor::UpperCenter);
  grid.SetConstraint(engine::GridConstraint::FixedColumnCount, 3);
  // Eleven keys fill the grid row by row with 7, 8, 9 on top, and the delete key made after them
  // takes the twelfth cell of the 3 by 4 grid, right of the 0. Changing the order or the count
  // shifts every key that follows.
  for (const char* digit : {"7", "8", "9", "4", "5", "6", "1", "2", "3", ".", "0"}) {
    engine::Button& key =
        kit::PillButton(digit, keys, {0.5f, 0.5f}, kKeypadKey, digit, theme::kPaper, theme::kCharcoal);
    key.GetNode().FindChild("label")->GetComponent<engine::Text>()->SetFontSize(theme::kNumber * 0.75f);
    // The digit and the type function are copied into each closure, as both would otherwise be
    // gone once this function returns.
    key.onClick.AddListener(engine::Callback<>::Function(&owner, [type, d = std::string(digit)] { type(d); }));
  }
  return kit::IconButton("delete", keys, {0.5f, 0.5f}, kKeypadKey.y, theme::kIconBackspace, theme::kPaper,
                         theme::kCoral);
}

void BuildKeypad(RectTransform& consistent, game::UIManager& ui) {
  // The pad opens over panels of its own cream, so the rest of the view dims behind it; the dim
  // takes no taps.
  RectTransform& backdrop = kit::Stretch("keypad backdrop", consistent);
  kit::Fill(backdrop, theme::kBackdrop).SetRaycastTarget(false);
  backdrop.GetNode().SetActive(false);
  // Three keys of 150 and four gaps: two between the keys and one at either side.
  Vec2 size{3 * kKeypadKey.x + 4 * theme::kSpace3, 900};
  RectTransform& pad = kit::Card("keypad", consistent, {0.5f, 0}, size, theme::kCard, {0, kMargin + size.y / 2});
  // The backdrop is a sibling of the pad and not its child, so it needs this link to appear and
  // vanish with the pad.
  pad.GetNode().AddComponent<game::LinkedActivation>(
      [&](game::LinkedActivation& link) { link.linkedObject = backdrop.GetNode(); });
  RectTransform& title =
      kit::Place("title", pad, {0.5f, 1}, {size.x - 2 * theme::kSpace4, 64}, {0, -theme::kSpace4 - 32});
  engine::Text& titleText = kit::Label(title, "", theme::kText, theme::kMuted);
  // The field's upper edge comes to 160 - 52 = 108 and its lower edge to 212, which leaves 28
  // before the keys begin at 240.
  engine::Text& valueText = NumberField(pad, size.x - 2 * theme::kSpace3, 160 - kNumberFieldHeight / 2);
  auto& keypad = pad.GetNode().AddComponent<game::NumpadKeyboard>([&](game::NumpadKeyboard& k) {
    k.value = valueText;
    k.title = titleText;
  });
  // The captured reference is to the component itself, not to a local, so it stays valid after
  // this function returns for as long as the keypad exists; the keypad is also passed as the
  // listeners' owner.
  engine::Button& erase = DigitKeys(pad, keypad, 240, [&keypad](const std::string& d) { keypad.AddValue(d); });
  erase.onClick.AddPersistent(keypad, "DeleteDigit");
  engine::Button& ok = kit::PillButton("ok", pad, {0.5f, 0}, {size.x - 2 * theme::kSpace3, kKeypadKey.y}, "",
                                       theme::kTeal, theme::kWhite, {0, theme::kSpace3 + kKeypadKey.y / 2});
  Localize(ok, "Hud", "keypadOk");
  ok.onClick.AddPersistent(keypad, "OK");
  ui.numpadKeyboard = keypad;
  pad.GetNode().SetActive(false);
}

game::SettingManager& BuildSettings(RectTransform& overlay, RectTransform& consistent, game::UIManager& ui) {
  // Unlike the keypad's backdrop, this one doesn't have its raycast target turned off.
  RectTransform& backdrop = kit::Stretch("settings backdrop", consistent);
  kit::Fill(backdrop, theme::kBackdrop);
  backdrop.GetNode().SetActive(false);
  Vec2 size{880, 820};
  // Two markers for the panel's movement: the middle of the screen when shown, and the top right
  // corner, where the settings button is, when hidden.
  RectTransform& shown = kit::Place("settings shown", consistent, {0.5f, 0.5f}, {10, 10});
  RectTransform& hidden = kit::Place("settings hidden", consistent, {1, 1}, {10, 10}, {-kMargin - 48, -kMargin - 48});
  RectTransform& panel = kit::Card("settings", consistent, {0.5f, 0.5f}, size, theme::kCard);
  panel.GetNode().AddComponent<engine::CanvasGroup>();
  panel.GetNode().AddComponent<game::LinkedActivation>(
      [&](game::LinkedActivation& link) { link.linkedObject = backdrop.GetNode(); });

  RectTransform& title = kit::Place("title", panel, {0.5f, 1}, {520, 96}, {0, -theme::kSpace4 - 40});
  LocalLabel(title, "Settings", "title", theme::kTitle, theme::kCharcoal).SetFontStyle(engine::FontStyle::Bold);
  engine::Button& titleTap = kit::MakeButton(title, *title.GetNode().FindChild("label")->GetComponent<engine::Text>());
  // The title's words are the graphic of its tap button, so they must be a raycast target for a
  // tap to reach OnTitleClick.
  title.GetNode().FindChild("label")->GetComponent<engine::Text>()->SetRaycastTarget(true);

  // The height is that of four rows and the three gaps between them; a fifth setting needs it
  // enlarged.
  RectTransform& column =
      kit::Place("rows", panel, {0.5f, 1}, {760, 4 * kRowHeight + 3 * theme::kSpace2}, {0, -144}, {0.5f, 1});
  auto& rows = column.GetNode().AddComponent<engine::VerticalLayout>();
  rows.SetSpacing(theme::kSpace2);
  rows.SetChildForceExpand(engine::RectAxis::Vertical, false);
  // The rows with a switch pass no glyph, and SwapIcons fills the empty icon place with both
  // forms. It returns the switch it was given, which lets the three calls nest.
  engine::Switch& music =
      SwapIcons(OnOff(SettingRow(column, nullptr, "music")), theme::kIconMusic, theme::kIconMusicOff);
  engine::Switch& sound =
      SwapIcons(OnOff(SettingRow(column, nullptr, "sound")), theme::kIconSound, theme::kIconSoundOff);
  engine::Selector& graphics = GraphicsSelector(SettingRow(column, theme::kIconGraphics, "graphics"));
  engine::Slider& look = SensitivitySlider(SettingRow(column, theme::kIconLook, "sensitivity"));
  // The range is set before any listener is attached, so setting it can't reach SetSensitivity.
  // Its lower end of 0.1 keeps the sensitivity from being turned down to zero.
  look.SetRange(0.1f, 2);

  // The developer button (hidden until unlocked) and the close button share the bottom row, centred.
  RectTransform& buttons =
      kit::Place("buttons", panel, {0.5f, 0}, {760, theme::kTouch}, {0, theme::kSpace6 + theme::kTouch / 2});
  // The layout neither stretches nor resizes the buttons, so both keep their width of 360 and only
  // their positions are set. With the developer button hidden, the close button stands alone in
  // the centre.
  auto& row = buttons.GetNode().AddComponent<engine::HorizontalLayout>();
  row.SetSpacing(theme::kSpace4);
  row.SetChildAlignment(engine::TextAnchor::MiddleCenter);
  row.SetChildForceExpand(engine::RectAxis::Horizontal, false);
  row.SetChildControlsSize(engine::RectAxis::Horizontal, false);
  row.SetChildControlsSize(engine::RectAxis::Vertical, false);
  engine::Button& developer =
      kit::PillButton("developer", buttons, {0.5f, 0.5f}, {360, theme::kTouch}, "", theme::kPaper, theme::kCharcoal);
  Localize(developer, "Settings", "developer");
  engine::Button& close =
      kit::PillButton("close", buttons, {0.5f, 0.5f}, {360, theme::kTouch}, "", theme::kTeal, theme::kWhite);
  Localize(close, "Settings", "close");

  auto& settings = panel.GetNode().AddComponent<game::SettingManager>([&](game::SettingManager& s) {
    s.musicSwitch = music;
    s.sfxSwitch = sound;
    s.graphicSelector = graphics;
    s.sensitivitySlider = look;
    s.cheatBtn = developer.GetNode();
    s.hidePos = hidden;
    s.showPos = shown;
  });
  // The listeners are attached once the manager holds all its controls. Methods are named by
  // strings, so each name must match one of SettingManager's own.
  music.onValueChanged.AddPersistent(settings, "SetMusic");
  sound.onValueChanged.AddPersistent(settings, "SetSfx");
  graphics.onValueChanged.AddPersistent(settings, "SetGraphic");
  look.onValueChanged.AddPersistent(settings, "SetSensitivity");
  close.onClick.AddPersistent(settings, "Close");
  titleTap.onClick.AddPersistent(settings, "OnTitleClick");
  developer.GetNode().SetActive(false);
  panel.GetNode().SetActive(false);

  engine::Button& open =
      kit::IconButton("settings button", overlay, {1, 1}, theme::kTouch, theme::kIconSettings, theme::kCard,
                      theme::kCharcoal, {-kMargin - theme::kTouch / 2, -kMargin - theme::kTouch / 2});
  // The opening button lives on the overlay and the panel on the always-shown layer, so the
  // listener keeps a Ref to the panel's node. It merely activates that node; the rest is up to the
  // components on it.
  engine::Ref<engine::Node> panelNode(panel.GetNode());
  open.onClick.AddListener(engine::Callback<>::Function(&open, [panelNode] { panelNode->SetActive(true); }));
  return settings;
}

}  // namespace content::hud
