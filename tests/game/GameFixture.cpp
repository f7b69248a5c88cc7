/*
 * Turns a node's rectangle into the screen point that taps use, and gets a booted game past its
 * loading screen and introductions.
 */
#include "game/GameFixture.h"

#include "content/PriceEditor.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/session/LoadingPanel.h"
#include "game/store/SceneReferences.h"
#include "game/tutorials/ControlsTutorial.h"

namespace game::testing {

// Through the node's own canvas, wherever that canvas hangs in the scene.
engine::Vec2 GameTest::ScreenPointOf(const engine::Node& node) {
  auto corners = dynamic_cast<const engine::RectTransform&>(node.GetTransform()).WorldCorners();
  engine::Vec3 middle = (corners[0] + corners[2]) * 0.5f;
  const engine::Canvas& canvas = *engine::Canvas::RootOf(node);
  // Read right to left: world to the root canvas's local space, then to the screen; the w of 1
  // lets the translations apply.
  engine::Vec4 screen =
      canvas.ScreenFromCanvas() * glm::inverse(canvas.GetTransform().LocalToWorld()) * engine::Vec4(middle, 1);
  return {screen.x, screen.y};
}

void GameTest::SkipStartUp() {
  if (LoadingPanel* loading = SceneReferences::Get().loadingPanel.TryGet()) loading->loadTime = 0;
  if (ControlsTutorial* intro = ControlsTutorial::TryInstance()) intro->SetEnabled(false);
  engine::prefs::SetInt(content::kSliderTutorialKey, 1);
}

void GameTest::FinishLoading() {
  constexpr int kMostFrames = 60;
  LoadingPanel* loading = SceneReferences::Get().loadingPanel.TryGet();
  // Stops without failing after 60 frames, one simulated second at kFrame, so a panel that never
  // loads cannot hang the boot; without a panel no frame runs.
  for (int i = 0; loading && !loading->loaded && i < kMostFrames; ++i) Frames(1);
}

}  // namespace game::testing
