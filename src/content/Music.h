#pragma once
// The background music, synthesised from scores with chords, bass and a melody:
// two tracks for the day and two for the night, made once per process.

#include <vector>

#include "engine/audio/AudioClip.h"

namespace content::music {

// Starts synthesising the tracks on threads of their own and stores their clips: a clip waits for
// its samples only when its sound is first read, so neither the scene nor its first frame waits.
void PerformTracks();
std::vector<engine::Ref<engine::AudioClip>> DayTracks();
std::vector<engine::Ref<engine::AudioClip>> NightTracks();

}  // namespace content::music
