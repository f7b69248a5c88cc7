/*
 * Wires the interface into a world and builds simple rectangles for it. Install registers the
 * component types, adds the canvas and event modules, hooks them into the frame loop, takes in the
 * canvases that already exist and hands the renderer a draw callback. The loop and draw callbacks
 * hold references to those modules, so the modules must outlive them. Stretch builds on Place, and
 * Fill colours a rectangle from either.
 */
#include "engine/ui/Ui.h"

#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Selector.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Switch.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace engine {
namespace {
void RegisterTypes() {
  types::Register<RectTransform>();
  types::Register<Canvas>();
  types::Register<CanvasScaler>();
  types::Register<CanvasGroup>();
  types::Register<Image>();
  types::Register<RawImage>();
  types::Register<Text>();
  types::Register<Mask>();
  types::Register<RectMask>();
  types::Register<HorizontalLayout>();
  types::Register<VerticalLayout>();
  types::Register<GridLayout>();
  types::Register<LayoutElement>();
  types::Register<ContentSizeFitter>();
  types::Register<Sprite>();
  types::Register<Button>();
  types::Register<Toggle>();
  types::Register<ToggleGroup>();
  types::Register<Switch>();
  types::Register<Selector>();
  types::Register<Slider>();
  types::Register<TextField>();
  types::Register<ScrollView>();
  types::Register<Joystick>();
  types::Register<EventTrigger>();
}

// Puts the event system's pass right after the early update's first frames.
void AddEventPass(World& world, EventSystem& events) {
  // This is a copy of the loop, so the edits below take effect only through SetLoop at the end.
  std::vector<LoopSystem> loop = world.Loop();
  int early = FindLoopSystem(loop, typeid(loop::EarlyUpdate));
  if (early < 0) throw InvalidOperationError("the frame loop has no early update");
  auto& systems = loop[static_cast<size_t>(early)].subSystems;
  // A pass that is already present is kept, so pointer events are not dispatched twice a frame.
  if (FindLoopSystem(systems, typeid(loop::DispatchPointerEvents)) >= 0) return;
  int firstFrames = FindLoopSystem(systems, typeid(loop::RunFirstFrames));
  // With the first frames at index 2 the pass goes in at index 3; without them it goes last.
  auto at = firstFrames < 0 ? systems.end() : systems.begin() + firstFrames + 1;
  systems.insert(at, LoopSystem::Make<loop::DispatchPointerEvents>([&events] { events.Process(); }));
  world.SetLoop(std::move(loop));
}
}  // namespace

namespace ui {
CanvasSystem& Install(World& world) {
  // A second call on the same world stops here, so a renderer must be installed before the first
  // call to get the drawer set below.
  if (auto* installed = world.FindModule<CanvasSystem>()) return *installed;
  RegisterTypes();
  Input& input = input::Install(world);
  // The order matters: canvases need the input, and the event system needs both.
  CanvasSystem& canvases = world.AddModule(std::make_unique<CanvasSystem>(input));
  EventSystem& events = world.AddModule(std::make_unique<EventSystem>(input, canvases));
  world.SetSystem<loop::UpdateLayout>([&canvases] { canvases.UpdateLayout(); });
  AddEventPass(world, events);
  std::vector<Canvas*> existing;
  world.FindAll(existing);
  // Inactive or disabled canvases are skipped here.
  for (Canvas* canvas : existing)
    if (canvas->IsActiveAndEnabled()) canvases.AddCanvas(*canvas);
  if (Renderer* renderer = render::Find())
    renderer->SetUiDrawer([&canvases](UiBatch& batch, const Camera* camera, Vec2 screenSize) {
      canvases.Draw(batch, camera, screenSize);
    });
  return canvases;
}

RectTransform& Place(const std::string& name, Transform& parent, Vec2 anchor, Vec2 size, Vec2 offset, Vec2 pivot) {
  auto& rect = static_cast<RectTransform&>(Node::Create<RectTransform>(name, &parent).GetTransform());
  // Both anchors sit on one point, so the size delta is the rectangle's full size.
  rect.SetAnchorMin(anchor);
  rect.SetAnchorMax(anchor);
  rect.SetPivot(pivot);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(offset);
  return rect;
}

RectTransform& Stretch(const std::string& name, Transform& parent, float inset) {
  // Once the anchors span the parent, the size delta is added to the parent's size: an inset of 10
  // gives -20, so a parent 200 wide yields 180, centred with 10 free on either side.
  RectTransform& rect = Place(name, parent, {0.5f, 0.5f}, {-2 * inset, -2 * inset});
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  return rect;
}

Image& Fill(RectTransform& rect, const Color& color) {
  auto& image = rect.GetNode().AddComponent<Image>();
  image.SetColor(color);
  return image;
}
}  // namespace ui

}  // namespace engine
