#pragma once
// The world's sound, over OpenAL: the output device, the clips uploaded to it,
// a small pool of voices for one-shots, and the listener. With no sound device
// the game carries on silently: every call still works.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/World.h"

namespace engine {

class AudioClip;
class AudioListener;
class AudioSource;

enum class AudioOutput {
  System,    // the system's sound device; Silent when there is none
  Silent,    // mixed and thrown away in step with the frames, so playback keeps time
  Loopback,  // mixed only when Render asks, so that tests can inspect the samples
  None,      // no OpenAL at all: nothing plays and nothing is ever playing
};

// How a voice sounds; the device places it relative to the listener.
struct VoiceSettings {
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  float spatialBlend = 0;  // 0 flat, 1 fully at `position`; mono clips only
  Vec3 position{0};
};

// One OpenAL source; 0 is none.
using Voice = uint32_t;

class AudioDevice final : public WorldModule {
 public:
  struct Options {
    AudioOutput output = AudioOutput::System;
    int sampleRate = 48000;
  };
  AudioDevice(World& world, Options options);
  ~AudioDevice() override;

  // What the device really opened (System falls back to Silent, anything to None).
  AudioOutput Output() const;
  int SampleRate() const;

  // Plays a clip once at a world position with its own voice from the pool; with
  // every voice busy, the one-shot that started first gives way.
  void PlayOneShot(const Ref<AudioClip>& clip, Vec3 position, float volume = 1);
  // Loopback only: mixes the next `frames` frames, as interleaved stereo floats.
  std::vector<float> Render(int frames);

  // The bytes of the copies of clips that the sound device holds.
  size_t HeldBytes() const;

  // Positions, the listener and the silent mix, once a frame (loop::UpdateAudio).
  void Update();

  // The voice layer that AudioSource plays through; a source with a voice is
  // attached, so that its position follows its node each frame.
  Voice NewVoice(AudioSource& owner);
  void FreeVoice(AudioSource& owner, Voice voice);
  void Play(Voice voice, const AudioClip& clip, const VoiceSettings& settings);
  void Configure(Voice voice, const AudioClip* clip, const VoiceSettings& settings);
  void Pause(Voice voice);
  void Resume(Voice voice);
  void Stop(Voice voice);
  bool IsPlaying(Voice voice) const;
  bool IsPaused(Voice voice) const;
  float Time(Voice voice) const;
  void SetTime(Voice voice, float seconds);

  // The gain of everything heard, 0 to 1: a full-screen ad silences the game with it.
  void SetVolume(float volume);
  float Volume() const;

  // The listener that hears the world: the last one enabled that is still alive.
  void AddListener(AudioListener& listener);
  void RemoveListener(AudioListener& listener);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

namespace audio {
// Registers the sound components and adds the device to the world, running at loop::UpdateAudio.
AudioDevice& Install(World& world, AudioDevice::Options options = {});
}  // namespace audio

}  // namespace engine
