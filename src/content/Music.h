#pragma once
// The background music, synthesised from scores with chords, bass and a melody:
// two tracks for the day and two for the night, made once per process.

#include <vector>

#include "engine/audio/AudioClip.h"

namespace content::music {

std::vector<engine::Ref<engine::AudioClip>> DayTracks();
std::vector<engine::Ref<engine::AudioClip>> NightTracks();

}  // namespace content::music
