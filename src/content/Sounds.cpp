/*
 * Synthesises the game's effects and footsteps as audio clips. A recipe renders tones, mixes them
 * at start times in seconds and normalises the sum; Clip then writes the result into a named
 * asset. AssignSounds and Footsteps pair names with recipes and go through Clip, so a recipe runs
 * only when the store has no clip of that name. Names must therefore stay distinct, or the second
 * recipe under a name would not be heard.
 */
#include "content/Sounds.h"

#include <functional>
#include <string>

#include "engine/audio/Synth.h"
#include "engine/scene/Asset.h"
#include "game/sound/AudioManager.h"

namespace content {
namespace {
using engine::synth::Envelope;
using engine::synth::Filter;
using engine::synth::NoteFrequency;
using engine::synth::Render;
using engine::synth::Sound;
using engine::synth::Tone;
using engine::synth::Wave;

// The peak that finished mixes are scaled to, with some headroom below full scale; Notes goes to
// 0.7 of it, which is 0.56.
constexpr float kPeak = 0.8f;
constexpr int kFootstepCount = 4;

// A short pluck: a fast attack and a decay to nothing.
Envelope Pluck(float decay) { return {0.004f, decay, 0, 0.02f}; }
// A held note that fades out over `release`.
Envelope Swell(float attack, float release) { return {attack, 0.05f, 0.8f, release}; }

// Each pair is a tone and its start in seconds. Normalising comes last, over the whole sum, so the
// gains in a recipe set the balance between its tones and not the final loudness.
Sound Mixed(std::initializer_list<std::pair<Tone, float>> notes) {
  Sound sound;
  for (const auto& [tone, at] : notes) sound.Mix(Render(tone), at);
  sound.Normalize(kPeak);
  return sound;
}

// A made clip, kept in the asset store so that a reloaded scene finds it again.
engine::Ref<engine::AudioClip> Clip(const std::string& name, const std::function<Sound()>& recipe) {
  // The name alone is the key: an edited recipe has no effect while a clip made earlier under that
  // name is still in the store.
  engine::AssetStore& store = engine::assets::Store();
  if (auto* made = store.Find<engine::AudioClip>(name)) return made;
  auto& clip = store.Create<engine::AudioClip>(name);
  recipe().WriteTo(clip);
  return clip;
}

// The sine rises from 320 to 620 Hz where PutDown's falls from 150 to 70 Hz, so the direction
// tells the two apart.
Sound PickUp() {
  return Mixed(
      {{Tone(Wave::Sine, 320, 0.06f).Glide(620).Shape(Pluck(0.09f)), 0},
       {Tone(Wave::Noise, 0, 0.05f).Through(Filter::BandPass(2400, 1.2f)).Shape(Pluck(0.05f)).Gain(0.25f), 0}});
}

Sound PutDown() {
  return Mixed({{Tone(Wave::Sine, 150, 0.08f).Glide(70).Shape(Pluck(0.12f)), 0},
                {Tone(Wave::Noise, 0, 0.05f).Through(Filter::LowPass(900)).Shape(Pluck(0.06f)).Gain(0.5f), 0}});
}

// Cardboard flaps: dry bursts of band-passed noise.
Sound Flaps(int count, float centre) {
  Sound sound;
  // Flaps(2, 900) puts bursts centred on 900 and 1200 Hz at 0 and 0.09 s. Each has its own seed,
  // so that the same run of noise isn't repeated.
  for (int i = 0; i < count; ++i)
    sound.Mix(Render(Tone(Wave::Noise, 0, 0.04f)
                         .Through(Filter::BandPass(centre + 300.0f * static_cast<float>(i), 1.5f))
                         .Shape(Pluck(0.08f))
                         .Seed(7 + static_cast<uint64_t>(i))),
              0.09f * static_cast<float>(i));
  // The low thump lands with the last burst, 0.09 s in for two flaps. The count must be at least
  // 1, or this start time would be negative.
  sound.Mix(Render(Tone(Wave::Sine, 110, 0.05f).Glide(80).Shape(Pluck(0.1f)).Gain(0.6f)),
            0.09f * static_cast<float>(count - 1));
  sound.Normalize(kPeak);
  return sound;
}

Sound Click() {
  return Mixed({{Tone(Wave::Triangle, 1800, 0.01f).Shape(Pluck(0.025f)), 0},
                {Tone(Wave::Sine, 900, 0.01f).Shape(Pluck(0.04f)).Gain(0.5f), 0}});
}

Sound Scan() {
  return Mixed({{Tone(Wave::Square, 1760, 0.1f).Through(Filter::LowPass(3500)).Shape(Swell(0.004f, 0.03f)), 0}});
}

// The noise slides for 0.18 s, then the ring and the thump start together at 0.2 s.
Sound Drawer() {
  return Mixed({{Tone(Wave::Noise, 0, 0.18f).Through(Filter::BandPass(1200, 0.9f)).Shape(Swell(0.02f, 0.05f)), 0},
                {Tone(Wave::Sine, 2093, 0.02f).Shape(Pluck(0.5f)).Gain(0.5f), 0.2f},
                {Tone(Wave::Sine, 140, 0.04f).Shape(Pluck(0.1f)), 0.2f}});
}

// A bright bell: a fundamental with a few inharmonic partials.
Sound Bell(float hertz, float decay) {
  // For note 84, about 1047 Hz, the partials lie near 2890 and 5650 Hz; the higher one is quieter
  // and dies sooner.
  return Mixed({{Tone(Wave::Sine, hertz, 0.01f).Shape(Pluck(decay)), 0},
                {Tone(Wave::Sine, hertz * 2.76f, 0.01f).Shape(Pluck(decay * 0.5f)).Gain(0.35f), 0},
                {Tone(Wave::Sine, hertz * 5.4f, 0.01f).Shape(Pluck(decay * 0.25f)).Gain(0.15f), 0}});
}

Sound Checkout() {
  Sound sound = Mixed({{Tone(Wave::Noise, 0, 0.06f).Through(Filter::HighPass(3000)).Shape(Pluck(0.08f)).Gain(0.4f), 0},
                       {Tone(Wave::Triangle, NoteFrequency(76), 0.02f).Shape(Pluck(0.6f)), 0.06f},
                       {Tone(Wave::Triangle, NoteFrequency(79), 0.02f).Shape(Pluck(0.6f)), 0.06f},
                       {Tone(Wave::Triangle, NoteFrequency(84), 0.02f).Shape(Pluck(0.7f)), 0.12f}});
  return sound;
}

Sound Place() {
  return Mixed({{Tone(Wave::Sine, 560, 0.02f).Glide(420).Shape(Pluck(0.07f)), 0},
                {Tone(Wave::Noise, 0, 0.02f).Through(Filter::BandPass(3000, 2)).Shape(Pluck(0.03f)).Gain(0.3f), 0}});
}

Sound Coin() {
  return Mixed({{Tone(Wave::Sine, 2637, 0.01f).Shape(Pluck(0.35f)), 0},
                {Tone(Wave::Sine, 3951, 0.01f).Shape(Pluck(0.2f)).Gain(0.4f), 0},
                {Tone(Wave::Sine, 2794, 0.01f).Shape(Pluck(0.3f)).Gain(0.5f), 0.07f}});
}

Sound Notes() {
  Sound sound;
  // Three rustles at 0, 0.07 and 0.14 s with gains of 1, 0.8 and 0.6, so the count fades away.
  for (int i = 0; i < 3; ++i)
    sound.Mix(Render(Tone(Wave::Noise, 0, 0.05f)
                         .Through(Filter::HighPass(2500))
                         .Shape(Swell(0.01f, 0.04f))
                         .Seed(31 + static_cast<uint64_t>(i))),
              0.07f * static_cast<float>(i), 1.0f - 0.2f * static_cast<float>(i));
  sound.Normalize(kPeak * 0.7f);
  return sound;
}

// Notes of MIDI numbers, `step` seconds apart, each a soft pluck of a wave.
Sound Arpeggio(std::initializer_list<int> notes, float step, Wave wave, float decay) {
  Sound sound;
  float at = 0;
  // List order sets the melody: {69, 65} falls and {72, 76, 79} rises. Starts move on by step
  // whatever the decay, so four notes at a step of 0.1 start at 0, 0.1, 0.2 and 0.3 s.
  for (int note : notes) {
    sound.Mix(Render(Tone(wave, NoteFrequency(note), 0.03f).Through(Filter::LowPass(4000)).Shape(Pluck(decay))), at);
    at += step;
  }
  sound.Normalize(kPeak);
  return sound;
}

Sound Footstep(int variant) {
  // Variants 0 to 3 give 0.88, 0.94, 1 and 1.06. The factor scales the filter and the thud alike,
  // so the low-pass moves from 616 to 742 Hz.
  float pitch = 1.0f + 0.06f * (static_cast<float>(variant) - kFootstepCount / 2.0f);
  return Mixed({{Tone(Wave::Noise, 0, 0.03f)
                     .Through(Filter::LowPass(700 * pitch, 1.1f))
                     .Shape(Pluck(0.07f))
                     .Seed(101 + static_cast<uint64_t>(variant)),
                 0},
                {Tone(Wave::Sine, 95 * pitch, 0.02f).Glide(60 * pitch).Shape(Pluck(0.08f)).Gain(0.8f), 0.005f}});
}

}  // namespace

void AssignSounds(game::AudioManager& audio) {
  audio.pickUpSound = Clip("pick up", PickUp);
  audio.putDownSound = Clip("put down", PutDown);
  audio.openBoxSound = Clip("open box", [] { return Flaps(2, 900); });
  audio.closeBoxSound = Clip("close box", [] { return Flaps(2, 600); });
  audio.mouseClickSound = Clip("click", Click);
  audio.itemScanSound = Clip("scan", Scan);
  audio.cashierBoxSound = Clip("cash drawer", Drawer);
  audio.checkoutSound = Clip("checkout", Checkout);
  audio.itemPlaceSound = Clip("place item", Place);
  audio.coinSound = Clip("coin", Coin);
  audio.cashSound = Clip("notes", Notes);
  audio.dingSound = Clip("door bell", [] { return Bell(NoteFrequency(84), 0.9f); });
  audio.notiSoundInfo = Clip("notice info", [] { return Arpeggio({76, 79}, 0.09f, Wave::Sine, 0.3f); });
  audio.notiSoundSuccess = Clip("notice success", [] { return Arpeggio({72, 76, 79}, 0.08f, Wave::Triangle, 0.35f); });
  audio.notiSoundWarning = Clip("notice warning", [] { return Arpeggio({69, 65}, 0.12f, Wave::Square, 0.2f); });
  audio.notiSoundComplete =
      Clip("notice complete", [] { return Arpeggio({72, 76, 79, 84}, 0.1f, Wave::Triangle, 0.5f); });
}

std::vector<engine::Ref<engine::AudioClip>> Footsteps() {
  std::vector<engine::Ref<engine::AudioClip>> steps;
  steps.reserve(kFootstepCount);
  // The index picks pitch and seed from 0, while the clip names count from 1.
  for (int i = 0; i < kFootstepCount; ++i)
    steps.push_back(Clip("footstep " + std::to_string(i + 1), [i] { return Footstep(i); }));
  return steps;
}

}  // namespace content
