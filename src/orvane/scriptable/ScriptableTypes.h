#pragma once
// Start-up registration of the scriptable data assets.

namespace Orvane::Scriptable {

// Registers every asset type of the module with the engine's types and the
// create-asset menu. Registering again changes nothing.
void RegisterTypes();

}  // namespace Orvane::Scriptable
