#pragma once
// The background music, synthesised from scores with chords, bass and a melody:
// two tracks for the day and two for the night, made once per process.

#include <vector>

#include "engine/audio/AudioClip.h"

namespace content::music {

// Starts synthesising the tracks on threads of their own, so that the scene is built meanwhile;
// the tracks' lists below wait for them.
void PerformTracks();
std::vector<engine::Ref<engine::AudioClip>> DayTracks();
std::vector<engine::Ref<engine::AudioClip>> NightTracks();

}  // namespace content::music
