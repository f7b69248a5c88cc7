#pragma once
// Loads assets and templates from the engine's built-in resources by name.
// Releasing does nothing: resources stay loaded.

#include "orvane/screens/loader/IAssetLoader.h"

namespace Orvane::AssetLoader {

class ResourcesAssetLoader final : public IAssetLoader {
 public:
  void Release(const AssetLoadHandleBase&) override {}
  int NextControlId() override { return _nextControlId++; }
  // The asynchronous form is a request that finishes in the next pass of posted work.
  void Fill(int controlId, std::string_view key, bool async, std::shared_ptr<IAssetLoadHandleSetter> handle) override;

 private:
  int _nextControlId = 0;
};

}  // namespace Orvane::AssetLoader
