/*
 * Hands out numbered tickets and trades each for one showing of the rating dialog. A request
 * records the new ticket's id in the client, and a launch must bring that id back before the
 * dialog opens. Clients made by one LocalReview share its dialog but keep separate ticket sets.
 */
#include "services/local/LocalReview.h"

#include <set>

#include "services/local/MainThread.h"

namespace services::local {
namespace {

Question ReviewQuestion() { return LocalizedQuestion("reviewTitle", "reviewText", {"reviewSubmit", "reviewLater"}); }

class LocalReviewClient final : public ReviewClient {
 public:
  explicit LocalReviewClient(std::shared_ptr<ChoiceDialog> dialog) : dialog_(std::move(dialog)) {}

  std::string Describe() const override { return "LocalReviewClient"; }

  engine::Task<ReviewFlowRequest> RequestReviewFlow() override {
    ReviewInfo info{++lastTicket_};
    issued_.insert(info.id);
    return ResultNextFrame(ReviewFlowRequest{info, ReviewErrorCode::NoError});
  }

  // A ticket is good for one launch, and only with the client that issued it.
  engine::Task<ReviewErrorCode> LaunchReviewFlow(const ReviewInfo& info) override {
    // Erasing both checks and spends the ticket, so a second launch with id 1 removes nothing and
    // fails without a dialog.
    if (issued_.erase(info.id) == 0) return ResultNextFrame(ReviewErrorCode::ErrorLaunchingFlow);
    engine::TaskCompletionSource<ReviewErrorCode> source;
    dialog_->Ask(ReviewQuestion(), [source](int) mutable { source.TrySetResult(ReviewErrorCode::NoError); });
    return source.GetTask();
  }

 private:
  std::shared_ptr<ChoiceDialog> dialog_;
  uint64_t lastTicket_ = 0;
  std::set<uint64_t> issued_;
};

}  // namespace

std::unique_ptr<ReviewClient> LocalReview::CreateClient() { return std::make_unique<LocalReviewClient>(dialog_); }

}  // namespace services::local
