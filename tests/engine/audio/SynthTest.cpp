#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stop_token>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"
#include "engine/core/Error.h"

namespace engine::synth {
namespace {

float Rms(std::span<const float> samples) {
  double sum = 0;
  for (float x : samples) sum += double{x} * x;
  return samples.empty() ? 0 : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

TEST(Synth, EveryWaveStartsAndEndsAtZeroWithoutAJump) {
  for (Wave wave : {Wave::Sine, Wave::Triangle, Wave::Saw, Wave::Square, Wave::Noise}) {
    // No attack asked for: the envelope still ramps, so the note cannot click.
    Sound note = Render(Tone(wave, NoteFrequency(60), 0.1f).Shape({0, 0.05f, 0.6f, 0}));
    std::span<const float> s = note.Samples();
    ASSERT_GT(s.size(), 8u);
    EXPECT_EQ(s.front(), 0.0f);
    EXPECT_EQ(s.back(), 0.0f);
    EXPECT_LT(std::abs(s[1]), 0.01f);
    EXPECT_LT(std::abs(s[s.size() - 2]), 0.01f);
    EXPECT_GT(note.Peak(), 0.5f);
    EXPECT_NEAR(note.Seconds(), 0.1f + kMinRampSeconds, 0.001f);
  }
}

TEST(Synth, FiltersPassAndStopTheirBands) {
  auto level = [](const Filter& filter, float frequency) {
    return Rms(Render(Tone(Wave::Sine, frequency, 0.2f).Through(filter)).Samples());
  };
  float plain = Rms(Render(Tone(Wave::Sine, 4000, 0.2f)).Samples());
  EXPECT_LT(level(Filter::LowPass(1000), 8000), 0.05f * plain);
  EXPECT_GT(level(Filter::LowPass(1000), 100), 0.9f * plain);
  EXPECT_LT(level(Filter::HighPass(1000), 100), 0.05f * plain);
  EXPECT_GT(level(Filter::HighPass(1000), 8000), 0.9f * plain);
  EXPECT_GT(level(Filter::BandPass(1000), 1000), 0.9f * plain);
  EXPECT_LT(level(Filter::BandPass(1000), 100), 0.2f * plain);
}

TEST(Synth, NotesMixIntoAStereoClip) {
  Sound chord(0, 2);
  Sound low = Render(Tone(Wave::Triangle, NoteFrequency(48), 0.3f));
  chord.Mix(low, 0, 1, -1);  // hard left
  chord.Mix(Render(Tone(Wave::Sine, NoteFrequency(55), 0.3f)), 0.25f, 1, 1);
  chord.Normalize(0.8f);
  EXPECT_NEAR(chord.Peak(), 0.8f, 1e-5f);
  EXPECT_EQ(chord.Samples()[1], 0.0f);  // nothing on the right before the second note

  AudioClip clip;
  chord.WriteTo(clip);
  EXPECT_EQ(clip.Channels(), 2);
  EXPECT_EQ(clip.Frequency(), kSampleRate);
  EXPECT_EQ(clip.Frames(), chord.Frames());
  EXPECT_NEAR(clip.Length(), 0.25f + low.Seconds(), 0.001f);
}

// Mixed a stretch at a time, long overlapping notes (mono panned and stereo) come out as one whole mix
// gives them, and each note is let go once and never read after.
TEST(Synth, AMixDownIsTheWholeMixNormalisedAndLetsEachSoundGo) {
  std::vector<Sound> sounds;
  for (float seconds : {2.5f, 0.3f, 1.2f, 0.0f}) sounds.push_back(Render(Tone(Wave::Saw, 220, seconds)));
  Sound wide(0, 2);
  wide.Mix(sounds[2], 0, 1, -0.5f);
  sounds.push_back(wide);
  const std::vector<Placed> placed = {{&sounds[0], 0, 0.7f, -1},    {&sounds[1], 30000, 1, 0.3f},
                                      {&sounds[4], 32767, 0.5f, 0}, {&sounds[2], 32768, 0.9f, 1},
                                      {&sounds[1], 70000, 1, 0.3f}, {&sounds[3], 150000, 1, 0}};
  Sound whole(0, 2);
  for (const Placed& p : placed) whole.Mix(*p.sound, static_cast<float>(p.frame) / kSampleRate, p.gain, p.pan);
  whole.Normalize(0.8f);
  const std::vector<int16_t> expected = whole.Pcm();

  // Each placement reads its own copy, which is silenced once let go: read after that, the mix would differ.
  std::vector<Sound> own;
  own.reserve(placed.size());
  std::vector<Placed> ofOwn = placed;
  for (Placed& p : ofOwn) p.sound = &own.emplace_back(*p.sound);
  std::vector<int> letGo(placed.size(), 0);
  std::vector<int16_t> mixed = MixDown(ofOwn, 0.8f, [&](size_t i) {
    ++letGo[i];
    std::ranges::fill(own[i].Samples(), 0.0f);
  });
  ASSERT_EQ(mixed.size(), expected.size());
  int worst = 0;
  for (size_t i = 0; i < mixed.size(); ++i) worst = std::max(worst, std::abs(mixed[i] - expected[i]));
  EXPECT_LE(worst, 1);
  EXPECT_EQ(letGo, std::vector<int>(placed.size(), 1));

  const std::vector<Placed> backwards = {{&sounds[1], 10}, {&sounds[1], 5}};
  EXPECT_THROW(MixDown(backwards, 1), ArgumentError);
  std::stop_source stop;
  stop.request_stop();
  EXPECT_TRUE(MixDown(placed, 0.8f, {}, stop.get_token()).empty());
}

}  // namespace
}  // namespace engine::synth
