#pragma once
// The live containers of one kind: in order of creation, by name, and by the
// rectangles asked about through Of.

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace Orvane::UI {

template <class TContainer>
class ContainerRegistry {
 public:
  ContainerRegistry() = delete;

  // A blank name registers no name; a taken one is logged and left to its holder.
  static void Add(TContainer& container, const std::string& name) {
    instances_.emplace_back(&container);
    if (IsBlank(name)) return;
    if (!byName_.emplace(name, &container).second)
      engine::log::Errorf("A second {} is named \"{}\"; it cannot be found by that name.", TContainer::kTypeName, name);
  }
  static void Remove(TContainer& container, const std::string& name) {
    engine::Ref<TContainer> self(container);
    if (auto it = byName_.find(name); it != byName_.end() && it->second == self) byName_.erase(it);
    std::erase_if(byTransform_, [&](const auto& entry) { return entry.second == self; });
    std::erase(instances_, self);
  }

  static const std::vector<engine::Ref<TContainer>>& Instances() { return instances_; }
  // The nearest container at or above the rectangle; an uncached lookup replaces
  // the cached answer. Another kind of transform fails with InvalidCastError.
  static TContainer* Of(engine::Transform& transform, bool useCache) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform);
    if (!rect) throw engine::InvalidCastError("Unable to cast object of type 'Transform' to type 'RectTransform'.");
    engine::ObjectId key = static_cast<engine::Object&>(*rect).Id();
    if (useCache)
      if (auto it = byTransform_.find(key); it != byTransform_.end() && it->second) return it->second.Get();
    auto* found = rect->GetNode().template GetComponentInParent<TContainer>();
    if (found) byTransform_[key] = found;
    return found;
  }
  static TContainer* Find(std::string_view name) {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.TryGet();
  }

 private:
  static bool IsBlank(const std::string& name) { return name.find_first_not_of(" \t\n\r\f\v") == std::string::npos; }

  inline static std::vector<engine::Ref<TContainer>> instances_;
  inline static std::map<std::string, engine::Ref<TContainer>, std::less<>> byName_;
  inline static std::unordered_map<engine::ObjectId, engine::Ref<TContainer>> byTransform_;
};

}  // namespace Orvane::UI
