#include "orvane/screens/loader/AddressableAssetLoader.h"

#include <fmt/format.h>

#include "engine/scene/Node.h"

namespace Orvane::AssetLoader {
namespace {

// Hands an operation's end to the handle: result, status, error, then the task.
void Finish(IAssetLoadHandleSetter& handle, const AddressableOperation& operation) {
  bool loaded = operation.Status() == AddressableStatus::Succeeded && handle.SetResult(operation.Result());
  if (!loaded) handle.SetResult(nullptr);
  handle.SetStatus(loaded ? AssetLoadStatus::Success : AssetLoadStatus::Failed);
  // A template of the wrong kind is as missing as no template.
  std::exception_ptr error = operation.OperationException();
  if (!loaded && !error) error = MissingAssetError(operation.Key());
  handle.SetOperationException(error);
  handle.CompleteTask();
}

}  // namespace

void AddressableAssetLoader::Fill(int controlId, std::string_view key, bool async,
                                  std::shared_ptr<IAssetLoadHandleSetter> handle) {
  AddressableOperationPtr operation = async ? store_.LoadAsync(key) : store_.Load(key);
  _controlIdToHandles[controlId] = operation;
  handle->SetPercentCompleteFunc([operation] { return operation->PercentComplete(); });
  operation->OnCompleted([handle, operation] { Finish(*handle, *operation); });
}

void AddressableAssetLoader::Release(const AssetLoadHandleBase& handle) {
  auto it = _controlIdToHandles.find(handle.ControlId());
  if (it == _controlIdToHandles.end())
    throw engine::InvalidOperationError(
        fmt::format("There is no asset that has been requested for release (ControlId: {}).", handle.ControlId()));
  AddressableOperationPtr operation = std::move(it->second);
  _controlIdToHandles.erase(it);
  store_.Release(operation);
}

}  // namespace Orvane::AssetLoader
