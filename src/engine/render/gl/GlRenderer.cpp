#include "engine/render/gl/GlRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/render/gl/Context.h"

namespace engine::gl {
namespace {

// Quality levels 0 to 3. A software rasteriser is held back by fill, so it gets
// the shadow map and multisampling at the top level only. It draws the world at the
// window's size at every level: a smaller picture's filtered scaling up costs it more
// than the pixels it saves.
constexpr RenderQuality kHardware[] = {{false, 0, 1.0f}, {false, 0, 1.0f}, {true, 0, 1.0f}, {true, 4, 1.0f}};
constexpr RenderQuality kSoftware[] = {{false, 0, 1.0f}, {false, 0, 1.0f}, {false, 0, 1.0f}, {true, 4, 1.0f}};

bool IsSoftware(std::string_view renderer) {
  for (std::string_view name : {"llvmpipe", "softpipe", "Software", "SwiftShader"})
    if (renderer.find(name) != std::string_view::npos) return true;
  return false;
}

bool CoversView(CameraClear clear) { return clear == CameraClear::Sky || clear == CameraClear::Color; }

}  // namespace

GlRenderer::GlRenderer(World& world) : world_(world), ui_(scene_.Shaders(), scene_.WhiteTexture()) {
  const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  software_ = name && IsSoftware(name);
  Vec2i drawable = DrawableSize();
  if (drawable.x > 0 && drawable.y > 0) Resize(drawable);
  SetQuality(world.App().qualityLevel);
  world.SetSystem<loop::Draw>([this] { DrawFrame(); });
}

GlRenderer::~GlRenderer() { world_.SetSystem<loop::Draw>({}); }

void GlRenderer::SetQuality(int level) {
  level = mathf::Clamp(level, 0, 3);
  quality_ = (software_ ? kSoftware : kHardware)[level];
  world_.App().qualityLevel = level;
}

void GlRenderer::SortCameras() {
  targetCameras_.clear();
  screenCameras_.clear();
  for (const Camera* c : Registered().cameras.Items())
    (c->TargetTexture() ? targetCameras_ : screenCameras_).push_back(c);
  auto byDepth = [](const Camera* a, const Camera* b) {
    return a->Depth() != b->Depth() ? a->Depth() < b->Depth() : a->Id().index < b->Id().index;
  };
  std::sort(targetCameras_.begin(), targetCameras_.end(), byDepth);
  std::sort(screenCameras_.begin(), screenCameras_.end(), byDepth);
  // A camera that clears the whole view hides every one drawn before it.
  for (size_t i = screenCameras_.size(); i-- > 1;)
    if (CoversView(screenCameras_[i]->Clear())) {
      screenCameras_.erase(screenCameras_.begin(), screenCameras_.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
}

void GlRenderer::DrawFrame() {
  stats_ = {};
  if (!drawing_ || !HasContext()) return;
  SortCameras();
  RenderWorld& world = Registered();
  const Camera* lead =
      !screenCameras_.empty() ? screenCameras_.front() : (!targetCameras_.empty() ? targetCameras_.front() : nullptr);
  if (quality_.shadowMap && lead)
    scene_.RenderShadows(View::Of(*lead, screen_), world, stats_);
  else
    scene_.ClearShadows();
  for (const Camera* c : targetCameras_) {
    Texture& target = *c->TargetTexture();
    if (!target.Framebuffer()) continue;
    glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
    DrawCamera(*c, {target.Width(), target.Height()});
  }
  Vec2i size = frameTarget_.Begin(screen_, quality_);
  if (screenCameras_.empty()) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  for (const Camera* c : screenCameras_) DrawCamera(*c, size);
  frameTarget_.Finish(screen_);
  DrawScreenUi();
}

void GlRenderer::DrawCamera(const Camera& camera, Vec2i size) {
  scene_.DrawView(View::Of(camera, size), Registered(), stats_, [&] { DrawUi(&camera, size); });
}

void GlRenderer::DrawScreenUi() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  DrawUi(nullptr, screen_);
}

// A fault in the interface's drawing costs that pass alone; the views and the rest of the frame go on.
void GlRenderer::DrawUi(const Camera* camera, Vec2i size) {
  if (!uiDrawer_) return;
  ui_.Begin(size, stats_);
  try {
    uiDrawer_(ui_, camera, Vec2(size));
  } catch (const std::exception& e) {
    log::Errorf("{} while drawing the interface: {}", typeid(e).name(), e.what());
  }
  ui_.End();
}

}  // namespace engine::gl

namespace engine::render {

Renderer& Install(World& world) {
  if (!gl::HasContext()) throw InvalidOperationError("the renderer needs a current GL context (open a Window first)");
  if (auto* r = world.FindModule<Renderer>()) return *r;
  auto renderer = std::make_unique<gl::GlRenderer>(world);
  Renderer& r = *renderer;
  world.AddModule<Renderer>(std::move(renderer));
  return r;
}

Renderer* Find() { return World::Exists() ? World::Current().FindModule<Renderer>() : nullptr; }

}  // namespace engine::render
