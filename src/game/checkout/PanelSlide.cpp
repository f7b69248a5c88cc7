/*
 * Notes the laid-out height once at creation, then on each enabling drops the panel to
 * kStartHeight and tweens it back up.
 */
#include "game/checkout/PanelSlide.h"

#include "engine/ui/RectTransform.h"

namespace game {
namespace {
engine::RectTransform& Rect(engine::Component& c) { return dynamic_cast<engine::RectTransform&>(c.GetTransform()); }
}  // namespace

void PanelSlide::Created() { height_ = Rect(*this).AnchoredPosition().y; }

void PanelSlide::Enabled() {
  engine::RectTransform& rect = Rect(*this);
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, kStartHeight});
  engine::Ref<engine::RectTransform> moved = rect;
  // A slide still running from an earlier opening would go on writing the same position.
  slide_.Kill();
  slide_ = engine::tween::ToVec2(
      this, [moved] { return moved->AnchoredPosition(); }, [moved](engine::Vec2 p) { moved->SetAnchoredPosition(p); },
      {rect.AnchoredPosition().x, height_}, kSlideSeconds);
}

}  // namespace game
