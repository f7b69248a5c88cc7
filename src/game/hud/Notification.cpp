/*
 * Shows a banner by restarting its fade and slide from the beginning, then counts down in Frame
 * and fades it out. Path chooses the start and end points from what is on screen at that moment,
 * and the colour passed in also selects the sound. A new notice may arrive in any phase, so
 * ShowNotification resets the timer, the tweens and isDisabling together.
 */
#include "game/hud/Notification.h"

#include "game/computer/PC.h"
#include "game/hud/Fade.h"
#include "game/hud/RateBox.h"
#include "game/hud/UIManager.h"
#include "game/sound/AudioManager.h"
#include "game/store/SceneReferences.h"

namespace game {
namespace {
constexpr float kFadeSeconds = 0.5f;
constexpr float kSameColour = 1e-10f;

// Compares the squared distance of the four channels, so colours less than about 0.00001 apart
// count as equal.
bool SameColour(engine::Color a, engine::Color b) {
  engine::Vec4 d = a.ToVec4() - b.ToVec4();
  return glm::dot(d, d) < kSameColour;
}
}  // namespace

void Notification::ShowNotification(const engine::LocalizedString& text, engine::Color color, bool playSound,
                                    float duration) {
  isDisabling = false;
  // A fade-out left running from the previous notice would pull the new one's alpha back to 0.
  if (fadeTween) fadeTween.Kill();
  if (moveTween) moveTween.Kill();
  engine::Text& label = *notiText;
  label.SetText(text.Text());
  label.SetColor(color);
  disableNotiTimer = duration;
  GetNode().SetActive(true);
  Slide path = Path();
  GetTransform().SetPosition(path.from.Position());
  opacity->SetAlpha(0);
  fadeTween = Fade(*opacity, 1, kFadeSeconds);
  moveTween = engine::tween::Move(GetTransform(), path.to.Position(), kFadeSeconds);
  if (playSound) PlaySound(color);
}

// The first matching case wins: the rate dialog, then a visible or unset overlay, then the
// computer, then the raised place. A case whose positions aren't set falls through, so an open
// computer without underScreenBarPos uses raisedPos, and the usual pair is the last resort.
Notification::Slide Notification::Path() const {
  Slide usual{*hidePos, *showPos};
  const UIManager* hud = UIManager::TryInstance();
  if (!hud) return usual;
  const RateBox* rate = hud->rateBox.TryGet();
  if (rate && rate->panel && rate->panel->GetNode().ActiveInHierarchy() && lowPos && lowHidePos)
    return {*lowHidePos, *lowPos};
  const engine::CanvasGroup* overlay = hud->overlay.TryGet();
  if (!overlay || overlay->GetNode().ActiveInHierarchy()) return usual;
  const SceneReferences* refs = SceneReferences::TryGet();
  const PC* computer = refs ? refs->pC.TryGet() : nullptr;
  if (computer && computer->usingPC && underScreenBarPos) return {*hidePos, *underScreenBarPos};
  return raisedPos ? Slide{*hidePos, *raisedPos} : usual;
}

void Notification::Show(const engine::LocalizedString& text, engine::Color color) {
  UIManager::Instance().notification->ShowNotification(text, color, true, kDuration);
}

// A colour that matches none of the three constants plays nothing.
void Notification::PlaySound(engine::Color color) const {
  AudioManager* audio = AudioManager::Find();
  if (!audio) return;
  if (SameColour(color, kInfo))
    audio->PlayAtPlayer(audio->notiSoundInfo);
  else if (SameColour(color, kSuccess))
    audio->PlayAtPlayer(audio->notiSoundSuccess);
  else if (SameColour(color, kRefusal))
    audio->PlayAtPlayer(audio->notiSoundWarning);
}

void Notification::Frame() {
  disableNotiTimer -= GetWorld().GetTime().deltaTime;
  // The time includes the slide in, so a notice of 2 seconds stands in place for about 1.5. The
  // isDisabling test keeps later frames from starting the fade-out again.
  if (disableNotiTimer >= 0 || isDisabling) return;
  isDisabling = true;
  // The completion runs half a second later, so it holds a Ref and tests the node before using it.
  engine::Ref<engine::Node> node(GetNode());
  fadeTween = Fade(*opacity, 0, kFadeSeconds).OnComplete([node] {
    if (engine::Node* n = node.TryGet()) n->SetActive(false);
  });
}

}  // namespace game
