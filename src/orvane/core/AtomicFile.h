#pragma once
// Whole-file reads and crash-safe whole-file writes. Failures throw
// std::filesystem::filesystem_error naming the file.

#include <span>
#include <string>

#include "orvane/core/ByteStream.h"

namespace Orvane::files {

// The whole content of the file, read in one go; a missing file is created empty first.
Bytes ReadOrCreate(const std::string& path);

// Replaces the file's content: writes a temporary file beside it, syncs it,
// renames it over the file and syncs the folder, so that a crash leaves either
// the old content or the new one.
void WriteAtomically(const std::string& path, std::span<const uint8_t> bytes);

}  // namespace Orvane::files
