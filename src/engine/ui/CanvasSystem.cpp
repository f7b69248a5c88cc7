/*
 * Keeps the live canvases and the queue of layout roots as handles, so that one destroyed while
 * listed is skipped when its handle gives null. UpdateLayout fits the overlay canvases and then
 * drains the queue. Draw and UpdateLayout both walk the sorted list that RootCanvases builds in
 * shared buffers.
 */
#include "engine/ui/CanvasSystem.h"

#include <algorithm>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasDrawer.h"
#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"

namespace engine {
CanvasSystem::CanvasSystem(const Input& input) : input_(input) {}
CanvasSystem::~CanvasSystem() = default;

CanvasSystem* CanvasSystem::Find() { return World::Exists() ? World::Current().FindModule<CanvasSystem>() : nullptr; }

CanvasSystem& CanvasSystem::Get() { return World::Current().GetModule<CanvasSystem>(); }

void CanvasSystem::AddCanvas(Canvas& canvas) {
  Ref<Canvas> ref(canvas);
  // Adding a canvas twice lists it once but still queues its layout.
  if (std::find(canvases_.begin(), canvases_.end(), ref) == canvases_.end()) canvases_.push_back(ref);
  QueueLayout(canvas.Rect());
}

void CanvasSystem::RemoveCanvas(Canvas& canvas) { std::erase(canvases_, Ref<Canvas>(canvas)); }

// Into buffers kept from frame to frame, so that a frame allocates nothing.
const std::vector<Canvas*>& CanvasSystem::RootCanvases(RenderMode mode) const {
  std::vector<std::pair<Canvas*, size_t>>& live = liveScratch_;
  live.clear();
  for (const Ref<Canvas>& ref : canvases_)
    if (Canvas* c = ref.TryGet(); c && c->IsActiveAndEnabled() && c->GetRenderMode() == mode && c->IsRoot())
      live.emplace_back(c, live.size());
  // std::sort may reorder equal elements, so the index breaks ties: sorting orders 1, 0, 0 at
  // indices 0, 1, 2 come out as indices 1, 2, 0.
  std::sort(live.begin(), live.end(), [](const auto& a, const auto& b) {
    return a.first->SortingOrder() != b.first->SortingOrder() ? a.first->SortingOrder() < b.first->SortingOrder()
                                                              : a.second < b.second;
  });
  std::vector<Canvas*>& out = rootScratch_;
  out.clear();
  for (const auto& [canvas, index] : live) out.push_back(canvas);
  return out;
}

Vec2 CanvasSystem::ScreenSize() const { return input_.ScreenSize(); }

void CanvasSystem::QueueLayout(RectTransform& root) {
  // An equal mark means the root already waits in the queue; raising queueMark_ unmarks the whole
  // queue in one step.
  if (root.layoutMark_ == queueMark_) return;
  root.layoutMark_ = queueMark_;
  layoutQueue_.emplace_back(root);
}

void CanvasSystem::UpdateLayout() {
  Vec2 screen = ScreenSize();
  // Fitting comes before the test for an empty queue, so any layout it queues is rebuilt in this
  // same pass.
  for (Canvas* canvas : RootCanvases(RenderMode::ScreenOverlay)) canvas->FitScreen(screen);
  if (layoutQueue_.empty()) return;
  std::vector<Ref<RectTransform>>& queue = layoutWork_;
  // The swap hands the queue the emptied buffer of the last pass, so QueueLayout calls made during
  // a rebuild never touch the vector being walked.
  queue.swap(layoutQueue_);
  layoutQueue_.clear();
  // What is queued while these are laid out waits for the next pass.
  uint64_t working = queueMark_++;
  // A root inside another queued root is laid out with it; which ones are is settled
  // before any layout runs.
  for (auto& ref : queue) {
    RectTransform* root = ref.TryGet();
    if (!root) continue;
    for (RectTransform* p = root->ParentRect(); p; p = p->ParentRect())
      if (p->layoutMark_ == working) {
        // A blanked entry leaves its rectangle marked: with A over B over C all queued, C finds B,
        // B finds A, and only A is rebuilt.
        ref = Ref<RectTransform>();
        break;
      }
  }
  for (const auto& ref : queue)
    if (RectTransform* root = ref.TryGet()) layout::Rebuild(*root);
  queue.clear();
}

FontLibrary& CanvasSystem::Fonts() {
  if (!fonts_) fonts_ = std::make_unique<FontLibrary>();
  return *fonts_;
}

void CanvasSystem::Draw(UiBatch& batch, const Camera* camera, Vec2 screenSize) {
  CanvasDrawer drawer(Fonts());
  if (!camera) {
    for (Canvas* canvas : RootCanvases(RenderMode::ScreenOverlay)) drawer.DrawScreenCanvas(batch, *canvas, screenSize);
    return;
  }
  if (!viewProjection_) return;
  Mat4 viewProjection = viewProjection_(*camera);
  for (Canvas* canvas : RootCanvases(RenderMode::WorldSpace)) drawer.DrawWorldCanvas(batch, *canvas, viewProjection);
}

void CanvasSystem::SetViewProjection(std::function<Mat4(const Camera&)> viewProjection) {
  viewProjection_ = std::move(viewProjection);
}

}  // namespace engine
