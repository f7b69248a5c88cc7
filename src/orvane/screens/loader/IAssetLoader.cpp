#include "orvane/screens/loader/IAssetLoader.h"

namespace Orvane::AssetLoader {

std::exception_ptr MissingAssetError(std::string_view key) {
  // The parentheses are full-width, as the messages have always been written.
  return std::make_exception_ptr(engine::InvalidOperationError("Requested asset\xEF\xBC\x88Key: " + std::string(key) +
                                                               "\xEF\xBC\x89was not found."));
}

void CompleteNow(IAssetLoadHandleSetter& handle, std::string_view key, engine::Object* asset) {
  if (handle.SetResult(asset)) {
    handle.SetStatus(AssetLoadStatus::Success);
  } else {
    handle.SetStatus(AssetLoadStatus::Failed);
    handle.SetOperationException(MissingAssetError(key));
  }
  handle.SetPercentCompleteFunc([] { return 1.0f; });
  handle.CompleteTask();
}

}  // namespace Orvane::AssetLoader
