#pragma once
// Private to the music: the instruments, each a short synthesiser recipe, and a
// score of notes on beats that renders into one stereo sound.

#include <stop_token>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"

namespace content::music {

enum class Voice { Pad, Keys, Bass, Pluck, Lead, Marimba, Bell, Kick, Hat, Snare };

class Score {
 public:
  explicit Score(float bpm) : secondsPerBeat_(60 / bpm) {}

  // A note (a MIDI number; drums ignore it) at `beat` held `beats`.
  void Add(Voice voice, int note, float beat, float beats, float gain = 1, float pan = 0);
  void Chord(Voice voice, const std::vector<int>& notes, float beat, float beats, float gain = 1);
  float Seconds(float beats) const { return beats * secondsPerBeat_; }
  // Every note mixed into stereo 16-bit samples, the loudest at `peak`; silence when `stop` is
  // asked for before the end.
  engine::AudioClip::Samples Render(float peak, const std::stop_token& stop = {}) const;

 private:
  struct Hit {
    Voice voice;
    int note;
    float beat, beats, gain, pan;
  };
  std::vector<Hit> hits_;
  float secondsPerBeat_;
};

}  // namespace content::music
