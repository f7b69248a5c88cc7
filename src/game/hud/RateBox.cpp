#include "game/hud/RateBox.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/Fade.h"
#include "game/hud/LocalizationStringManager.h"
#include "game/hud/StarBox.h"
#include "game/player/InputManager.h"
#include "services/Registry.h"

namespace game {
namespace {
constexpr const char* kReviewLog = "In_App_Review - ";

void SetActive(const engine::Ref<engine::Node>& node, bool active) {
  if (engine::Node* n = node.TryGet()) n->SetActive(active);
}

engine::CanvasGroup* GroupOf(const engine::Component* component) {
  return component ? component->GetNode().GetComponent<engine::CanvasGroup>() : nullptr;
}

void SetInput(bool disabled) {
  if (InputManager* input = InputManager::instance.TryGet()) input->disableInput = disabled;
}
}  // namespace

void RateBox::OpenRateBox() {
  engine::CanvasGroup* group = panel.TryGet();
  if (rated || !group || group->GetNode().ActiveSelf()) return;
  ResetParts();
  group->SetAlpha(0);
  group->GetNode().SetActive(true);
  Fade(*group, 1, kFadeSeconds);
  SetInput(true);
  LocalizationStringManager& messages = LocalizationStringManager::Get();
  if (engine::Text* t = title.TryGet()) t->SetText(messages.ratingTitle.Text());
  if (engine::Text* d = des.TryGet()) d->SetText(messages.ratingDes.Text());
}

// A reopened dialog starts again from no star, at its small height.
void RateBox::ResetParts() {
  lastStar = 0;
  desTextFadeTween.Kill();
  titleTextFadeTween.Kill();
  for (const auto& label : {des, title})
    if (engine::CanvasGroup* group = GroupOf(label.TryGet())) group->SetAlpha(1);
  SetActive(textBox, false);
  SetActive(submitbtn, false);
  SetActive(okBtn, false);
  if (engine::Image* thanks = thanksImage.TryGet()) thanks->GetNode().SetActive(false);
  if (StarBox* stars = starBox.TryGet()) {
    stars->Reset();
    if (engine::CanvasGroup* group = GroupOf(stars)) group->SetAlpha(1);
  }
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform()))
    rect->SetSizeDelta({rect->SizeDelta().x, smallBoxHeight});
}

void RateBox::SetStar(int star) {
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform())) {
    engine::Ref<engine::RectTransform> target(rect);
    engine::tween::ToVec2(
        this, [target] { return target->SizeDelta(); }, [target](engine::Vec2 size) { target->SetSizeDelta(size); },
        {rect->SizeDelta().x, bigBoxHeight}, kResizeSeconds);
  }
  SetActive(textBox, true);
  SetActive(submitbtn, true);
  bool feedback = star <= kLastFeedbackStar;
  bool unchanged = feedback ? (lastStar >= 1 && lastStar <= kLastFeedbackStar) : (star > kTopStar || lastStar > 3);
  if (!unchanged) ChangeLabels(feedback ? Words::Feedback : Words::Awesome);
  lastStar = star;
}

void RateBox::ChangeLabels(Words words) {
  LocalizationStringManager& m = LocalizationStringManager::Get();
  const engine::LocalizedString& body = words == Words::Feedback  ? m.feedBackDes
                                        : words == Words::Awesome ? m.awesomeDes
                                                                  : m.thankDes;
  const engine::LocalizedString& head = words == Words::Feedback  ? m.feedBackTitle
                                        : words == Words::Awesome ? m.awesomeTitle
                                                                  : m.thankTitle;
  desTextFadeTween.Kill();
  titleTextFadeTween.Kill();
  ChangeLabel(des, body.Text(), &RateBox::desTextFadeTween);
  ChangeLabel(title, head.Text(), &RateBox::titleTextFadeTween);
}

// The label fades out, takes the new words and fades back in.
void RateBox::ChangeLabel(const engine::Ref<engine::Text>& label, const std::string& text,
                          engine::Tween RateBox::* fade) {
  engine::Text* words = label.TryGet();
  engine::CanvasGroup* group = GroupOf(words);
  if (!group) {
    if (words) words->SetText(text);
    return;
  }
  engine::Ref<engine::Text> target = label;
  engine::Ref<engine::CanvasGroup> groupRef(group);
  engine::Ref<RateBox> self(this);
  this->*fade = Fade(*group, 0, kLabelFadeSeconds).OnComplete([self, target, groupRef, text, fade] {
    if (!self || !target || !groupRef) return;
    target->SetText(text);
    (*self).*fade = Fade(*groupRef, 1, kLabelFadeSeconds);
  });
}

void RateBox::Submit() {
  ChangeLabels(Words::Thanks);
  if (engine::Image* thanks = thanksImage.TryGet()) {
    thanks->GetNode().SetActive(true);
    Fade(*thanks, 1, kThanksSeconds);
  }
  SetActive(submitbtn, false);
  if (engine::Node* box = textBox.TryGet()) {
    engine::Ref<engine::Node> boxRef(box);
    if (auto* group = box->GetComponent<engine::CanvasGroup>())
      Fade(*group, 0, kPartFadeSeconds).OnComplete([boxRef] {
        if (boxRef) boxRef->SetActive(false);
      });
    else
      box->SetActive(false);
  }
  SetActive(okBtn, true);
  if (engine::CanvasGroup* group = GroupOf(starBox.TryGet())) Fade(*group, 0, kPartFadeSeconds);
  if (lastStar == kTopStar) RateAndReview();
}

void RateBox::OK() {
  if (engine::CanvasGroup* group = panel.TryGet()) {
    engine::Ref<engine::Node> node(group->GetNode());
    Fade(*group, 0, kFadeSeconds).OnComplete([node] {
      if (node) node->SetActive(false);
    });
  }
  SetInput(false);
  rated = lastStar == kTopStar;
}

void RateBox::RateAndReview() {
  if (services::IsInstalled<services::ReviewPort>()) engine::StartRoutine(*this, IE_Review());
}

engine::Routine RateBox::IE_Review() {
  reviewManager = services::Get<services::ReviewPort>().CreateClient();
  engine::log::Message(kReviewLog + reviewManager->Describe());
  engine::Task<services::ReviewFlowRequest> request = reviewManager->RequestReviewFlow();
  co_await engine::WaitUntil{[request] { return request.IsCompleted(); }};
  services::ReviewFlowRequest asked = request.Result();
  if (!asked.info) {
    engine::log::Message(kReviewLog + std::string(boost::describe::enum_to_string(asked.error, "Unknown")));
    co_return;
  }
  engine::Task<services::ReviewErrorCode> launch = reviewManager->LaunchReviewFlow(*asked.info);
  co_await engine::WaitUntil{[launch] { return launch.IsCompleted(); }};
  if (services::ReviewErrorCode error = launch.Result(); error != services::ReviewErrorCode::NoError) {
    engine::log::Message(kReviewLog + std::string(boost::describe::enum_to_string(error, "Unknown")));
    co_return;
  }
  co_await engine::WaitSeconds{kReviewWaitSeconds};
}

}  // namespace game
