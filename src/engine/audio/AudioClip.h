#pragma once
// A sound held in memory: interleaved PCM, mono or stereo, 16-bit or float.
// Only mono clips are positioned in space; stereo ones always play flat.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <future>
#include <span>
#include <stop_token>
#include <vector>

#include "engine/scene/Asset.h"

namespace engine {

class AudioClip final : public Asset {
 public:
  // A sound as another thread hands it over.
  struct Samples {
    std::vector<int16_t> pcm;
    int channels = 1;
    int frequency = 0;
  };

  AudioClip() = default;
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  ~AudioClip() override;

  // The sound is still being made on another thread: the clip takes it the first time anything
  // of it is read, so that whoever only holds the clip never waits. `stop` asks the maker to give
  // up when the clip is dropped or given other samples first.
  void SetPendingSamples(std::future<Samples> samples, std::stop_source stop = {});
  // Whether reading the sound now would wait for it. A clip with a maker whose sound is not held
  // starts making it here.
  bool IsPending() const;

  // The clip's sound can be made again whenever it is wanted: it is made on a thread of its own
  // the first time it is asked for, and may be let go (see LetGo) to be made again when next read.
  using Maker = std::function<Samples(const std::stop_token&)>;
  void SetMaker(Maker make);
  bool HasMaker() const { return static_cast<bool>(maker_); }
  // Gives back the samples of a clip that can make them again; its frames, channels, frequency and
  // version stay as they were, and the next read of its data makes them anew. Else does nothing.
  void LetGo() const;

  // Replaces the clip's sound; `samples` holds `channels` (1 or 2) values per frame.
  void SetSamples(std::span<const int16_t> samples, int channels, int frequency);
  void SetSamples(std::span<const float> samples, int channels, int frequency);

  int Channels() const { return Shaped().channels_; }
  // Frames per second.
  int Frequency() const { return Shaped().frequency_; }
  // Frames, each one value per channel.
  int Frames() const { return Shaped().frames_; }
  float Length() const;
  bool IsFloat() const { return Shaped().float_; }
  std::span<const std::byte> Data() const;
  // Grows with every SetSamples and every sound made, so that the sound device uploads the clip again.
  uint32_t Version() const { return Shaped().version_; }

 private:
  // The clip with its pending samples, if any, taken in; a clip with a maker makes them first.
  const AudioClip& Settled() const;
  // The clip as far as its shape goes: a sound let go keeps its shape and is not made again for it.
  const AudioClip& Shaped() const { return letGo_ ? *this : Settled(); }
  bool WantsMaking() const { return maker_ && !pending_.valid() && (letGo_ || !made_); }
  void StartMaking() const;
  // Takes the samples over rather than copying them: a track of music is many megabytes.
  void Store(std::vector<int16_t> pcm, std::vector<float> floats, int channels, int frequency) const;
  void DropPending();

  // The sound is mutable because a pending one arrives on the first read. At most one of the
  // two holds samples.
  mutable std::vector<int16_t> pcm_;
  mutable std::vector<float> floats_;
  mutable int channels_ = 1;
  mutable int frequency_ = 0;
  mutable int frames_ = 0;
  mutable bool float_ = false;
  mutable uint32_t version_ = 0;
  mutable std::future<Samples> pending_;
  mutable std::stop_source stopPending_{std::nostopstate};
  Maker maker_;
  mutable bool made_ = false;   // the maker's sound was taken in at least once
  mutable bool letGo_ = false;  // the samples were given back; the shape above still holds

  ENGINE_CLASS_NOFIELDS(AudioClip, Asset)
};

}  // namespace engine
