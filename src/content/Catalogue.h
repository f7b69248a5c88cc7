#pragma once
// The catalogue: its asset types, the templates and icons named after its assets,
// and the strict load of assets/catalogue, which stops the start on a broken file.

#include <string>

#include "engine/core/Json.h"

namespace engine {
class World;
}

namespace content {

// The store data the scene is built from.
struct StoreData {
  engine::Json store;    // assets/store/store.json
  engine::Json layouts;  // assets/store/layouts.json
};

// Registers the catalogue's asset types and the templates and icons that content
// builds, then loads the catalogue strictly. Throws DataError naming each broken
// file and key, one line each.
void LoadCatalogue(engine::World& world);
// The store data read by LoadCatalogue.
const StoreData& Store();
// Reads a JSON document; throws DataError naming the file when it cannot be read or parsed.
engine::Json ReadDocument(const std::string& path);

}  // namespace content
