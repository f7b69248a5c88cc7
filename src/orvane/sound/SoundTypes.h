#pragma once
// Start-up registration of the sound module's assets.

namespace Orvane::Sound {

// Registers the audio asset and the sound channels with the engine's types and
// the create-asset menu. Registering again changes nothing.
void RegisterTypes();

}  // namespace Orvane::Sound
