#pragma once
// The base of settings assets that exist once per type: the asset named like the
// type (its short name) is found among the loaded assets on first use and kept.

#include <fmt/format.h>

#include <boost/core/demangle.hpp>
#include <typeinfo>

#include "engine/scene/Asset.h"

namespace Orvane {

// T derives from ScriptableSettings<T> and declares itself with ENGINE_CLASS.
template <class T>
class ScriptableSettings : public engine::Asset {
 public:
  using EngineBase = engine::Asset;
  static constexpr std::string_view kTypeName = "ScriptableSettings";

  // Loaded once; fails while no asset of that name exists.
  static T& Instance() {
    if (!instance_) instance_ = engine::assets::Find<T>(T::kTypeName);
    if (!instance_)
      throw engine::InvalidOperationError(fmt::format(
          "Scriptable setting for {} must be create before run!. Please find and setup it in Master window!",
          boost::core::demangle(typeid(T).name())));
    return *instance_;
  }
  // Looks again at every call and keeps nothing.
  static bool IsExist() { return engine::assets::Find<T>(T::kTypeName) != nullptr; }

 private:
  ScriptableSettings() = default;
  friend T;
  inline static engine::Ref<T> instance_;
  BOOST_DESCRIBE_CLASS(ScriptableSettings, (engine::Asset), (), (), ())
};

}  // namespace Orvane
