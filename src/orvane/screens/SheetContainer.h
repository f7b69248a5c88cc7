#pragma once
// Sheets that take turns in one place: each is loaded by key and registered under
// a sheet id, then stays loaded and hidden until shown. At most one is shown; a
// show replaces it, a hide leaves the place empty. There is no history.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "orvane/screens/ContainerOf.h"
#include "orvane/screens/Sheet.h"

namespace Orvane::UI {

class SheetContainer;
using SheetContainerBase = ContainerOf<SheetContainer, ISheetContainerCallbackReceiver>;

class SheetContainer final : public SheetContainerBase {
 public:
  // Called with the sheet id and the sheet before the sheet is placed and initialised.
  using OnLoad = std::function<void(const std::string& sheetId, Sheet& sheet)>;
  using SheetList = std::vector<std::pair<std::string, engine::Ref<Sheet>>>;

  // Registers a sheet of the kind Sheet; the handle's result is the sheet id (a
  // new GUID without one).
  AsyncProcessHandlePtr Register(std::string resourceKey, OnLoad onLoad = {}, bool loadAsync = true,
                                 std::optional<std::string> sheetId = {});
  // A sheet of the given kind, which must be a kind of Sheet (else InvalidCastError).
  AsyncProcessHandlePtr Register(const engine::TypeInfo& sheetType, std::string resourceKey, OnLoad onLoad = {},
                                 bool loadAsync = true, std::optional<std::string> sheetId = {});
  template <class TSheet>
    requires std::is_base_of_v<Sheet, TSheet>
  AsyncProcessHandlePtr Register(std::string resourceKey, std::function<void(const std::string&, TSheet&)> onLoad = {},
                                 bool loadAsync = true, std::optional<std::string> sheetId = {}) {
    OnLoad typed;
    if (onLoad) typed = [onLoad](const std::string& id, Sheet& sheet) { onLoad(id, static_cast<TSheet&>(sheet)); };
    return Register(engine::TypeOf<TSheet>(), std::move(resourceKey), std::move(typed), loadAsync, std::move(sheetId));
  }
  // Fails with KeyNotFoundError for an id never registered.
  AsyncProcessHandlePtr Show(std::string sheetId, bool playAnimation);
  // The sheet registered last for the key.
  AsyncProcessHandlePtr ShowByResourceKey(std::string resourceKey, bool playAnimation);
  AsyncProcessHandlePtr Hide(bool playAnimation);
  // Cleans up and destroys every sheet and releases every template; the container
  // is then empty, and can register sheets again.
  void UnregisterAll();

  const std::optional<std::string>& ActiveSheetId() const { return activeSheetId_; }
  Sheet* ActiveSheet() const;
  // In order of registration.
  const SheetList& Sheets() const { return _sheets; }

 protected:
  void Created() override { Join(); }
  void Destroyed() override;

 private:
  engine::Routine RegisterRoutine(const engine::TypeInfo* kind, std::string key, OnLoad onLoad, bool loadAsync,
                                  std::optional<std::string> sheetId);
  engine::Routine ShowRoutine(std::string sheetId, bool playAnimation);
  engine::Routine ShowByResourceKeyRoutine(std::string resourceKey, bool playAnimation);
  engine::Routine HideRoutine(bool playAnimation);
  Sheet* Registered(const std::string& sheetId) const;
  // Takes a registration that failed part-way out again.
  void Unregister(const std::string& sheetId, const std::string& key, std::optional<std::string> previousId);

  std::map<std::string, std::string, std::less<>> _sheetNameToId;
  SheetList _sheets;
  std::optional<std::string> activeSheetId_;

  ENGINE_CLASS_NOFIELDS(SheetContainer, SheetContainerBase)
};

}  // namespace Orvane::UI
