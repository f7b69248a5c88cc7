#pragma once
// The variable asset family: one typed value that components share, with a
// change event, a reset rule over scene loads, and optional saving under a key
// in the framework's data file (by the persisted types of Variables.h).

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "orvane/scriptable/Interfaces.h"
#include "orvane/scriptable/ListenerList.h"
#include "orvane/scriptable/ScriptableBase.h"
#include "orvane/scriptable/Values.h"

namespace Orvane::Scriptable {

inline constexpr const char* kVariableTag = "<color=#f75369>[Variable]</color> ";

template <class T>
class ScriptableVariable : public ScriptableBase,
                           public ISave,
                           public IReset,
                           public IResetOn,
                           public IDrawObjectsInInspector,
                           public IGuid {
 public:
  using ChangeCallback = engine::Callback<T>;

  virtual const T& InitialValue() const { return initialValue; }
  virtual const T& Value() const { return value; }
  // Nothing happens for an equal value; else the change is notified, logged and saved.
  virtual void SetValue(T newValue);
  // The value before the last change.
  const T& PreviousValue() const { return previousValue; }

  // Subscribers are called in subscription order; their targets are listed for tools.
  void AddOnValueChanged(const ChangeCallback& callback);
  // Removes the last equal callback; its target leaves the list even if it has others.
  void RemoveOnValueChanged(const ChangeCallback& callback);

  void ResetToInitialValue() override {
    SetValue(InitialValue());
    previousValue = InitialValue();
  }
  // The persisted types write and read the data file; the family keeps the value in memory.
  void Save() override {}
  void Load() override;
  bool Saved() const override { return saved; }
  ResetType ResetOn() const override { return resetOn; }
  std::vector<engine::Ref<engine::Object>> GetAllObjects() const override { return listenersObjects.List(); }
  const std::string& Guid() const override { return guid; }
  void SetGuid(std::string key) override { guid = std::move(key); }
  ECreationMode GuidCreateMode() const override { return guidCreateMode; }
  void SetGuidCreateMode(ECreationMode mode) override { guidCreateMode = mode; }

  // The asset's name, " : ", and the value's text.
  std::string ToString() const { return Name() + " : " + ValueText(Value()); }
  const std::type_info* GetGenericType() const override { return &typeid(T); }

  void Enable() override;
  void Disable() override { FollowSceneLoads(false); }
  void OnSceneLoaded(engine::Scene* scene, engine::LoadMode mode) override;
  void Reset() override;

 protected:
  ScriptableVariable() = default;
  // Takes a value that differs from the held one, and tells everyone.
  void Change(T newValue);

  T initialValue{};
  T value{};
  bool debugLogEnabled = false;
  bool saved = false;
  ECreationMode guidCreateMode = ECreationMode::Auto;
  std::string guid;
  ResetType resetOn = ResetType::SceneLoaded;

 private:
  T previousValue{};
  SubscriberObjects listenersObjects;
  engine::Event<T> onValueChanged;

  ENGINE_CLASS(ScriptableVariable, ScriptableBase, (),
               (initialValue, value, debugLogEnabled, saved, guidCreateMode, guid, resetOn), ())
};

template <class T>
void ScriptableVariable<T>::SetValue(T newValue) {
  if (!SameValue(newValue, value)) Change(std::move(newValue));
}

template <class T>
void ScriptableVariable<T>::Change(T newValue) {
  previousValue = std::move(value);
  value = std::move(newValue);
  onValueChanged.Invoke(value);
  if (debugLogEnabled)
    engine::log::Message(kVariableTag + ToString() + (saved ? " <color=#f75369>[Saved]</color>" : ""));
  if (saved) Save();
}

template <class T>
void ScriptableVariable<T>::AddOnValueChanged(const ChangeCallback& callback) {
  if (!callback) throw engine::NullReferenceError("OnValueChanged: the callback is null");
  onValueChanged.Add(callback);
  listenersObjects.Add(callback.Target());
}

template <class T>
void ScriptableVariable<T>::RemoveOnValueChanged(const ChangeCallback& callback) {
  if (!callback) throw engine::NullReferenceError("OnValueChanged: the callback is null");
  onValueChanged.Remove(callback);
  listenersObjects.Remove(callback.Target());
}

template <class T>
void ScriptableVariable<T>::Load() {
  previousValue = value;
  if (debugLogEnabled) engine::log::Message(kVariableTag + ToString() + " <color=#f75369>[Loaded].</color>");
}

template <class T>
void ScriptableVariable<T>::Enable() {
  value = InitialValue();
  previousValue = InitialValue();
  if (saved) Load();
  listenersObjects.Clear();
  if (FollowsSceneLoads(resetOn)) FollowSceneLoads(true);
}

template <class T>
void ScriptableVariable<T>::OnSceneLoaded(engine::Scene*, engine::LoadMode mode) {
  if (!ResetsAfter(resetOn, mode)) return;
  if (saved)
    Load();
  else
    ResetToInitialValue();
}

template <class T>
void ScriptableVariable<T>::Reset() {
  listenersObjects.Clear();
  SetValue(T{});
  initialValue = T{};
  previousValue = T{};
  resetOn = ResetType::SceneLoaded;
  debugLogEnabled = false;
  saved = false;
}

}  // namespace Orvane::Scriptable
