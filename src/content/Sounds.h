#pragma once
// The game's sound effects, synthesised from short recipes: the sixteen clips of
// the sound hub and the footsteps.

#include <vector>

#include "engine/audio/AudioClip.h"

namespace game {
class AudioManager;
}

namespace content {

// Gives the sound hub its sixteen clips.
void AssignSounds(game::AudioManager& audio);
// Four footsteps on the shop's wooden floor, each a little different.
std::vector<engine::Ref<engine::AudioClip>> Footsteps();

}  // namespace content
