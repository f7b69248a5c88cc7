#pragma once
// The port to the store's in-app review: a client that requests the review flow
// and then launches it.

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/async/Task.h"

namespace services {

enum class ReviewErrorCode { NoError, PlayStoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow };
BOOST_DESCRIBE_ENUM(ReviewErrorCode, NoError, PlayStoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow)

// The ticket of one review flow, good for one launch.
struct ReviewInfo {
  uint64_t id = 0;
};

// A request's outcome: the ticket, or else the error.
struct ReviewFlowRequest {
  std::optional<ReviewInfo> info;
  ReviewErrorCode error = ReviewErrorCode::NoError;
};

class ReviewClient {
 public:
  virtual ~ReviewClient() = default;
  // The client's own text, for the log.
  virtual std::string Describe() const = 0;
  // Both complete on the main thread.
  virtual engine::Task<ReviewFlowRequest> RequestReviewFlow() = 0;
  // Done once the flow is over; the store never tells whether the player rated.
  virtual engine::Task<ReviewErrorCode> LaunchReviewFlow(const ReviewInfo& info) = 0;
};

class ReviewPort {
 public:
  static constexpr const char* kName = "review";
  virtual ~ReviewPort() = default;

  virtual std::unique_ptr<ReviewClient> CreateClient() = 0;
};

}  // namespace services
