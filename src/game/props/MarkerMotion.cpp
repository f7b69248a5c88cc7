/*
 * Moves and turns world markers, labels and cameras through small independent components. Facing
 * and turning are redone each frame from a camera reference or an angle taken in the first frame,
 * while bobbing runs as an endless tween. StayBelowViewTop works after the frame: from the label's
 * resting place it first lowers it below the top limit, then shifts it right of the objective
 * card. AutoAdjustCamera acts when enabled, and ReverseObject when called.
 */
#include "game/props/MarkerMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/async/Tween.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/UIManager.h"
#include "game/store/SceneReferences.h"

namespace game {
namespace {
constexpr float kBobDepth = 0.3f, kBobSeconds = 1;
constexpr float kTurnDegreesPerSecond = 100;
constexpr float kFullHDAspect = 1.8888888f, kSquareAspect = 1.5555556f;

void Face(engine::Transform& self, const engine::Ref<engine::Transform>& camera) {
  if (engine::Transform* eye = camera.TryGet()) self.LookAt(eye->Position());
}
}  // namespace

engine::Ref<engine::Transform> MainCameraTransform() {
  SceneReferences* refs = SceneReferences::TryGet();
  engine::Camera* camera = refs ? refs->mainCam.TryGet() : nullptr;
  return camera ? engine::Ref<engine::Transform>(camera->GetTransform()) : engine::Ref<engine::Transform>();
}

void StartBobbing(engine::Transform& marker, float originalY) {
  engine::tween::MoveY(marker, originalY - kBobDepth, kBobSeconds)
      .SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

void LookAtCamera::FirstFrame() { mainCamera = MainCameraTransform(); }

void LookAtCamera::Frame() { Face(GetTransform(), mainCamera); }

void StayBelowViewTop::FirstFrame() { rest_ = GetTransform().LocalPosition(); }

void StayBelowViewTop::AfterFrame() {
  engine::Transform& self = GetTransform();
  const engine::Transform* parent = self.Parent();
  // Starts from the resting place, not the current one, so earlier shifts do not add up and the
  // label follows its parent.
  engine::Vec3 rest = parent ? parent->TransformPoint(rest_) : rest_;
  engine::Camera* view = engine::Camera::Main();
  engine::Vec3 top = view ? view->WorldToViewportPoint(rest + engine::Vec3(0, halfHeight, 0)) : engine::Vec3(0);
  engine::Vec3 at = rest;
  if (view && top.z > 0) {
    if (top.y > kTopLimit) {
      // Along the view's up at an unchanged distance a view height is this many metres.
      float viewHeight = 2 * top.z * std::tan(view->FieldOfView() * engine::kDeg2Rad / 2);
      // At a depth of 5 and a 60 degree field the view is about 5.77 high, so a top at 0.94 lowers
      // the label by 0.1 of that, about 0.58.
      at -= view->GetTransform().Up() * ((top.y - kTopLimit) * viewHeight);
    }
    // Checked after lowering, which may bring the words down onto the card.
    at = ClearOfCard(*view, at);
  }
  // Left alone where it stands at its own place, so that a still label costs its canvas nothing.
  if (at == rest) {
    if (self.LocalPosition() != rest_) self.SetLocalPosition(rest_);
  } else if (at != self.Position()) {
    self.SetPosition(at);
  }
}

engine::Vec3 StayBelowViewTop::ClearOfCard(const engine::Camera& view, engine::Vec3 at) const {
  constexpr float kGapPixels = 8;
  engine::Text* text = words.TryGet();
  if (!text || text->GetText().empty() || !text->GetNode().ActiveInHierarchy()) return at;
  const UIManager* hud = UIManager::TryInstance();
  const engine::Node* card = hud ? hud->objectivePanel.TryGet() : nullptr;
  if (!card || !card->ActiveInHierarchy()) return at;
  // A card faded out fully is still active but covers nothing.
  if (const auto* group = card->GetComponent<engine::CanvasGroup>(); group && group->Alpha() <= 0) return at;
  const auto* line = dynamic_cast<const engine::RectTransform*>(&text->GetTransform());
  const auto* plate = dynamic_cast<const engine::RectTransform*>(&card->GetTransform());
  if (!line || !plate || line->Size().x <= 0) return at;
  // The words' half width in metres: their share of the line's rectangle.
  auto corners = line->WorldCorners();
  float share = std::min(1.0f, text->Layout().extent.x / line->Size().x);
  float half = glm::length(corners[3] - corners[0]) * share / 2;
  if (half <= 0) return at;
  engine::Vec3 right = view.GetTransform().Right(), up = view.GetTransform().Up();
  engine::Vec3 left = view.WorldToScreenPoint(at - right * half), rightEnd = view.WorldToScreenPoint(at + right * half);
  engine::Vec3 high = view.WorldToScreenPoint(at + up * halfHeight),
               low = view.WorldToScreenPoint(at - up * halfHeight);
  auto box = plate->WorldCorners();  // screen pixels, lower left first and upper right third
  bool under = left.x < box[2].x && rightEnd.x > box[0].x && low.y < box[2].y && high.y > box[0].y;
  float pixelsPerMetre = (rightEnd.x - left.x) / (2 * half);
  if (!under || pixelsPerMetre <= 0) return at;
  // With the card's right edge at 400, the words' left end at 350 and 250 pixels per metre, the
  // shift is 58 / 250, about 0.23 metres.
  return at + right * ((box[2].x + kGapPixels - left.x) / pixelsPerMetre);
}

void FacingCameraAndUpDown::FirstFrame() {
  originalY = GetTransform().Position().y;
  mainCamera = MainCameraTransform();
  StartBobbing(GetTransform(), originalY);
}

void FacingCameraAndUpDown::Frame() { Face(GetTransform(), mainCamera); }

void Rotate::FirstFrame() { angle = GetTransform().EulerAngles(); }

void Rotate::Frame() {
  // The angle is accumulated in the field rather than read back, since Euler angles read from a
  // rotation may come back in another equivalent form.
  angle.y += GetWorld().GetTime().deltaTime * kTurnDegreesPerSecond;
  GetTransform().SetEulerAngles(angle);
}

void AutoAdjustCamera::Enabled() {
  engine::Vec2 screen = engine::input::Get().ScreenSize();
  if (screen.y <= 0) return;
  float aspect = screen.x / screen.y;
  engine::Transform& t = GetTransform();
  engine::Vec3 p = t.LocalPosition();
  if (aspect < kFullHDAspect) p.z = fullHDDistance;
  // Both tests run and the later one wins: an aspect of 1.5 ends with squareDistance, 1.6 with
  // fullHDDistance, and 2 keeps the distance it had.
  if (aspect < kSquareAspect) p.z = squareDistance;
  t.SetLocalPosition(p);
}

void ReverseObject::Get() {
  engine::Transform& t = GetTransform();
  // Adds to the list without clearing it; a child listed twice would be flipped back by Reverse.
  for (int i = 0; i < t.ChildCount(); ++i) listobj.emplace_back(t.Child(i));
}

void ReverseObject::Reverse() {
  for (const engine::Ref<engine::Transform>& ref : listobj)
    if (engine::Transform* t = ref.TryGet()) {
      engine::Vec3 scale = t->LocalScale();
      t->SetLocalScale({-scale.x, scale.y, scale.z});
    }
}

}  // namespace game
