#pragma once
// The handle of one load by key: its status, progress and failure, the asset it
// loaded and a task of that asset. Only the loader that made a handle writes it.

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Object.h"

namespace Orvane::AssetLoader {

enum class AssetLoadStatus : int32_t { None = 0, Success = 1, Failed = 2 };

// What every handle tells, whatever kind of asset it loads.
class AssetLoadHandleBase {
 public:
  explicit AssetLoadHandleBase(int controlId) : controlId_(controlId) {}
  virtual ~AssetLoadHandleBase() = default;
  AssetLoadHandleBase(const AssetLoadHandleBase&) = delete;
  AssetLoadHandleBase& operator=(const AssetLoadHandleBase&) = delete;

  // The loader's number of this load, unique within that loader.
  int ControlId() const { return controlId_; }
  AssetLoadStatus Status() const { return status_; }
  // Why the load failed; null otherwise.
  std::exception_ptr OperationException() const { return operationException_; }
  bool IsDone() const { return status_ != AssetLoadStatus::None; }
  float PercentComplete() const { return percentCompleteFunc_ ? percentCompleteFunc_() : 0.0f; }

 protected:
  AssetLoadStatus status_ = AssetLoadStatus::None;
  std::exception_ptr operationException_;
  std::function<float()> percentCompleteFunc_;

 private:
  int controlId_;
};

// How a loader writes a handle without knowing the kind of asset it holds.
class IAssetLoadHandleSetter {
 public:
  virtual void SetStatus(AssetLoadStatus status) = 0;
  // Keeps the asset when it is of the handle's kind; returns whether it was.
  virtual bool SetResult(engine::Object* asset) = 0;
  virtual void SetPercentCompleteFunc(std::function<float()> func) = 0;
  // Completes the handle's task with its result (an empty one after a failure).
  virtual void CompleteTask() = 0;
  virtual void SetOperationException(std::exception_ptr error) = 0;

 protected:
  ~IAssetLoadHandleSetter() = default;
};

template <class T>
class AssetLoadHandle final : public AssetLoadHandleBase, public IAssetLoadHandleSetter {
 public:
  using AssetLoadHandleBase::AssetLoadHandleBase;

  // Null until loaded, and after a failure.
  T* Result() const { return result_.TryGet(); }
  engine::Task<engine::Ref<T>> Task() const { return task_.GetTask(); }

 private:
  // Written through the setter only.
  void SetStatus(AssetLoadStatus status) override { status_ = status; }
  bool SetResult(engine::Object* asset) override {
    result_ = dynamic_cast<T*>(asset);
    return result_ != nullptr;
  }
  void SetPercentCompleteFunc(std::function<float()> func) override { percentCompleteFunc_ = std::move(func); }
  void CompleteTask() override { task_.TrySetResult(result_); }
  void SetOperationException(std::exception_ptr error) override { operationException_ = std::move(error); }

  engine::Ref<T> result_;
  engine::TaskCompletionSource<engine::Ref<T>> task_;
};

template <class T>
using AssetLoadHandlePtr = std::shared_ptr<AssetLoadHandle<T>>;

}  // namespace Orvane::AssetLoader
