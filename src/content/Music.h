#pragma once
// The background music, synthesised from scores with chords, bass and a melody:
// two tracks for the day and two for the night.

#include <vector>

#include "engine/audio/AudioClip.h"

namespace content::music {

// The tracks' clips, stored once per process. Each is synthesised on a thread of its own when it is
// first played, so neither the scene nor its first frame waits for the music.
std::vector<engine::Ref<engine::AudioClip>> DayTracks();
std::vector<engine::Ref<engine::AudioClip>> NightTracks();

}  // namespace content::music
