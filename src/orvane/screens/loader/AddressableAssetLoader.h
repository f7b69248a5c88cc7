#pragma once
// Loads templates from the addressable store by key, and keeps each load's
// operation until the handle is released, which lets the store free the template.

#include <map>

#include "orvane/screens/loader/AddressableStore.h"
#include "orvane/screens/loader/IAssetLoader.h"

namespace Orvane::AssetLoader {

class AddressableAssetLoader final : public IAssetLoader {
 public:
  explicit AddressableAssetLoader(AddressableStore& store = AddressableStore::Shared()) : store_(store) {}

  // A handle this loader did not make, or one released already, fails with InvalidOperationError.
  void Release(const AssetLoadHandleBase& handle) override;
  int NextControlId() override { return _nextControlId++; }
  void Fill(int controlId, std::string_view key, bool async, std::shared_ptr<IAssetLoadHandleSetter> handle) override;

 private:
  AddressableStore& store_;
  std::map<int, AddressableOperationPtr> _controlIdToHandles;
  int _nextControlId = 0;
};

}  // namespace Orvane::AssetLoader
