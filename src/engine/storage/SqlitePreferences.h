#pragma once
// The preference store on disk: preferences.db in the data folder, one SQLite
// table preferences(key TEXT PRIMARY KEY, value) in WAL mode, held exclusively
// by this process from the moment it is opened.
//
// SQLite's locks are POSIX locks: opening and closing preferences.db anywhere
// else in this process (a copy, a check, an fopen) silently drops them. Nothing
// but this store touches the file while it is open.

#include <memory>
#include <string>

#include "engine/storage/Preferences.h"

namespace engine::storage {

// The database's file name inside the data folder.
inline constexpr const char* kPreferencesFile = "preferences.db";

struct PreferenceOptions {
  // The SQLite file layer to open through; empty for the default one (tests wrap it to inject faults).
  std::string vfs;
};

// Opens the store in `folder`, making the folder and the database when missing.
// A file that is no readable database is moved aside as preferences.db.damaged-<n>
// (never deleted) and the store starts empty. Throws DataError, with a message for
// the player, when another process has the store open or it cannot be opened at all.
std::unique_ptr<PreferenceBackend> OpenPreferences(const std::string& folder, const PreferenceOptions& options = {});

}  // namespace engine::storage
