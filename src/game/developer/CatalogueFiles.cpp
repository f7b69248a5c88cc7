/*
 * Keeps the asset documents of a folder in memory, where tools edit entries through pointers. Load
 * stores each document in files_ as the original beside a working copy of its entries. OfType and
 * Products point into that copy, so an edit needs no further call to register it. Save rebuilds
 * each document from its entries and replaces the file when the result differs from the original.
 */
#include "game/developer/CatalogueFiles.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

namespace game {
namespace {

constexpr int kIndent = 2;
constexpr std::string_view kProductKind = "type";

// An entry names its asset type under "assetType" when it has a field of its own named "type".
std::string_view AssetTypeOf(const engine::Json& entry) {
  const engine::Json* named = entry.Find("assetType");
  if (!named) named = entry.Find("type");
  return named ? std::string_view(named->AsString()) : std::string_view();
}

bool ReadText(const std::filesystem::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return static_cast<bool>(in);
}

}  // namespace

bool CatalogueFiles::Load(const std::filesystem::path& folder, std::vector<std::string>& problems) {
  std::vector<std::filesystem::path> paths;
  std::error_code listed;
  for (const auto& item : std::filesystem::directory_iterator(folder, listed))
    if (item.is_regular_file() && item.path().extension() == ".json") paths.push_back(item.path());
  if (listed) problems.push_back(fmt::format("{}: {}", folder.string(), listed.message()));
  std::sort(paths.begin(), paths.end());
  // Counted after a listing problem is added, so the result has to test `listed` as well.
  size_t before = problems.size();
  for (const auto& path : paths) {
    std::string text, error;
    if (!ReadText(path, text)) {
      problems.push_back(fmt::format("{}: cannot be read", path.string()));
      continue;
    }
    engine::Json document = engine::Json::Parse(text, &error);
    const engine::Json* assets = document.Find("assets");
    if (!assets || !assets->IsArray()) {
      problems.push_back(fmt::format("{}: not an asset document{}{}", path.string(), error.empty() ? "" : ": ", error));
      continue;
    }
    files_.push_back(File{path, document, assets->Items()});
  }
  return problems.size() == before && !listed;
}

std::vector<engine::Json*> CatalogueFiles::OfType(std::string_view assetType) {
  std::vector<engine::Json*> found;
  for (File& file : files_)
    for (engine::Json& entry : file.entries)
      if (AssetTypeOf(entry) == assetType) found.push_back(&entry);
  return found;
}

std::vector<engine::Json*> CatalogueFiles::Products() {
  std::vector<engine::Json*> products = OfType("ItemSO");
  // An entry without a kind is dropped, and the fallback of -1 keeps a kind that gives no number
  // from counting as 0.
  std::erase_if(products, [](const engine::Json* entry) {
    const engine::Json* kind = entry->Find(kProductKind);
    return !kind || kind->AsNumber(-1) != 0;
  });
  return products;
}

engine::Json CatalogueFiles::Document(const File& file) {
  // Starting from the original keeps the document's other fields; "assets" alone is replaced.
  engine::Json document = file.original;
  engine::Json assets = engine::Json::MakeArray();
  for (const engine::Json& entry : file.entries) assets.Push(entry);
  document.Set("assets", std::move(assets));
  return document;
}

bool CatalogueFiles::Save(std::vector<std::string>& problems) const {
  bool saved = true;
  for (const File& file : files_) {
    engine::Json document = Document(file);
    if (document == file.original) continue;
    std::string error;
    if (!WriteAtomically(file.path, Text(document), error)) {
      problems.push_back(fmt::format("{}: {}", file.path.string(), error));
      saved = false;
    }
  }
  return saved;
}

std::string CatalogueFiles::Text(const engine::Json& document) { return document.Dump(kIndent) + '\n'; }

bool CatalogueFiles::WriteAtomically(const std::filesystem::path& path, std::string_view text, std::string& error) {
  std::filesystem::path temporary = path;
  // The temporary lies beside the target, so the rename stays in one folder, and the process id
  // keeps two running tools apart: items.json is written as items.json.4321.tmp, which Load passes
  // over for its extension.
  temporary += fmt::format(".{}.tmp", ::getpid());
  std::FILE* out = std::fopen(temporary.c_str(), "wb");
  // The text is flushed and synced before the rename; otherwise a crash could leave the final name
  // on incomplete contents.
  bool written = out && std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0 &&
                 ::fsync(::fileno(out)) == 0;
  // errno is read before fclose can change it; a failing close counts when the earlier steps
  // worked, so the first error is kept.
  if (!written) error = std::strerror(errno);
  if (out && std::fclose(out) != 0 && written) {
    error = std::strerror(errno);
    written = false;
  }
  std::error_code renamed;
  if (written) std::filesystem::rename(temporary, path, renamed);
  if (written && !renamed) return true;
  if (renamed) error = renamed.message();
  // The rename's message is copied by now, so `renamed` can be reused here to keep remove from
  // throwing.
  std::filesystem::remove(temporary, renamed);
  return false;
}

}  // namespace game
