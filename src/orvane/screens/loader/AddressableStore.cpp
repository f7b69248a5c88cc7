#include "orvane/screens/loader/AddressableStore.h"

#include <utility>

#include "engine/scene/World.h"

namespace Orvane::AssetLoader {

engine::Node* AddressableOperation::Result() const { return result_.TryGet(); }

void AddressableOperation::OnCompleted(std::function<void()> callback) {
  if (IsDone())
    callback();
  else
    completed_ = std::move(callback);
}

AddressableStore& AddressableStore::Shared() {
  static AddressableStore store;
  return store;
}

void AddressableStore::Register(std::string key, Maker maker) { entries_[std::move(key)].maker = std::move(maker); }

void AddressableStore::Clear() {
  for (auto& [key, entry] : entries_) entry.maker = nullptr;
}

AddressableOperationPtr AddressableStore::LoadAsync(std::string_view key) {
  auto operation = std::make_shared<AddressableOperation>();
  operation->key_ = key;
  engine::World::Current().Post([this, operation] { Finish(*operation); });
  return operation;
}

AddressableOperationPtr AddressableStore::Load(std::string_view key) {
  auto operation = std::make_shared<AddressableOperation>();
  operation->key_ = key;
  Finish(*operation);
  return operation;
}

void AddressableStore::Finish(AddressableOperation& operation) {
  auto it = entries_.find(operation.key_);
  if (it != entries_.end() && !it->second.loaded && it->second.maker) it->second.loaded = it->second.maker();
  if (it == entries_.end() || !it->second.loaded) {
    operation.status_ = AddressableStatus::Failed;
    operation.error_ = std::make_exception_ptr(
        engine::InvalidOperationError("No addressable asset is registered under the key '" + operation.key_ + "'."));
  } else {
    // An operation released before it was done holds nothing.
    if (!operation.released_) ++it->second.holds;
    operation.result_ = it->second.loaded;
    operation.status_ = AddressableStatus::Succeeded;
  }
  if (auto completed = std::move(operation.completed_)) completed();
}

void AddressableStore::Release(const AddressableOperationPtr& operation) {
  if (!operation || std::exchange(operation->released_, true)) return;
  if (operation->status_ != AddressableStatus::Succeeded) return;
  auto it = entries_.find(operation->key_);
  if (it == entries_.end() || --it->second.holds > 0) return;
  if (engine::Node* loaded = it->second.loaded.TryGet()) engine::World::Current().Destroy(*loaded);
  it->second.loaded.Reset();
}

int AddressableStore::HoldCount(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? 0 : it->second.holds;
}

}  // namespace Orvane::AssetLoader
