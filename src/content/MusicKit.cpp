/*
 * Collects notes as hits on beats and renders them to stereo samples. Score::Render sorts the hits
 * by beat, asks Play for the sound of each distinct voice, note and length, and lists a placement
 * for every hit with its start, gain and pan. MixDown then turns the placements into samples and
 * is given a callback through which finished sounds are freed. Render keeps its working data local
 * and leaves the score unchanged, so the same score can be rendered again.
 */
#include "content/MusicKit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <tuple>
#include <vector>

namespace content::music {
namespace {
using namespace engine::synth;

// A struck note that dies away over `decay` whatever it is held for.
Envelope Struck(float decay) { return {0.004f, decay, 0, 0.05f}; }

Sound Layers(std::initializer_list<Tone> tones) {
  Sound sound;
  for (const Tone& tone : tones) sound.Mix(Render(tone));
  return sound;
}

// One note of an instrument, mono, `held` seconds before its release.
Sound Play(Voice voice, int note, float held) {
  const float f = NoteFrequency(note);
  switch (voice) {
    case Voice::Pad: {
      Envelope swell{0.35f, 0.4f, 0.7f, 0.9f};
      // The second saw is 0.4 percent sharp, so the pair beats slowly: against 220 Hz it sounds at
      // 220.88 Hz, a little under one beat a second.
      return Layers({Tone(Wave::Saw, f, held).Through(Filter::LowPass(1300, 0.8f)).Shape(swell).Gain(0.5f),
                     Tone(Wave::Saw, f * 1.004f, held).Through(Filter::LowPass(1100, 0.8f)).Shape(swell).Gain(0.5f)});
    }
    case Voice::Keys:
      return Layers({Tone(Wave::Sine, f, held).Shape({0.005f, 1.4f, 0.2f, 0.5f}),
                     Tone(Wave::Sine, f * 2, held).Shape(Struck(0.5f)).Gain(0.22f),
                     Tone(Wave::Sine, f * 3, held).Shape(Struck(0.15f)).Gain(0.08f)});
    case Voice::Bass:
      return Layers({Tone(Wave::Triangle, f, held).Through(Filter::LowPass(520)).Shape({0.01f, 0.25f, 0.6f, 0.1f}),
                     Tone(Wave::Sine, f, held).Shape({0.01f, 0.3f, 0.5f, 0.1f}).Gain(0.6f)});
    case Voice::Pluck:
      return Render(Tone(Wave::Triangle, f, held).Through(Filter::LowPass(2200)).Shape(Struck(0.35f)));
    case Voice::Lead:
      return Layers({Tone(Wave::Triangle, f, held).Through(Filter::LowPass(3000)).Shape({0.006f, 0.4f, 0.4f, 0.2f}),
                     Tone(Wave::Sine, f * 2, held).Shape(Struck(0.25f)).Gain(0.15f)});
    case Voice::Marimba:
      return Layers({Tone(Wave::Sine, f, held).Shape(Struck(0.5f)),
                     Tone(Wave::Sine, f * 4, held).Shape(Struck(0.08f)).Gain(0.25f)});
    case Voice::Bell:
      // The upper partials are not whole multiples of the pitch, which gives the metallic ring.
      return Layers({Tone(Wave::Sine, f, held).Shape(Struck(1.6f)),
                     Tone(Wave::Sine, f * 2.76f, held).Shape(Struck(0.8f)).Gain(0.3f),
                     Tone(Wave::Sine, f * 5.4f, held).Shape(Struck(0.35f)).Gain(0.12f)});
    case Voice::Kick:
      // The drums use fixed pitches and lengths: `note` and `held` have no effect from here on,
      // though they still count in Render's key.
      return Layers({Tone(Wave::Sine, 110, 0.05f).Glide(45).Shape(Struck(0.18f)),
                     Tone(Wave::Noise, 0, 0.01f).Through(Filter::LowPass(1000)).Shape(Struck(0.012f)).Gain(0.2f)});
    case Voice::Hat:
      return Render(Tone(Wave::Noise, 0, 0.01f).Through(Filter::HighPass(7500)).Shape(Struck(0.035f)).Seed(5));
    case Voice::Snare:
      return Layers({Tone(Wave::Noise, 0, 0.02f).Through(Filter::BandPass(2500, 0.8f)).Shape(Struck(0.09f)).Seed(9),
                     Tone(Wave::Triangle, 200, 0.02f).Shape(Struck(0.05f)).Gain(0.3f)});
  }
  return Sound();
}

}  // namespace

void Score::Add(Voice voice, int note, float beat, float beats, float gain, float pan) {
  hits_.push_back({voice, note, beat, beats, gain, pan});
}

void Score::Chord(Voice voice, const std::vector<int>& notes, float beat, float beats, float gain) {
  for (size_t i = 0; i < notes.size(); ++i) {
    // Spreads the chord across the stereo field: three notes get 0, 0.5 and 1, so pans of -0.5, 0
    // and 0.5. A single note stays in the middle, and the test also avoids a division by zero.
    float spread = notes.size() > 1 ? static_cast<float>(i) / static_cast<float>(notes.size() - 1) : 0.5f;
    Add(voice, notes[i], beat, beats, gain, 0.5f * (spread * 2 - 1));
  }
}

// Equal notes are rendered once: a score repeats its drums, chords and bass many times. A note is
// let go once its last hit is mixed.
engine::AudioClip::Samples Score::Render(float peak, const std::stop_token& stop) const {
  using Key = std::tuple<Voice, int, int>;
  std::vector<size_t> order(hits_.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::ranges::sort(order,
                    [this](size_t a, size_t b) { return std::tie(hits_[a].beat, a) < std::tie(hits_[b].beat, b); });
  engine::AudioClip::Samples samples{{}, 2, kSampleRate};
  // A std::map keeps its elements in place while others are inserted, which the pointers in
  // `placed` rely on.
  std::map<Key, Sound> notes;
  std::map<Key, size_t> lastHit;  // by note, the last placement that plays it
  std::vector<Key> keys;
  std::vector<Placed> placed;
  keys.reserve(order.size());
  placed.reserve(order.size());
  for (size_t i : order) {
    if (stop.stop_requested()) return samples;
    const Hit& hit = hits_[i];
    // The length counts in thousandths of a beat, so 0.46 becomes 460 and tiny float differences
    // do not split equal notes. Gain and pan stay out of the key, as they belong to the placement.
    Key key = std::make_tuple(hit.voice, hit.note, static_cast<int>(std::lround(hit.beats * 1000)));
    auto it = notes.find(key);
    if (it == notes.end()) it = notes.emplace(key, Play(hit.voice, hit.note, Seconds(hit.beats))).first;
    int frame = static_cast<int>(std::lround(std::max(Seconds(hit.beat), 0.0f) * static_cast<float>(kSampleRate)));
    lastHit[key] = placed.size();
    placed.push_back({&it->second, frame, hit.gain, hit.pan});
    keys.push_back(key);
  }
  auto letGo = [&](size_t i) {
    // The pointers to this sound in `placed` are dead after the erase, so only the note's last
    // placement may release it.
    if (lastHit[keys[i]] == i) notes.erase(keys[i]);
  };
  samples.pcm = MixDown(placed, peak, letGo, stop);
  return samples;
}

}  // namespace content::music
