#include "services/local/ChoiceDialog.h"

#include "engine/scene/World.h"

namespace services::local {

void ScriptedChoiceDialog::Ask(Question question, std::function<void(int answer)> answered) {
  asked_.push_back(std::move(question));
  int answer = defaultAnswer_;
  if (!queued_.empty()) {
    answer = queued_.front();
    queued_.erase(queued_.begin());
  }
  engine::World::Current().Post([answered = std::move(answered), answer] { answered(answer); });
}

}  // namespace services::local
