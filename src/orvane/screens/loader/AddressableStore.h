#pragma once
// A small addressable-asset facility: templates registered under keys, made on
// the first load and kept while any load holds them. Every load is an operation
// with a status, a result, progress, an error and a completion call; releasing
// the last operation of a key frees its template.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {
class Node;
}

namespace Orvane::AssetLoader {

enum class AddressableStatus { None, Succeeded, Failed };

class AddressableOperation {
 public:
  const std::string& Key() const { return key_; }
  AddressableStatus Status() const { return status_; }
  bool IsDone() const { return status_ != AddressableStatus::None; }
  engine::Node* Result() const;
  std::exception_ptr OperationException() const { return error_; }
  float PercentComplete() const { return IsDone() ? 1.0f : 0.0f; }
  // Called once, when the operation is done (at once when it is done already).
  void OnCompleted(std::function<void()> callback);

 private:
  friend class AddressableStore;
  std::string key_;
  AddressableStatus status_ = AddressableStatus::None;
  engine::Ref<engine::Node> result_;
  std::exception_ptr error_;
  std::function<void()> completed_;
  bool released_ = false;
};

using AddressableOperationPtr = std::shared_ptr<AddressableOperation>;

class AddressableStore {
 public:
  using Maker = std::function<engine::Node*()>;

  // The process's one store.
  static AddressableStore& Shared();

  // A maker of a dormant template for the key (replacing an earlier one).
  void Register(std::string key, Maker maker);
  // Forgets every maker; loaded templates stay until their loads are released.
  void Clear();

  // Done in the next pass of posted work.
  AddressableOperationPtr LoadAsync(std::string_view key);
  // Done when it returns.
  AddressableOperationPtr Load(std::string_view key);
  // Releasing an operation twice changes nothing the second time.
  void Release(const AddressableOperationPtr& operation);

  // How many successful loads of the key hold its template.
  int HoldCount(std::string_view key) const;

 private:
  struct Entry {
    Maker maker;
    engine::Ref<engine::Node> loaded;
    int holds = 0;
  };
  void Finish(AddressableOperation& operation);

  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace Orvane::AssetLoader
