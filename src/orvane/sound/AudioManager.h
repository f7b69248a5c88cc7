#pragma once
// The framework's sound service: plays sound assets as effects or as music on
// pooled emitters, answers every play request with a handle, and stops, pauses,
// resumes and finishes sounds by handle. Nobody calls it: requests arrive
// through its channels, which any component in any scene can raise.

#include "engine/scene/Node.h"
#include "orvane/core/GameComponent.h"
#include "orvane/scriptable/Variables.h"
#include "orvane/sound/SoundEmitterVault.h"
#include "orvane/sound/SoundEvents.h"

namespace Orvane::Sound {

class AudioManager final : public GameComponent {
 public:
  // Effects. A play without an asset plays nothing and answers the invalid handle.
  AudioHandle PlaySfx(engine::Ref<Audio> audio);
  void StopSfx(AudioHandle handle);
  void PauseSfx(AudioHandle handle);
  void ResumeSfx(AudioHandle handle);
  // A looping effect ends after its current pass.
  void FinishSfx(AudioHandle handle);
  void StopAllSfx();

  // Music: one piece at a time, always looping; the one before fades out over a second.
  AudioHandle PlayMusic(engine::Ref<Audio> audio);
  void StopMusic(AudioHandle handle);
  void PauseMusic(AudioHandle handle);
  void ResumeMusic(AudioHandle handle);
  void StopAllMusic();
  // Asks to stop the invalid handle, which matches no music.
  void TimelineInterruptsMusic() { StopMusic(AudioHandle::invalid); }

  // The template of the emitters; it carries a SoundEmitter.
  engine::Ref<engine::Node> emitterTemplate;
  int prewarmSize = 10;
  engine::Ref<ScriptableEventAudio> eventPlaySfx;
  engine::Ref<ScriptableEventAudioHandle> eventStopSfx;
  engine::Ref<ScriptableEventAudioHandle> eventPauseSfx;
  engine::Ref<ScriptableEventAudioHandle> eventResumeSfx;
  engine::Ref<ScriptableEventAudioHandle> eventFinishSfx;
  engine::Ref<Scriptable::ScriptableEventNoParam> eventStopAllSfx;
  engine::Ref<ScriptableEventAudio> eventPlayMusic;
  engine::Ref<ScriptableEventAudioHandle> eventStopMusic;
  engine::Ref<ScriptableEventAudioHandle> eventPauseMusic;
  engine::Ref<ScriptableEventAudioHandle> eventResumeMusic;
  engine::Ref<Scriptable::ScriptableEventNoParam> eventStopAllMusic;
  engine::Ref<Scriptable::FloatVariable> musicVolume;
  engine::Ref<Scriptable::FloatVariable> sfxVolume;

 protected:
  void Created() override;
  void Enabled() override { Listen(true); }
  void Disabled() override { Listen(false); }

 private:
  friend struct AudioManagerProbe;
  void Listen(bool listen);
  void OnSfxVolumeChanged(float volume) { SetVolume(_sfx, volume); }
  void OnMusicVolumeChanged(float volume) { SetVolume(_music, volume); }
  static void SetVolume(const SoundEmitterVault& vault, float volume);
  void OnSoundEmitterFinishedPlaying(SoundEmitter& emitter);
  void StopAndCleanEmitter(SoundEmitter& emitter);
  void StopMusicEmitter(SoundEmitter& emitter);
  // Each clip of one selection on an emitter of its own.
  template <class Start>
  Emitters Play(Audio& audio, Start&& start);
  void FadeOutMusic();

  SoundEmitterVault _sfx;
  SoundEmitterVault _music;

  ENGINE_CLASS(AudioManager, GameComponent,
               (emitterTemplate, prewarmSize, eventPlaySfx, eventStopSfx, eventPauseSfx, eventResumeSfx, eventFinishSfx,
                eventStopAllSfx, eventPlayMusic, eventStopMusic, eventPauseMusic, eventResumeMusic, eventStopAllMusic,
                musicVolume, sfxVolume),
               (), ())
};

}  // namespace Orvane::Sound
