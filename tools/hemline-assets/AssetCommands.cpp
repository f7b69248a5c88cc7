/*
 * Implements the commands of the hemline-assets tool, which edit a catalogue of JSON assets and
 * create new ones. The importing and assigning commands share one path: Rewrite loads the
 * catalogue, a game script changes it in memory, and it is saved only if no problem came up.
 * Import adds the reading of a CSV in front of that. Problems travel as lists of text to Report,
 * which prints them and turns them into the exit status. ListNewAssets and NewAsset work on the
 * AssetMenu instead and do not load the catalogue.
 */
#include "AssetCommands.h"

#include <fstream>
#include <ostream>
#include <sstream>

#include "game/developer/CatalogueFiles.h"
#include "game/developer/LicenseAssigner.h"
#include "game/developer/RefHolder.h"
#include "game/developer/TestScript.h"
#include "orvane/screens/ScreenResources.h"
#include "orvane/scriptable/AssetMenu.h"
#include "orvane/scriptable/ScriptableTypes.h"
#include "orvane/sound/SoundTypes.h"
#include "orvane/tracking/ScriptableTracking.h"

namespace hemline_assets {
namespace {

// An empty list means success, so callers can pass on whatever they collected without a check of
// their own.
int Report(const Context& context, const std::vector<std::string>& problems) {
  for (const std::string& problem : problems) *context.err << problem << '\n';
  return problems.empty() ? kDone : kBadInput;
}

bool ReadText(const Context& context, const std::filesystem::path& path, game::TextAsset& file) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // The path is kept with the text so that later messages can name the file, as in
  // "prices.csv:3:".
  file = {path.string(), text.str()};
  // The input stream is tested, not the string stream: an empty file counts as read, with empty
  // text, while one that did not open is reported.
  if (!in) *context.err << path.string() << ": cannot be read\n";
  return static_cast<bool>(in);
}

// Loads the catalogue, lets `edit` change it, and writes it back only when `edit` found no problem.
template <class Edit>
int Rewrite(const Context& context, Edit edit) {
  game::CatalogueFiles catalogue;
  std::vector<std::string> problems;
  // A catalogue that loads only in part must not be edited, or the save could work from incomplete
  // data.
  if (!catalogue.Load(context.catalogue, problems)) return Report(context, problems);
  problems = edit(catalogue);
  // Save adds its own failures to the same list, so a failed write also ends in kBadInput.
  if (problems.empty()) catalogue.Save(problems);
  return Report(context, problems);
}

// A script over the products and licences that reads `csv`; runs `assign` on it.
template <class Assign>
int Import(const Context& context, const std::filesystem::path& csv, Assign assign) {
  game::TestScript script;
  // Read before the catalogue is loaded, so a missing CSV is reported alone and costs no further
  // work.
  if (!ReadText(context, csv, script.file)) return kBadInput;
  return Rewrite(context, [&](game::CatalogueFiles& catalogue) {
    // The script must work on the assets of the catalogue that Rewrite has just loaded, since that
    // is the one it saves afterwards.
    script.items = catalogue.Products();
    script.licenses = catalogue.OfType("LicenseSO");
    return assign(script);
  });
}

}  // namespace

int ImportProducts(const Context& context, const std::filesystem::path& csv) {
  return Import(context, csv, [](game::TestScript& script) { return script.AssignData(); });
}

int ImportLicenses(const Context& context, const std::filesystem::path& csv) {
  return Import(context, csv, [](game::TestScript& script) { return script.AssignLicense(); });
}

// The seed goes to the assigner, so the caller decides it and can pass the same one again.
int AssignLicenses(const Context& context, uint64_t seed) {
  return Rewrite(context, [&](game::CatalogueFiles& catalogue) {
    game::LicenseAssigner assigner(seed);
    assigner.itemsCache = catalogue.Products();
    assigner.licenses = catalogue.OfType("LicenseSO");
    assigner.AssignProduct();
    // The assigner reports no problems, so after a good load the catalogue goes on to be saved.
    return std::vector<std::string>();
  });
}

int AssignIcons(const Context& context, const std::filesystem::path& list) {
  game::RefHolder holder;
  if (!ReadText(context, list, holder.list)) return kBadInput;
  return Rewrite(context, [&](game::CatalogueFiles& catalogue) {
    // A list with bad lines stops here: its problems are returned, no icon is assigned and Rewrite
    // skips the save.
    std::vector<std::string> problems = holder.ReadIcons();
    holder.items = catalogue.Products();
    if (problems.empty()) problems = holder.AssignIcons();
    return problems;
  });
}

// Call this before ListNewAssets or NewAsset, which know only the types entered in the AssetMenu.
void RegisterAssetTypes() {
  Orvane::Scriptable::RegisterTypes();
  Orvane::Sound::RegisterTypes();
  Orvane::Tracking::RegisterTypes();
  Orvane::UI::RegisterTypes();
}

int ListNewAssets(const Context& context) {
  for (const Orvane::AssetMenuEntry& entry : Orvane::AssetMenu::Entries())
    *context.out << entry.menuPath << '\t' << entry.fileName << '\n';
  return kDone;
}

// The name is optional: when empty, it comes from the menu entry. The checks run before anything
// is written, and the path of the new file is printed only on success.
int NewAsset(const Context& context, const std::string& menuPath, std::string name,
             const std::filesystem::path& folder) {
  const Orvane::AssetMenuEntry* entry = Orvane::AssetMenu::Find(menuPath);
  if (!entry) {
    *context.err << "no asset type under \"" << menuPath << "\"; `hemline-assets new` lists them\n";
    return kBadInput;
  }
  // Must follow the lookup, since it reads the entry: "variable_int.asset" gives "variable_int",
  // and the extension .json is added below.
  if (name.empty()) name = std::filesystem::path(entry->fileName).stem().string();
  std::filesystem::path path = folder / (name + ".json");
  // An asset already on disk may hold edited values, so it is refused rather than replaced by
  // defaults.
  if (std::filesystem::exists(path)) {
    *context.err << path.string() << ": already exists\n";
    return kBadInput;
  }
  std::string error;
  if (!game::CatalogueFiles::WriteAtomically(
          path, game::CatalogueFiles::Text(Orvane::AssetMenu::NewDocument(*entry, name)), error)) {
    *context.err << path.string() << ": " << error << '\n';
    return kBadInput;
  }
  *context.out << path.string() << '\n';
  return kDone;
}

}  // namespace hemline_assets
