// The computer's decorating page: the floors and walls on offer, and the button that
// leaves the computer for the finish screen, where they are tried on the shop itself.

#include "content/ComputerParts.h"
#include "content/Theme.h"
#include "content/UiKit.h"
#include "engine/ui/LayoutGroup.h"
#include "game/computer/PC.h"
#include "game/computer/TabPanel.h"
#include "game/finishes/CustomizeStore.h"
#include "game/finishes/DataCustomize.h"
#include "game/player/CameraController.h"
#include "game/player/Player.h"
#include "game/store/SceneReferences.h"

namespace content::pc {
namespace {
using engine::RectTransform;
using engine::Vec2;

constexpr Vec2 kCard{1240, 760};
constexpr float kSwatch = 112;
// The look down into the shop while decorating, in degrees.
constexpr float kShopPitch = 12;

// A row of the finishes' pictures.
void Swatches(RectTransform& card, const FinishList& finishes, float top) {
  RectTransform& row =
      kit::Place("swatches", card, {0.5f, 1}, {kCard.x - 2 * theme::kSpace6, kSwatch}, {0, -top}, {0.5f, 1});
  auto& layout = row.GetNode().AddComponent<engine::HorizontalLayout>();
  layout.SetSpacing(theme::kSpace2);
  layout.SetChildAlignment(engine::TextAnchor::MiddleCenter);
  layout.SetChildForceExpand(engine::RectAxis::Horizontal, false);
  layout.SetChildControlsSize(engine::RectAxis::Horizontal, false);
  layout.SetChildControlsSize(engine::RectAxis::Vertical, false);
  for (const engine::Ref<game::DataCustomize>& finish : finishes) {
    RectTransform& swatch = kit::Place(finish->Name(), row, {0.5f, 0.5f}, {kSwatch, kSwatch});
    kit::Rounded(swatch, theme::kScreenLine, theme::kRadiusSmall).SetRaycastTarget(false);
    RectTransform& inner = kit::Stretch("picture", swatch, 6);
    engine::Image& picture = kit::Fill(inner, theme::kWhite);
    picture.SetSprite(finish->icon);
    picture.SetRaycastTarget(false);
  }
}

// Leaves the computer, turns round to face the shop, whose floor and walls the finishes
// are tried on, and opens the finish screen.
void Decorate(const engine::Ref<game::PC>& pc) {
  pc->LeavePC();
  if (auto* look = game::SceneReferences::Get().player->GetComponent<game::CameraController>()) {
    look->_targetYaw = game::PC::kYaw + 180;
    look->_targetPitch = kShopPitch;
  }
  game::CustomizeStore::Instance().BTNClick(1);
}
}  // namespace

game::DecorPNUI& BuildDecorPage(RectTransform& pages, game::PC& pc, const FinishList& floors, const FinishList& walls) {
  RectTransform& page = PageRect("decor page", pages);
  auto& decor = page.GetNode().AddComponent<game::DecorPNUI>();
  RectTransform& card = Panel("decorate", page, {0.5f, 0.5f}, kCard);
  Badge(card, {0.5f, 1}, 140, theme::kIconPaint, {0, -110});
  RectTransform& title = kit::Place("title", card, {0.5f, 1}, {1000, 80}, {0, -230});
  Words(title, "Dialogs", "customizeTitle", theme::kTitle, theme::kScreenInk).SetFontStyle(engine::FontStyle::Bold);
  RectTransform& text = kit::Place("text", card, {0.5f, 1}, {1000, 100}, {0, -330});
  Words(text, "Pc", "decorText", theme::kTextLarge, theme::kScreenMuted)
      .SetBestFit(true, theme::kText, theme::kTextLarge);
  Swatches(card, floors, 400);
  Swatches(card, walls, 400 + kSwatch + theme::kSpace3);
  engine::Ref<game::PC> ref(pc);
  Pill("open", card, {0.5f, 0}, {420, theme::kTouch}, "Pc", "decorOpen", theme::kScreenBlue, theme::kWhite,
       {0, theme::kSpace6 + theme::kTouch / 2}, theme::kIconPaint)
      .onClick.AddListener(engine::Callback<>::Function(&pc, [ref] { Decorate(ref); }));
  page.GetNode().SetActive(false);
  return decor;
}

}  // namespace content::pc
