/*
 * Holds a clip's samples, which are set directly, arrive through a future or are made on demand by
 * a maker. Reads pass through Settled, which starts the maker if needed, waits for the result and
 * keeps it; a clip that was let go answers questions about its shape without that. Whatever
 * replaces the sound first stops and awaits the work still running.
 */
#include "engine/audio/AudioClip.h"

#include <chrono>
#include <limits>

namespace engine {
namespace {
// Above this no sound card plays, and the frame count stays far from overflowing.
constexpr int kMaxFrequency = 192000;
}  // namespace

AudioClip::~AudioClip() { DropPending(); }

void AudioClip::SetPendingSamples(std::future<Samples> samples, std::stop_source stop) {
  // Checked before anything is dropped, so a refused call leaves the clip as it was.
  if (!samples.valid()) throw ArgumentError("the pending samples have no maker");
  DropPending();
  maker_ = {};
  letGo_ = false;
  pending_ = std::move(samples);
  stopPending_ = std::move(stop);
  ++version_;
}

bool AudioClip::IsPending() const {
  if (WantsMaking()) StartMaking();
  // A wait of zero only polls, so asking never blocks.
  return pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

void AudioClip::SetMaker(Maker make) {
  if (!make) throw ArgumentError("a clip's maker makes something");
  DropPending();
  maker_ = std::move(make);
  made_ = letGo_ = false;
  pcm_ = {};
  floats_ = {};
  frames_ = 0;
  ++version_;
}

void AudioClip::StartMaking() const {
  stopPending_ = std::stop_source();
  // The async policy matters: a deferred task never reports ready to a zero wait, and IsPending
  // would stay true.
  pending_ = std::async(std::launch::async, maker_, stopPending_.get_token());
}

void AudioClip::LetGo() const {
  // A sound never made or still being made has nothing to give back.
  if (!maker_ || !made_ || pending_.valid()) return;
  pcm_ = {};
  floats_ = {};
  letGo_ = true;
}

float AudioClip::Length() const {
  const AudioClip& c = Shaped();
  // 44100 frames at 22050 per second last 2 seconds; a clip without a sound has frequency 0 and
  // length 0.
  return c.frequency_ > 0 ? static_cast<float>(c.frames_) / static_cast<float>(c.frequency_) : 0;
}

const AudioClip& AudioClip::Settled() const {
  if (WantsMaking()) StartMaking();
  if (!pending_.valid()) return *this;
  // Waits if need be and rethrows what the maker threw. It also empties the future, so a result is
  // taken in once.
  Samples samples = pending_.get();
  stopPending_ = std::stop_source(std::nostopstate);
  Store(std::move(samples.pcm), {}, samples.channels, samples.frequency);
  float_ = false;
  made_ = true;
  letGo_ = false;
  return *this;
}

// Samples set in the meantime win; the maker is told to stop and is waited for, so that no thread
// outlives the clip.
void AudioClip::DropPending() {
  if (!pending_.valid()) return;
  stopPending_.request_stop();
  // The stop is only a request: a maker that ignores its token is waited for until it finishes.
  pending_.wait();
  pending_ = {};
  stopPending_ = std::stop_source(std::nostopstate);
}

void AudioClip::SetSamples(std::span<const int16_t> samples, int channels, int frequency) {
  DropPending();
  maker_ = {};
  letGo_ = false;
  Store({samples.begin(), samples.end()}, {}, channels, frequency);
  float_ = false;
}

void AudioClip::SetSamples(std::span<const float> samples, int channels, int frequency) {
  DropPending();
  maker_ = {};
  letGo_ = false;
  Store({}, {samples.begin(), samples.end()}, channels, frequency);
  float_ = true;
}

std::span<const std::byte> AudioClip::Data() const {
  // Settled rather than Shaped, because a sound that was let go must be made again here.
  const AudioClip& c = Settled();
  return c.float_ ? std::as_bytes(std::span(c.floats_)) : std::as_bytes(std::span(c.pcm_));
}

void AudioClip::Store(std::vector<int16_t> pcm, std::vector<float> floats, int channels, int frequency) const {
  const size_t count = pcm.size() + floats.size();
  if (channels != 1 && channels != 2) throw ArgumentOutOfRangeError("channels", "a clip is mono or stereo");
  if (frequency <= 0 || frequency > kMaxFrequency) throw ArgumentOutOfRangeError("frequency");
  if (count % static_cast<size_t>(channels) != 0) throw ArgumentError("the samples do not fill whole frames");
  // Keeps the cast to int below in range.
  if (count / static_cast<size_t>(channels) > static_cast<size_t>(std::numeric_limits<int>::max()))
    throw ArgumentOutOfRangeError("samples");
  // Every check comes before this first change, so a throw leaves the stored samples and shape
  // untouched.
  pcm_ = std::move(pcm);
  floats_ = std::move(floats);
  channels_ = channels;
  frequency_ = frequency;
  frames_ = static_cast<int>(count / static_cast<size_t>(channels));
  ++version_;
}

}  // namespace engine
