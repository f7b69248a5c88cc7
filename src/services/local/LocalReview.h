#pragma once
// The in-app review stand-in: a dialog that asks for a rating in the store.
// Like the store's own flow it never tells whether the player rated.

#include <memory>

#include "services/ReviewPort.h"
#include "services/local/ChoiceDialog.h"

namespace services::local {

class LocalReview final : public ReviewPort {
 public:
  explicit LocalReview(std::shared_ptr<ChoiceDialog> dialog) : dialog_(std::move(dialog)) {}
  std::unique_ptr<ReviewClient> CreateClient() override;

 private:
  std::shared_ptr<ChoiceDialog> dialog_;
};

}  // namespace services::local
