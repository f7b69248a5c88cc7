#pragma once
// The sound service over OpenAL's loopback device, with its channels, volumes
// and emitter template as a scene holds them, steady tones as clips, and the
// mix measured per frequency, in step with the frames.

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/async/Tween.h"
#include "engine/audio/AudioDevice.h"
#include "orvane/scriptable/ScriptableFixture.h"
#include "orvane/sound/AudioManager.h"
#include "orvane/sound/SoundTypes.h"

namespace Orvane::Sound {

struct AudioManagerProbe {
  static const SoundEmitterVault& Sfx(const AudioManager& m) { return m._sfx; }
  static const SoundEmitterVault& Music(const AudioManager& m) { return m._music; }
};

class SoundFixture : public testing::ScriptableFixture {
 protected:
  static constexpr int kRate = 48000;

  SoundFixture() {
    engine::tween::Install(world);
    emitterTemplate.AddComponent<engine::AudioSource>();
    emitterTemplate.AddComponent<SoundEmitter>();
  }

  // The service, once its fields are set the way the test wants.
  AudioManager& StartService(int prewarm = 10) {
    return engine::Node::Create("Sound").AddComponent<AudioManager>([&](AudioManager& m) {
      m.emitterTemplate = &emitterTemplate;
      m.prewarmSize = prewarm;
      m.eventPlaySfx = &playSfx;
      m.eventStopSfx = &stopSfx;
      m.eventPauseSfx = &pauseSfx;
      m.eventResumeSfx = &resumeSfx;
      m.eventFinishSfx = &finishSfx;
      m.eventStopAllSfx = &stopAllSfx;
      m.eventPlayMusic = &playMusic;
      m.eventStopMusic = &stopMusic;
      m.eventPauseMusic = &pauseMusic;
      m.eventResumeMusic = &resumeMusic;
      m.eventStopAllMusic = &stopAllMusic;
      m.musicVolume = &musicVolume;
      m.sfxVolume = &sfxVolume;
    });
  }

  // A sound of one group with a steady sine of `hertz`, a whole number of periods long.
  Audio& Tone(float hertz, float seconds, bool loop = false) {
    std::vector<float> samples(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < samples.size(); ++i)
      samples[i] = 0.5f * std::sin(2 * std::numbers::pi_v<float> * hertz * static_cast<float>(i) / kRate);
    auto& clip = store.Create<engine::AudioClip>("clip" + std::to_string(store.Count()));
    clip.SetSamples(std::span<const float>(samples), 1, kRate);
    auto& audio = store.Create<Audio>("audio" + std::to_string(store.Count()));
    audio.loop = loop;
    audio.groups.emplace_back().clips.emplace_back(&clip);
    return audio;
  }

  // A frame of `seconds`, and the mix of the same span.
  std::vector<float> Step(float seconds = 0.1f) {
    world.RunFrame(seconds);
    return device.Render(static_cast<int>(seconds * kRate));
  }
  // The amplitude of one frequency in a stereo block (Goertzel, left channel).
  static float Level(const std::vector<float>& stereo, float hertz) {
    double w = 2 * std::numbers::pi * hertz / kRate, c = 2 * std::cos(w), s1 = 0, s2 = 0;
    size_t frames = stereo.size() / 2;
    for (size_t i = 0; i < frames; ++i) {
      double s0 = stereo[2 * i] + c * s1 - s2;
      s2 = s1;
      s1 = s0;
    }
    double power = s1 * s1 + s2 * s2 - c * s1 * s2;
    return static_cast<float>(2 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(frames));
  }
  static float Loudness(const std::vector<float>& stereo) {
    float peak = 0;
    for (float v : stereo) peak = std::max(peak, std::abs(v));
    return peak;
  }
  // Emitters made so far, resting or playing.
  int EmitterCount() const {
    std::vector<SoundEmitter*> all;
    world.FindAll(all, true);
    return static_cast<int>(all.size());
  }

  bool registered_ = (RegisterTypes(), true);
  engine::AudioDevice& device = engine::audio::Install(world, {engine::AudioOutput::Loopback, kRate});
  engine::Node& emitterTemplate = world.CreateTemplate("Emitter");
  ScriptableEventAudio& playSfx = Load<ScriptableEventAudio>(R"({"type":"ScriptableEventAudio","name":"playSfx"})");
  ScriptableEventAudio& playMusic = Load<ScriptableEventAudio>(R"({"type":"ScriptableEventAudio","name":"playMusic"})");
  ScriptableEventAudioHandle& stopSfx = Handle("stopSfx");
  ScriptableEventAudioHandle& pauseSfx = Handle("pauseSfx");
  ScriptableEventAudioHandle& resumeSfx = Handle("resumeSfx");
  ScriptableEventAudioHandle& finishSfx = Handle("finishSfx");
  ScriptableEventAudioHandle& stopMusic = Handle("stopMusic");
  ScriptableEventAudioHandle& pauseMusic = Handle("pauseMusic");
  ScriptableEventAudioHandle& resumeMusic = Handle("resumeMusic");
  Scriptable::ScriptableEventNoParam& stopAllSfx = NoParam("stopAllSfx");
  Scriptable::ScriptableEventNoParam& stopAllMusic = NoParam("stopAllMusic");
  Scriptable::FloatVariable& musicVolume = Volume("musicVolume");
  Scriptable::FloatVariable& sfxVolume = Volume("sfxVolume");

 private:
  ScriptableEventAudioHandle& Handle(const std::string& name) {
    return Load<ScriptableEventAudioHandle>(R"({"type":"ScriptableEventAudioHandle","name":")" + name + R"("})");
  }
  Scriptable::ScriptableEventNoParam& NoParam(const std::string& name) {
    return Load<Scriptable::ScriptableEventNoParam>(R"({"type":"ScriptableEventNoParam","name":")" + name + R"("})");
  }
  Scriptable::FloatVariable& Volume(const std::string& name) {
    return Load<Scriptable::FloatVariable>(R"({"type":"FloatVariable","name":")" + name + R"(","initialValue":1})");
  }
};

}  // namespace Orvane::Sound
