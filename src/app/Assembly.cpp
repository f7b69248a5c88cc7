/*
 * Puts a world together in one pass: the engine's modules first, then the framework, then the
 * game's content. StartGame is a separate step that loads the first scene, so it comes after
 * Assemble. Problems found while reading the screens and the locale texts gather in one list and
 * are logged, and start-up goes on past them.
 */
#include "app/Assembly.h"

#include <string>
#include <vector>

#include "content/Content.h"
#include "content/ShopLayout.h"
#include "engine/animation/Animated.h"
#include "engine/async/Routine.h"
#include "engine/async/Tween.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/net/WebClient.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Ui.h"
#include "orvane/core/Startup.h"
#include "orvane/screens/ScreenResources.h"
#include "orvane/scriptable/ScriptableTypes.h"
#include "orvane/sound/SoundTypes.h"
#include "orvane/tracking/ScriptableTracking.h"
#include "services/ServiceSettings.h"
#include "services/local/StandIns.h"
#include "services/local/screens/StandInScreens.h"

namespace app {

// The caller sets App().assetsPath first: the screens and locale folders are derived from it, so
// "/opt/assets" gives "/opt/assets/screens". The canvas system is reached through its Get(), so
// that call has to follow ui::Install.
void Assemble(engine::World& world, const AssemblyOptions& options) {
  engine::input::Install(world);
  engine::routines::Install(world);
  engine::tween::Install(world);
  engine::animation::Install(world);
  engine::physics::Install(world);
  engine::navigation::Install(world, content::shop::NavigationSettings());
  engine::storage::Install(world);
  engine::net::Install(world);
  engine::AudioDevice::Options audio;
  if (options.silent) audio.output = engine::AudioOutput::Silent;
  engine::audio::Install(world, audio);
  engine::render::Install(world);
  engine::ui::Install(world);
  // World canvases (shelf tags, signs) are drawn with each camera's own view.
  engine::CanvasSystem::Get().SetViewProjection([](const engine::Camera& camera) { return camera.ViewProjection(); });
  Orvane::Startup(world);
  Orvane::Scriptable::RegisterTypes();
  Orvane::Sound::RegisterTypes();
  Orvane::Tracking::RegisterTypes();
  // Both loaders append to this one list, and it is logged after both have run, so a bad screen
  // does not hide a bad locale file.
  std::vector<std::string> errors;
  Orvane::UI::Install(world.App().assetsPath + "/screens", errors);
  engine::localization::InitializeFromFolder(world.App().assetsPath + "/locale", errors);
  for (const auto& e : errors) engine::log::Error(e);
  services::local::InstallStandIns(services::ReadServiceSettings(), services::local::BuildStandInScreens());
  content::Install(world);
}

void StartGame(engine::World& world) { world.LoadSceneNow(content::kGameScene); }

}  // namespace app
