/*
 * Builds sounds as float samples and turns them into 16-bit PCM. Render makes a note in passes
 * over one buffer: oscillator, optional filter, then envelope. Sound::Mix adds such notes to a
 * sound that grows to hold them, Normalize sets the level and WriteTo fills a clip. MixDown takes
 * a sorted list of placed sounds instead and works through one reused window. A frame is one
 * moment in time, so stereo buffers hold two floats for each.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/AudioClip.h"
#include "engine/core/Error.h"
#include "engine/core/Random.h"

namespace engine::synth {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// A filter's cutoff stays below the Nyquist frequency, as a share of the rate.
constexpr float kMaxCutoffShare = 0.49f;
constexpr float kInt16Scale = 32767;
// The frames MixDown mixes at a time.
constexpr int kMixDownFrames = 1 << 15;

// A raised-cosine ramp from 0 to 1: its slope is zero at both ends.
float Smooth(float u) { return 0.5f - 0.5f * std::cos(kPi * std::clamp(u, 0.0f, 1.0f)); }

// The phase's fraction, as fmod(phase, 1) gives it: below 2 the subtraction is exact and much cheaper.
float Wrap(float phase) {
  if (phase < 1) return phase;
  return phase < 2 ? phase - 1 : std::fmod(phase, 1.0f);
}

// The correction that removes most aliasing at a jump of a saw or square wave.
float PolyBlep(float phase, float step) {
  // Just after the jump t runs from 0 to 1 and the correction from -1 to 0; just before it, the
  // second branch runs from 0 to 1. At phase 0 a saw is thus -1 + 1 = 0, the middle of its jump.
  if (phase < step) {
    float t = phase / step;
    return t + t - t * t - 1;
  }
  if (phase > 1 - step) {
    float t = (phase - 1) / step;
    return t * t + t + t + 1;
  }
  return 0;
}

float Oscillate(Wave wave, float phase, float step, Random& noise) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(2 * kPi * phase);
    case Wave::Triangle:
      return 4 * std::abs(phase - 0.5f) - 1;
    case Wave::Saw:
      return 2 * phase - 1 - PolyBlep(phase, step);
    case Wave::Square:
      // A square jumps up at phase 0 and down at 0.5, so the second correction is shifted half a
      // cycle and subtracted.
      return (phase < 0.5f ? 1.0f : -1.0f) + PolyBlep(phase, step) - PolyBlep(std::fmod(phase + 0.5f, 1.0f), step);
    case Wave::Noise:
      return noise.Range(-1.0f, 1.0f);
  }
  return 0;
}

// Zavalishin's trapezoidal state-variable filter, run in place.
void RunFilter(std::span<float> samples, const Filter& f, int sampleRate) {
  // The tangent below grows without bound towards half the sample rate; at 44100 Hz the cutoff
  // stops at 21609 Hz.
  float cutoff = std::clamp(f.cutoff, 1.0f, kMaxCutoffShare * static_cast<float>(sampleRate));
  float g = std::tan(kPi * cutoff / static_cast<float>(sampleRate));
  // The floor keeps a resonance of 0 from dividing by zero, so k is at most 20.
  float k = 1 / std::max(f.resonance, 0.05f);
  float a1 = 1 / (1 + g * (g + k));
  float a2 = g * a1;
  float a3 = g * a2;
  float s1 = 0;
  float s2 = 0;
  // s1 and s2 carry the filter's state from sample to sample, so the samples must be run in order.
  // v1 is the band output, v2 the low one, and the high one is what remains of the input.
  for (float& x : samples) {
    float v3 = x - s2;
    float v1 = a1 * s1 + a2 * v3;
    float v2 = s2 + a2 * s1 + a3 * v3;
    s1 = 2 * v1 - s1;
    s2 = 2 * v2 - s2;
    // The band output is scaled by k so that the centre passes at full level whatever the Q.
    x = f.kind == Filter::Kind::LowPass ? v2 : f.kind == Filter::Kind::BandPass ? k * v1 : x - k * v1 - v2;
  }
}

}  // namespace

float Envelope::Release() const { return std::max(release, kMinRampSeconds); }

float Envelope::Level(float t, float held) const {
  auto holding = [this](float at) {
    float rise = std::max(attack, kMinRampSeconds);
    if (at < rise) return Smooth(at / rise);
    // With the default envelope, 0.06 s is halfway through the decay: 1 - 0.3 * 0.5 = 0.85. A
    // decay of 0 never gets here, so it divides nothing.
    if (at < rise + decay) return 1 + (sustain - 1) * Smooth((at - rise) / decay);
    return sustain;
  };
  if (t <= 0 || t >= held + Release()) return 0;
  if (t < held) return holding(t);
  // The release falls from the level the hold had reached, not from sustain, so a note let go
  // during its attack doesn't jump. Held 0.005 s of a 0.01 s attack, it fades from 0.5.
  return holding(held) * (1 - Smooth((t - held) / Release()));
}

// Twelve notes double the frequency: note 81 gives 880 Hz and 57 gives 220 Hz.
float NoteFrequency(int note) { return 440.0f * std::exp2(static_cast<float>(note - 69) / 12.0f); }

Sound::Sound(float seconds, int channels, int sampleRate) : channels_(channels), sampleRate_(sampleRate) {
  if (channels != 1 && channels != 2) throw ArgumentOutOfRangeError("channels", "a sound is mono or stereo");
  if (sampleRate <= 0) throw ArgumentOutOfRangeError("sampleRate");
  Grow(static_cast<int>(std::ceil(std::max(seconds, 0.0f) * static_cast<float>(sampleRate))));
}

// Only ever lengthens; new frames are zero, so that Mix can add to them.
void Sound::Grow(int frames) {
  if (frames > Frames()) samples_.resize(static_cast<size_t>(frames) * static_cast<size_t>(channels_), 0.0f);
}

void Sound::Mix(const Sound& other, float atSeconds, float gain, float pan) {
  if (other.sampleRate_ != sampleRate_) throw ArgumentError("mixed sounds share one sample rate");
  int start = static_cast<int>(std::lround(std::max(atSeconds, 0.0f) * static_cast<float>(sampleRate_)));
  // Growing may move the samples, so it comes before the pointers are taken.
  Grow(start + other.Frames());
  // Pan maps to an angle from 0 to a quarter turn, where the squares of cosine and sine add up to
  // 1. The centre gives about 0.707 on each side.
  float angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * kPi / 4;
  const float sides[2] = {std::cos(angle), std::sin(angle)};
  // One loop for each pairing of channels, so that the inner loop has no branch.
  float* to = samples_.data() + static_cast<size_t>(start) * static_cast<size_t>(channels_);
  const float* from = other.samples_.data();
  const auto frames = static_cast<size_t>(other.Frames());
  if (other.channels_ == channels_) {
    for (size_t i = 0; i < frames * static_cast<size_t>(channels_); ++i) to[i] += gain * from[i];
  } else if (other.channels_ == 1) {
    for (size_t i = 0; i < frames; ++i) {
      to[2 * i] += gain * sides[0] * from[i];
      to[2 * i + 1] += gain * sides[1] * from[i];
    }
  } else {
    // Averaging the two sides keeps a sound that is equal on both at its own level.
    for (size_t i = 0; i < frames; ++i) to[i] += gain * 0.5f * (from[2 * i] + from[2 * i + 1]);
  }
}

void Sound::Scale(float gain) {
  for (float& x : samples_) x *= gain;
}

float Sound::Peak() const {
  float peak = 0;
  for (float x : samples_) peak = std::max(peak, std::abs(x));
  return peak;
}

void Sound::Normalize(float peak) {
  if (float loudest = Peak(); loudest > 0) Scale(peak / loudest);
}

// Clamping comes first, since a louder sample would not fit 16 bits. 1 becomes 32767 and -1
// becomes -32767.
int16_t ToPcm(float sample) { return static_cast<int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * kInt16Scale)); }

std::vector<int16_t> Sound::Pcm() const {
  std::vector<int16_t> pcm(samples_.size());
  for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = ToPcm(samples_[i]);
  return pcm;
}

void Sound::WriteTo(AudioClip& clip) const {
  std::vector<int16_t> pcm = Pcm();
  clip.SetSamples(std::span<const int16_t>(pcm), channels_, sampleRate_);
}

// The envelope is applied last, so that it also fades out whatever the filter adds to the note's
// ends.
Sound Render(const Tone& tone, int sampleRate) {
  float total = tone.seconds + tone.envelope.Release();
  // A frame or two past the end of the release, so that the last sample is silent.
  Sound sound(total + 2.0f / static_cast<float>(sampleRate), 1, sampleRate);
  std::span<float> samples = sound.Samples();
  float endFrequency = tone.endFrequency > 0 ? tone.endFrequency : tone.frequency;
  Random noise(tone.seed);
  float phase = 0;
  // Most tones hold their pitch: their step is worked out once.
  const bool glides = endFrequency != tone.frequency;
  const float steady = tone.frequency / static_cast<float>(sampleRate);
  for (size_t i = 0; i < samples.size(); ++i) {
    float step = steady;
    if (glides) {
      float t = static_cast<float>(i) / static_cast<float>(sampleRate);
      // The glide moves by equal ratios in equal times and spans the release too: from 440 to 110
      // Hz it passes 220 halfway.
      step = tone.frequency * std::pow(endFrequency / tone.frequency, std::min(t / total, 1.0f)) /
             static_cast<float>(sampleRate);
    }
    samples[i] = Oscillate(tone.wave, phase, step, noise);
    // Oscillate expects a phase from 0 up to 1, and a small phase also keeps its float precision
    // over a long note.
    phase = Wrap(phase + step);
  }
  if (tone.filter) RunFilter(samples, *tone.filter, sampleRate);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] *= tone.gain * tone.envelope.Level(static_cast<float>(i) / static_cast<float>(sampleRate), tone.seconds);
  return sound;
}

namespace {
// Adds what `p` holds for the frames [begin, end) to `window`, stereo from `begin` on.
void MixStretch(std::span<float> window, int begin, int end, const Placed& p) {
  const Sound& s = *p.sound;
  // Only the overlap of sound and window is mixed; without one, `from` is not below `to` and the
  // loops do nothing.
  const int from = std::max(begin, p.frame), to = std::min(end, p.frame + s.Frames());
  std::span<const float> in = s.Samples();
  if (s.Channels() == 2) {
    for (int f = from; f < to; ++f)
      for (size_t c = 0; c < 2; ++c)
        window[2 * static_cast<size_t>(f - begin) + c] += p.gain * in[2 * static_cast<size_t>(f - p.frame) + c];
    return;
  }
  float angle = (std::clamp(p.pan, -1.0f, 1.0f) + 1) * kPi / 4;
  const float sides[2] = {std::cos(angle), std::sin(angle)};
  for (int f = from; f < to; ++f) {
    auto at = 2 * static_cast<size_t>(f - begin);
    float x = in[static_cast<size_t>(f - p.frame)];
    window[at] += p.gain * sides[0] * x;
    window[at + 1] += p.gain * sides[1] * x;
  }
}
}  // namespace

std::vector<int16_t> MixDown(std::span<const Placed> placed, float peak, const std::function<void(size_t)>& done,
                             const std::stop_token& stop) {
  int frames = 0;
  for (size_t i = 0; i < placed.size(); ++i) {
    if (placed[i].frame < 0) throw ArgumentOutOfRangeError("placed", "a sound starts at frame 0 or later");
    // The scan with `next` below stops at the first sound that starts too late, so an unsorted
    // list would lose sounds from their stretches.
    if (i > 0 && placed[i].frame < placed[i - 1].frame) throw ArgumentError("placed sounds go in the order they start");
    frames = std::max(frames, placed[i].frame + placed[i].sound->Frames());
  }
  std::vector<float> window(2 * static_cast<size_t>(kMixDownFrames));
  std::vector<int16_t> pcm;
  float loudest = 0;
  // The first pass only measures `loudest`; the second mixes the same stretches again and writes
  // them scaled. A silent mix keeps a scale of 1.
  for (bool writing : {false, true}) {
    const float scale = loudest > 0 ? peak / loudest : 1;
    if (writing) pcm.reserve(2 * static_cast<size_t>(frames));
    std::vector<size_t> sounding;
    size_t next = 0;
    for (int begin = 0; begin < frames; begin += kMixDownFrames) {
      if (stop.stop_requested()) return {};
      // 100000 frames make three stretches of 32768 and a last one of 1696.
      const int end = std::min(begin + kMixDownFrames, frames);
      while (next < placed.size() && placed[next].frame < end) sounding.push_back(next++);
      std::span<float> stretch(window.data(), 2 * static_cast<size_t>(end - begin));
      std::ranges::fill(stretch, 0.0f);
      for (size_t i : sounding) MixStretch(stretch, begin, end, placed[i]);
      // A sound is reported in the writing pass only, because the measuring pass still has to be
      // followed by another read. The index names a placement: a Sound placed twice is finished
      // with only after both are reported.
      std::erase_if(sounding, [&](size_t i) {
        bool over = placed[i].frame + placed[i].sound->Frames() <= end;
        if (over && writing && done) done(i);
        return over;
      });
      if (!writing)
        for (float x : stretch) loudest = std::max(loudest, std::abs(x));
      else
        for (float x : stretch) pcm.push_back(ToPcm(x * scale));
    }
    // A sound of no frames at the very end of the mix never starts before `end`, so it is reported
    // here.
    if (writing && done) {
      for (size_t i : sounding) done(i);
      for (; next < placed.size(); ++next) done(next);
    }
  }
  return pcm;
}

}  // namespace engine::synth
