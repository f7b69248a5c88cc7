// Hit tests of the event system: the topmost graphic that takes taps under a
// point, canvases from the highest sorting order down and, within one, the
// graphic drawn last. Groups that let taps through and masks are respected.

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {
bool GroupsBlock(const Node& node, bool blocks) {
  for (const auto& component : node.Components())
    if (auto* group = dynamic_cast<const CanvasGroup*>(component.get()); group && group->IsActiveAndEnabled())
      blocks = (group->IgnoreParentGroups() || blocks) && group->BlocksRaycasts();
  return blocks;
}

void HitTest(const Mat4& canvasFromWorld, Node& node, Vec2 point, bool blocks, Node*& hit) {
  if (!node.ActiveInHierarchy()) return;
  blocks = GroupsBlock(node, blocks);
  auto* rect = dynamic_cast<RectTransform*>(&node.GetTransform());
  Vec2 local;
  bool inside =
      rect && Canvas::PlanePoint(canvasFromWorld * rect->LocalToWorld(), point, local) && rect->Rect().Contains(local);
  auto* graphic = LiveComponent<Graphic>(node);
  bool masked = LiveComponent<RectMask>(node) || (graphic && LiveComponent<Mask>(node));
  if (masked && !inside) return;
  if (graphic && graphic->RaycastTarget() && blocks && inside) hit = &node;
  for (Node* child : node.Children()) HitTest(canvasFromWorld, *child, point, blocks, hit);
}
}  // namespace

Node* EventSystem::Raycast(Vec2 screenPoint) const {
  std::vector<Canvas*> canvases = canvases_.RootCanvases(RenderMode::ScreenOverlay);
  std::reverse(canvases.begin(), canvases.end());
  for (Canvas* canvas : canvases) {
    Vec2 point;
    if (!canvas->ScreenToCanvas(screenPoint, point)) continue;
    Node* hit = nullptr;
    HitTest(glm::inverse(canvas->GetTransform().LocalToWorld()), canvas->GetNode(), point, true, hit);
    if (hit) return hit;
  }
  return nullptr;
}

namespace ui {
bool ScreenToLocal(const RectTransform& rect, Vec2 screenPoint, Vec2& local) {
  Canvas* canvas = Canvas::RootOf(rect.GetNode());
  Vec2 point;
  return canvas && canvas->ScreenToCanvas(screenPoint, point) && canvas->CanvasToLocal(rect, point, local);
}
}  // namespace ui

}  // namespace engine
