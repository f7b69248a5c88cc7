#pragma once
// The catalogue's asset documents as editable JSON, for the authoring tools that
// rewrite them: read whole, changed in memory, and written back whole or not at all.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace game {

class CatalogueFiles {
 public:
  // Reads every .json file of the folder, in name order; a file that is not a document is a problem.
  bool Load(const std::filesystem::path& folder, std::vector<std::string>& problems);

  // The entries of one asset type, in file and entry order.
  std::vector<engine::Json*> OfType(std::string_view assetType);
  // The `ItemSO` entries of kind Product.
  std::vector<engine::Json*> Products();

  // Writes back every file whose entries changed, each to a temporary file renamed over it.
  bool Save(std::vector<std::string>& problems) const;

  // The text a document is written as.
  static std::string Text(const engine::Json& document);
  // Replaces `path` by `text` at once: a reader sees the old file or the new one, never a part.
  static bool WriteAtomically(const std::filesystem::path& path, std::string_view text, std::string& error);

 private:
  struct File {
    std::filesystem::path path;
    engine::Json original;
    std::vector<engine::Json> entries;
  };
  static engine::Json Document(const File& file);
  std::vector<File> files_;
};

}  // namespace game
