#pragma once
// The small interfaces of the scriptable assets, by which tools treat them alike.

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "orvane/scriptable/ResetType.h"

namespace Orvane::Scriptable {

// An asset whose value may be kept in the framework's data file.
class ISave {
 public:
  virtual void Save() = 0;
  virtual void Load() = 0;
  virtual bool Saved() const = 0;

 protected:
  ~ISave() = default;
};

// An asset that can return to its initial state.
class IReset {
 public:
  virtual void ResetToInitialValue() = 0;

 protected:
  ~IReset() = default;
};

// An asset that returns to its initial state after the loads its rule names.
class IResetOn {
 public:
  virtual ResetType ResetOn() const = 0;

 protected:
  ~IResetOn() = default;
};

// An asset known by a key, typed by its author or made by the tools.
class IGuid {
 public:
  virtual const std::string& Guid() const = 0;
  virtual void SetGuid(std::string guid) = 0;
  virtual ECreationMode GuidCreateMode() const = 0;
  virtual void SetGuidCreateMode(ECreationMode mode) = 0;

 protected:
  ~IGuid() = default;
};

// The engine objects that listen to or are held by an asset, for tools that show them.
class IDrawObjectsInInspector {
 public:
  virtual std::vector<engine::Ref<engine::Object>> GetAllObjects() const = 0;

 protected:
  ~IDrawObjectsInInspector() = default;
};

}  // namespace Orvane::Scriptable
