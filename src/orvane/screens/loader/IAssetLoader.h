#pragma once
// A loader of assets by key. Callers wait for the handle to be done, then read
// its status, and give the handle back to the same loader when they are done
// with the asset. A missing asset is reported in the handle, never thrown.

#include <memory>
#include <string>
#include <string_view>

#include "orvane/screens/loader/AssetLoadHandle.h"

namespace Orvane::AssetLoader {

class IAssetLoader {
 public:
  virtual ~IAssetLoader() = default;

  // Done when it returns.
  template <class T>
  AssetLoadHandlePtr<T> Load(std::string_view key) {
    return Start<T>(key, false);
  }
  // Done on a later frame, or at once when the loader has nothing to wait for.
  template <class T>
  AssetLoadHandlePtr<T> LoadAsync(std::string_view key) {
    return Start<T>(key, true);
  }
  virtual void Release(const AssetLoadHandleBase& handle) = 0;

  // The kind-free half of a load, which the typed calls above wrap.
  virtual int NextControlId() = 0;
  virtual void Fill(int controlId, std::string_view key, bool async,
                    std::shared_ptr<IAssetLoadHandleSetter> handle) = 0;

 private:
  template <class T>
  AssetLoadHandlePtr<T> Start(std::string_view key, bool async) {
    auto handle = std::make_shared<AssetLoadHandle<T>>(NextControlId());
    Fill(handle->ControlId(), key, async, handle);
    return handle;
  }
};

// The failure of a key that names nothing of the kind asked for.
std::exception_ptr MissingAssetError(std::string_view key);
// Finishes a handle at once: the asset (or its absence), progress 1 and a completed task.
void CompleteNow(IAssetLoadHandleSetter& handle, std::string_view key, engine::Object* asset);

}  // namespace Orvane::AssetLoader
