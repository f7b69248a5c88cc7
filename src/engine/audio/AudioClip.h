#pragma once
// A sound held in memory: interleaved PCM, mono or stereo, 16-bit or float.
// Only mono clips are positioned in space; stereo ones always play flat.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/Asset.h"

namespace engine {

class AudioClip final : public Asset {
 public:
  // Replaces the clip's sound; `samples` holds `channels` (1 or 2) values per frame.
  void SetSamples(std::span<const int16_t> samples, int channels, int frequency);
  void SetSamples(std::span<const float> samples, int channels, int frequency);

  int Channels() const { return channels_; }
  // Frames per second.
  int Frequency() const { return frequency_; }
  // Frames, each one value per channel.
  int Frames() const { return frames_; }
  float Length() const { return frequency_ > 0 ? static_cast<float>(frames_) / static_cast<float>(frequency_) : 0; }
  bool IsFloat() const { return float_; }
  std::span<const std::byte> Data() const { return data_; }
  // Grows with every SetSamples, so that the sound device uploads the clip again.
  uint32_t Version() const { return version_; }

 private:
  void Store(const void* samples, size_t count, size_t sampleBytes, int channels, int frequency);

  std::vector<std::byte> data_;
  int channels_ = 1;
  int frequency_ = 0;
  int frames_ = 0;
  bool float_ = false;
  uint32_t version_ = 0;

  ENGINE_CLASS_NOFIELDS(AudioClip, Asset)
};

}  // namespace engine
