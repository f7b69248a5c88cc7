/*
 * Walks the review flow in its required order: create a client, request a ReviewInfo, then launch
 * with it. A launch shows the dialog and reports success whatever the answer was.
 */
#include "services/ServicesFixture.h"
#include "services/local/LocalReview.h"

namespace services::local {
namespace {

using LocalReviewTest = ServicesFixture;

TEST_F(LocalReviewTest, FlowAsksInADialogAndATicketServesOneLaunch) {
  auto dialog = std::make_shared<ScriptedChoiceDialog>(1);
  LocalReview review(dialog);
  std::unique_ptr<ReviewClient> client = review.CreateClient();
  auto request = client->RequestReviewFlow();
  ASSERT_TRUE(RunUntil([&] { return request.IsCompleted(); }));
  ASSERT_TRUE(request.Result().info);
  // Copied out of the task, because both launches below must present the same ticket; the second
  // is refused without another question.
  ReviewInfo info = *request.Result().info;

  auto launch = client->LaunchReviewFlow(info);
  ASSERT_TRUE(RunUntil([&] { return launch.IsCompleted(); }));
  EXPECT_EQ(launch.Result(), ReviewErrorCode::NoError) << "the store never tells what the player chose";
  EXPECT_EQ(dialog->Asked().size(), 1u);

  auto again = client->LaunchReviewFlow(info);
  ASSERT_TRUE(RunUntil([&] { return again.IsCompleted(); }));
  EXPECT_EQ(again.Result(), ReviewErrorCode::ErrorLaunchingFlow);
  EXPECT_EQ(dialog->Asked().size(), 1u);
}

}  // namespace
}  // namespace services::local
