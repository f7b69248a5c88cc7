/*
 * Keeps the registered sheets in order, the id that each key stands for and the id of the active
 * sheet, and starts each register, show and hide as a routine tied to the container. UnregisterAll
 * empties all of this at once, while Unregister undoes a single registration.
 */
#include "orvane/screens/SheetContainer.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace Orvane::UI {

void SheetContainer::Destroyed() {
  UnregisterAll();
  Leave();
}

AsyncProcessHandlePtr SheetContainer::Register(std::string resourceKey, OnLoad onLoad, bool loadAsync,
                                               std::optional<std::string> sheetId) {
  return Register(engine::TypeOf<Sheet>(), std::move(resourceKey), std::move(onLoad), loadAsync, std::move(sheetId));
}

AsyncProcessHandlePtr SheetContainer::Register(const engine::TypeInfo& sheetType, std::string resourceKey,
                                               OnLoad onLoad, bool loadAsync, std::optional<std::string> sheetId) {
  return ScreenRoutines::Start(
      *this, RegisterRoutine(&sheetType, std::move(resourceKey), std::move(onLoad), loadAsync, std::move(sheetId)));
}

AsyncProcessHandlePtr SheetContainer::Show(std::string sheetId, bool playAnimation) {
  return ScreenRoutines::Start(*this, ShowRoutine(std::move(sheetId), playAnimation));
}

AsyncProcessHandlePtr SheetContainer::ShowByResourceKey(std::string resourceKey, bool playAnimation) {
  return ScreenRoutines::Start(*this, ShowByResourceKeyRoutine(std::move(resourceKey), playAnimation));
}

AsyncProcessHandlePtr SheetContainer::Hide(bool playAnimation) {
  return ScreenRoutines::Start(*this, HideRoutine(playAnimation));
}

void SheetContainer::UnregisterAll() {
  bool cleanup = CleansUpWhenDestroyed();
  // The list is emptied first, so clean-up code that asks the container for its sheets finds none.
  SheetList sheets = std::exchange(_sheets, {});
  for (const auto& [id, sheet] : sheets) {
    // Clean-up starts before Release destroys the sheet's node; a sheet already gone skips it but
    // still has its load given back.
    if (cleanup && sheet) sheet->BeforeReleaseAndForget();
    Release(id, sheet);
  }
  // Release has removed the entries of the listed sheets; what remains are loads recorded without
  // a sheet in the list.
  for (const auto& [id, handle] : std::exchange(_assetLoadHandles, {})) AssetLoader().Release(*handle);
  _sheetNameToId.clear();
  activeSheetId_.reset();
}

Sheet* SheetContainer::ActiveSheet() const { return activeSheetId_ ? Registered(*activeSheetId_) : nullptr; }

Sheet* SheetContainer::Registered(const std::string& sheetId) const {
  auto it = std::find_if(_sheets.begin(), _sheets.end(), [&](const auto& entry) { return entry.first == sheetId; });
  if (it == _sheets.end())
    throw engine::KeyNotFoundError("The given key '" + sheetId + "' was not present in the dictionary.");
  // Null here means a registered sheet whose object is gone, unlike an unknown id, which throws.
  return it->second.TryGet();
}

void SheetContainer::Unregister(const std::string& sheetId, const std::string& key,
                                std::optional<std::string> previousId) {
  auto it = std::find_if(_sheets.begin(), _sheets.end(), [&](const auto& entry) { return entry.first == sheetId; });
  engine::Ref<Sheet> sheet = it == _sheets.end() ? nullptr : it->second;
  if (it != _sheets.end()) _sheets.erase(it);
  // If key k named s1 and a registration as s2 fails, a previousId of s1 makes k name s1 again;
  // without one the key is forgotten.
  if (previousId)
    _sheetNameToId[key] = *previousId;
  else
    _sheetNameToId.erase(key);
  Release(sheetId, sheet);
}

}  // namespace Orvane::UI
