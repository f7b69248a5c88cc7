#include "game/session/LoadingPanel.h"

#include "engine/locale/Localization.h"
#include "game/ads/AdsManagerAdmob.h"
#include "game/ads/GoogleMobileAdsConsentController.h"
#include "game/player/InputManager.h"
#include "game/sound/AudioManager.h"
#include "game/store/SceneReferences.h"

namespace game {
namespace {
#ifdef NDEBUG
constexpr const char* kBuild = "Release";
#else
constexpr const char* kBuild = "Debug";
#endif

void GateInput(bool gated) {
  if (auto* input = engine::World::Current().FindFirst<InputManager>()) input->disableInput = gated;
}
}  // namespace

// The words before the version follow the player's language.
std::string LoadingPanel::VersionText() {
  return engine::localization::Lookup("Literals", "Version: ") + HEMLINE_VERSION + "(" + kBuild + ")";
}

void LoadingPanel::FirstFrame() {
  GateInput(true);
  if (engine::Text* label = version.TryGet()) label->SetText(VersionText());
  engine::StartRoutine(*this, IE_Load());
}

engine::Routine LoadingPanel::IE_Load() {
  co_await engine::WaitSeconds{loadTime};
  // The consent form of a first start comes over this screen, never over the bare shop.
  co_await engine::WaitUntil{[] { return GoogleMobileAdsConsentController::NoneAsking(); }};
  loaded = true;
  GateInput(false);
  if (AudioManager* audio = SceneReferences::Get().audioManager.TryGet()) audio->GetNode().SetActive(true);
  AdsManagerAdmob::ShowAppOpenAd({}, "");
  GetNode().SetActive(false);
}

}  // namespace game
