#pragma once
// A small synthesiser for sound recipes: band-limited oscillators and noise,
// filters, click-free envelopes, and a sound to mix notes into and turn into a
// clip. Every rendered note starts and ends at exactly zero.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stop_token>
#include <vector>

namespace engine {
class AudioClip;
}

namespace engine::synth {

inline constexpr int kSampleRate = 44100;
// No envelope ramp is shorter than this, so that no note starts or stops with a click.
inline constexpr float kMinRampSeconds = 0.004f;

enum class Wave { Sine, Triangle, Saw, Square, Noise };

// Attack, decay and release in seconds, sustain as a level from 0 to 1.
struct Envelope {
  float attack = 0.01f;
  float decay = 0.1f;
  float sustain = 0.7f;
  float release = 0.2f;
  // The level `t` seconds into a note held for `held` seconds; the release follows the hold.
  float Level(float t, float held) const;
  float Release() const;
};

// A resonant state-variable filter.
struct Filter {
  enum class Kind { LowPass, HighPass, BandPass };
  // The Q at which a filter has no peak.
  static constexpr float kFlat = 0.7071f;
  static Filter LowPass(float cutoff, float resonance = kFlat) { return {Kind::LowPass, cutoff, resonance}; }
  static Filter HighPass(float cutoff, float resonance = kFlat) { return {Kind::HighPass, cutoff, resonance}; }
  static Filter BandPass(float centre, float resonance = kFlat) { return {Kind::BandPass, centre, resonance}; }

  Kind kind;
  float cutoff;  // hertz
  float resonance;
};

// One note: a wave at a pitch (gliding to endFrequency when that is set), filtered,
// then shaped by its envelope over `seconds` of hold and the release after it.
// Recipes chain the rest: Tone(Wave::Saw, 110, 0.3f).Glide(55).Through(Filter::LowPass(800)).
struct Tone {
  explicit Tone(Wave w = Wave::Sine, float hertz = 440, float held = 0.2f) : wave(w), frequency(hertz), seconds(held) {}
  Tone& Glide(float toHertz) { return endFrequency = toHertz, *this; }
  Tone& Shape(const Envelope& e) { return envelope = e, *this; }
  Tone& Through(const Filter& f) { return filter = f, *this; }
  Tone& Gain(float g) { return gain = g, *this; }
  Tone& Seed(uint64_t s) { return seed = s, *this; }

  Wave wave;
  float frequency;
  float seconds;
  float endFrequency = 0;  // 0: no glide
  Envelope envelope;
  std::optional<Filter> filter;
  float gain = 1;
  uint64_t seed = 1;  // of the noise
};

// The frequency of a MIDI note number; 69 is A4 at 440 Hz.
float NoteFrequency(int note);

// Samples being composed: mono or stereo floats at one rate.
class Sound {
 public:
  explicit Sound(float seconds = 0, int channels = 1, int sampleRate = kSampleRate);

  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }
  int Frames() const { return static_cast<int>(samples_.size()) / channels_; }
  float Seconds() const { return static_cast<float>(Frames()) / static_cast<float>(sampleRate_); }
  std::span<float> Samples() { return samples_; }
  std::span<const float> Samples() const { return samples_; }

  // Adds `other` (of the same rate) from `atSeconds` on, growing to fit. A mono sound
  // mixed into a stereo one is panned from -1 (left) to 1 (right) at equal power.
  void Mix(const Sound& other, float atSeconds = 0, float gain = 1, float pan = 0);
  // Makes room for this many frames at once, so that mixing into it copies nothing.
  void Reserve(int frames) { samples_.reserve(static_cast<size_t>(frames) * static_cast<size_t>(channels_)); }
  void Scale(float gain);
  float Peak() const;
  // Scales so that the loudest sample reaches `peak`; silence stays silent.
  void Normalize(float peak = 0.9f);
  // Puts the sound into a clip as 16-bit samples.
  void WriteTo(AudioClip& clip) const;
  // The samples as 16-bit PCM, interleaved, as WriteTo gives them to a clip.
  std::vector<int16_t> Pcm() const;

 private:
  void Grow(int frames);

  int channels_;
  int sampleRate_;
  std::vector<float> samples_;
};

// A tone as a mono sound: its hold plus its release.
Sound Render(const Tone& tone, int sampleRate = kSampleRate);

// A sample from -1 to 1 as 16-bit PCM; louder ones are clipped.
int16_t ToPcm(float sample);

// A sound placed in a mix: from `frame` on, scaled by `gain`, and a mono one panned as Sound::Mix pans.
struct Placed {
  const Sound* sound;
  int frame;
  float gain = 1;
  float pan = 0;
};

// The placed sounds, in the order they start, mixed into interleaved stereo 16-bit samples whose loudest
// reaches `peak`, as Sound::Mix, Normalize and Pcm would give them. The mix is made a stretch at a time,
// twice over (once to find its loudest sample), so that no mix of floats of the whole length, twice the
// size of the result, is ever held. `done(i)` is told once the i-th sound is no longer read, so that it
// can be let go. Empty when `stop` is asked for before the end.
std::vector<int16_t> MixDown(std::span<const Placed> placed, float peak, const std::function<void(size_t)>& done = {},
                             const std::stop_token& stop = {});

}  // namespace engine::synth
