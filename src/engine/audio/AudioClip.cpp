#include "engine/audio/AudioClip.h"

#include <cstring>
#include <limits>

namespace engine {
namespace {
// Above this no sound card plays, and the frame count stays far from overflowing.
constexpr int kMaxFrequency = 192000;
}  // namespace

void AudioClip::SetSamples(std::span<const int16_t> samples, int channels, int frequency) {
  Store(samples.data(), samples.size(), sizeof(int16_t), channels, frequency);
  float_ = false;
}

void AudioClip::SetSamples(std::span<const float> samples, int channels, int frequency) {
  Store(samples.data(), samples.size(), sizeof(float), channels, frequency);
  float_ = true;
}

void AudioClip::Store(const void* samples, size_t count, size_t sampleBytes, int channels, int frequency) {
  if (channels != 1 && channels != 2) throw ArgumentOutOfRangeError("channels", "a clip is mono or stereo");
  if (frequency <= 0 || frequency > kMaxFrequency) throw ArgumentOutOfRangeError("frequency");
  if (count % static_cast<size_t>(channels) != 0) throw ArgumentError("the samples do not fill whole frames");
  if (count / static_cast<size_t>(channels) > static_cast<size_t>(std::numeric_limits<int>::max()))
    throw ArgumentOutOfRangeError("samples");
  data_.resize(count * sampleBytes);
  if (count) std::memcpy(data_.data(), samples, data_.size());
  channels_ = channels;
  frequency_ = frequency;
  frames_ = static_cast<int>(count / static_cast<size_t>(channels));
  ++version_;
}

}  // namespace engine
