/*
 * Reads the two store documents, registers asset types and templates, then loads the catalogue
 * folder. The order matters: the templates take the documents, and the folder's assets need their
 * types. The documents stay in one static StoreData that Store hands out read-only, so callers of
 * Store must come after LoadCatalogue.
 */
#include "content/Catalogue.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "content/Templates.h"
#include "engine/scene/Asset.h"
#include "engine/scene/World.h"
#include "game/finishes/DataCustomize.h"
#include "game/gifts/OnlineGiftMileStone.h"
#include "game/store/LicenseSO.h"
#include "game/store/SectionSO.h"

namespace content {
namespace {
StoreData& Data() {
  static StoreData data;
  return data;
}

// The catalogue's types: registered by name, and their assets of an earlier load dropped.
template <class... T>
void RegisterTypes() {
  (engine::types::Register<T>(), ...);
  (engine::assets::Store().RemoveAll<T>(), ...);
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text = "the catalogue is broken:";
  for (const std::string& line : lines) text += "\n" + line;
  return text;
}
}  // namespace

engine::Json ReadDocument(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw engine::DataError(path + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  // The parser reports through this string; if it stays empty, the parse succeeded.
  std::string error;
  engine::Json document = engine::Json::Parse(text.str(), &error);
  if (!error.empty()) throw engine::DataError(path + ": " + error);
  return document;
}

const StoreData& Store() { return Data(); }

void LoadCatalogue(engine::World& world) {
  const std::string assets = world.App().assetsPath;
  StoreData& data = Data();
  data.store = ReadDocument(assets + "/store/store.json");
  data.layouts = ReadDocument(assets + "/store/layouts.json");
  RegisterTypes<game::ItemSO, game::LicenseSO, game::SectionSO, game::DataCustomize, game::OnlineGiftMileStone>();
  // Registered on its own: unlike RegisterTypes, this call does not drop the BoxSO assets already
  // in the store.
  engine::types::Register<game::BoxSO>();
  RegisterTemplates(data);
  std::vector<std::string> errors;
  if (!engine::assets::Store().LoadFolder(assets + "/catalogue", true, errors))
    throw engine::DataError(JoinLines(errors));
}

}  // namespace content
