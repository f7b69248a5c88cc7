#pragma once
// The marker on every pooled copy: it tells the copy's parts when the copy is
// handed out and when it comes back, and leaves its pool when destroyed.

#include <vector>

#include "engine/scene/Component.h"

namespace Orvane {

// Implemented by the parts of a pooled copy (and by pooled data assets).
class IPoolable {
 public:
  virtual void OnRequest() = 0;
  virtual void OnReturn() = 0;

 protected:
  ~IPoolable() = default;
};

class Poolable final : public engine::Component {
 public:
  // Each IPoolable part of the object and its children, inactive ones too, in order.
  void OnRequest();
  void OnReturn();

 protected:
  void Destroyed() override;

 private:
  // Found at first use, and again whenever empty.
  const std::vector<engine::Ref<engine::Component>>& Poolables();

  std::vector<engine::Ref<engine::Component>> poolables_;

  ENGINE_CLASS_NOFIELDS(Poolable, engine::Component)
};

}  // namespace Orvane
