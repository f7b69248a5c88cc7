#include "game/hud/Notification.h"

#include "game/hud/Fade.h"
#include "game/hud/RateBox.h"
#include "game/hud/UIManager.h"
#include "game/sound/AudioManager.h"

namespace game {
namespace {
constexpr float kFadeSeconds = 0.5f;
constexpr float kSameColour = 1e-10f;

bool SameColour(engine::Color a, engine::Color b) {
  engine::Vec4 d = a.ToVec4() - b.ToVec4();
  return glm::dot(d, d) < kSameColour;
}
}  // namespace

void Notification::ShowNotification(const engine::LocalizedString& text, engine::Color color, bool playSound,
                                    float duration) {
  isDisabling = false;
  if (fadeTween) fadeTween.Kill();
  if (moveTween) moveTween.Kill();
  engine::Text& label = *notiText;
  label.SetText(text.Text());
  label.SetColor(color);
  disableNotiTimer = duration;
  GetNode().SetActive(true);
  GetTransform().SetPosition(hidePos->Position());
  opacity->SetAlpha(0);
  fadeTween = Fade(*opacity, 1, kFadeSeconds);
  moveTween = engine::tween::Move(GetTransform(), ShownPosition().Position(), kFadeSeconds);
  if (playSound) PlaySound(color);
}

const engine::Transform& Notification::ShownPosition() const {
  const engine::Transform* raised = raisedPos.TryGet();
  const UIManager* hud = UIManager::TryInstance();
  if (!raised || !hud) return *showPos;
  const engine::CanvasGroup* overlay = hud->overlay.TryGet();
  const RateBox* rate = hud->rateBox.TryGet();
  bool covered = (overlay && !overlay->GetNode().ActiveInHierarchy()) ||
                 (rate && rate->panel && rate->panel->GetNode().ActiveInHierarchy());
  return covered ? *raised : *showPos;
}

void Notification::Show(const engine::LocalizedString& text, engine::Color color) {
  UIManager::Instance().notification->ShowNotification(text, color, true, kDuration);
}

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
  if (disableNotiTimer >= 0 || isDisabling) return;
  isDisabling = true;
  engine::Ref<engine::Node> node(GetNode());
  fadeTween = Fade(*opacity, 0, kFadeSeconds).OnComplete([node] {
    if (engine::Node* n = node.TryGet()) n->SetActive(false);
  });
}

}  // namespace game
