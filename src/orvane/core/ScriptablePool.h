#pragma once
// The pool of one data asset: copies of it rest in the pool and are handed out
// and taken back. The copies belong to the pools of their type, not to the asset
// store: destroying one deletes it.

#include <algorithm>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Asset.h"
#include "orvane/core/Poolable.h"

namespace Orvane {

template <class T>
class ScriptablePool : public std::enable_shared_from_this<ScriptablePool<T>> {
  static_assert(std::is_base_of_v<engine::Asset, T> && std::is_base_of_v<IPoolable, T>,
                "a pooled data asset is an Asset and an IPoolable");

 public:
  static constexpr size_t INITIAL_SIZE = 128;

  // The source asset's pool, made when it has none and `create` is set; else null.
  static std::shared_ptr<ScriptablePool> GetPoolByOriginal(const T& source, bool create = true) {
    auto& lookup = State().originalLookup;
    if (auto it = lookup.find(source.Id()); it != lookup.end()) return it->second;
    if (!create) return nullptr;
    auto pool = std::make_shared<ScriptablePool>(source);
    lookup[source.Id()] = pool;
    return pool;
  }
  // The pool that knows the copy, or null.
  static std::shared_ptr<ScriptablePool> GetPoolByInstance(const T& copy) {
    auto& lookup = State().instanceLookup;
    auto it = lookup.find(copy.Id());
    return it == lookup.end() ? nullptr : it->second;
  }
  static void Remove(const T& copy) { State().instanceLookup.erase(copy.Id()); }
  // Deletes a copy that a pool of T made; anything else is left to its owner.
  static void Destroy(T& copy) {
    Remove(copy);
    if (!State().copies.erase(copy.Id()))
      engine::log::Warningf("{} is no pooled copy and stays where it belongs", copy.Name());
  }

  void Populate(int count) {
    for (int i = 0; i < count; ++i) instances_.emplace_back(&CreateInstance());
  }
  // Forgets this pool's source asset and destroys its resting copies.
  void Clear() {
    State().originalLookup.erase(sourceId_);
    for (const auto& resting : instances_)
      if (T* copy = resting.TryGet()) Destroy(*copy);
    instances_ = {};
    source_ = nullptr;
    cleared_ = true;
  }
  // A resting copy, told it is requested; a new one is handed out untold.
  T& Request() {
    while (!instances_.empty()) {
      T* copy = instances_.back().TryGet();
      instances_.pop_back();
      if (!copy) continue;
      copy->OnRequest();
      return *copy;
    }
    return CreateInstance();
  }
  // A resting copy is left as it is; a copy of a cleared pool is destroyed.
  void Return(T& copy) {
    if (cleared_) return Destroy(copy);
    if (std::find(instances_.begin(), instances_.end(), engine::Ref<T>(copy)) != instances_.end()) return;
    copy.OnReturn();
    instances_.emplace_back(&copy);
  }
  bool IsCleared() const { return cleared_; }

  // Made by GetPoolByOriginal only.
  explicit ScriptablePool(const T& source) : sourceId_(source.Id()), source_(&source) {
    instances_.reserve(INITIAL_SIZE);
  }

 private:
  struct Statics {
    std::unordered_map<engine::ObjectId, std::shared_ptr<ScriptablePool>> originalLookup;
    std::unordered_map<engine::ObjectId, std::shared_ptr<ScriptablePool>> instanceLookup;
    std::unordered_map<engine::ObjectId, std::unique_ptr<T>> copies;
  };
  static Statics& State() {
    static Statics statics;
    return statics;
  }

  T& CreateInstance() {
    const T& source = *source_;
    std::unique_ptr<T> copy(static_cast<T*>(source.GetType().Create()));
    source.GetType().CopyFields(*copy, source);
    copy->SetName(source.Name());
    T& made = *copy;
    State().copies[made.Id()] = std::move(copy);
    State().instanceLookup[made.Id()] = this->shared_from_this();
    return made;
  }

  engine::ObjectId sourceId_;
  engine::Ref<const T> source_;
  std::vector<engine::Ref<T>> instances_;
  bool cleared_ = false;
};

}  // namespace Orvane
