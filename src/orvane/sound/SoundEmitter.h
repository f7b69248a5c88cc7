#pragma once
// A pooled emitter: one audio source that plays one clip of one sound, tells
// its owner when the play completes, and fades music in and out. Taking it from
// the pool or giving it back forgets its listeners, timer and fades.

#include "engine/audio/AudioSource.h"
#include "orvane/core/DelayHandle.h"
#include "orvane/core/GameComponent.h"
#include "orvane/core/Poolable.h"

namespace Orvane::Sound {

class SoundEmitter final : public CacheGameComponent<engine::AudioSource>, public IPoolable {
 public:
  engine::Event<SoundEmitter&> OnCompleted;
  engine::Event<SoundEmitter&> OnPaused;
  engine::Event<SoundEmitter&> OnResumed;
  engine::Event<SoundEmitter&> OnStopped;

  // From the start; a clip that does not loop completes after its length of game time.
  void PlayAudioClip(engine::AudioClip& clip, bool loop, float volume);
  // Loops the clip from `startTime` (when within it), from silence to `volume`.
  void FadeMusicIn(engine::AudioClip& clip, float duration, float volume, float startTime);
  // Fades to silence; returns the playback time now.
  float FadeMusicOut(float duration);
  void Stop();
  void Pause();
  void Resume();
  // Lets a looping play end after its current pass; returns whether it was looping.
  bool Finish();

  void SetVolume(float volume) { component->SetVolume(volume); }
  bool IsPlaying() const { return component->IsPlaying(); }
  bool IsLooping() const { return component->Loop(); }
  engine::AudioClip* GetClip() const { return component->Clip().TryGet(); }

  void OnRequest() override { Forget(); }
  void OnReturn() override { Forget(); }

 private:
  void OnCompletedInvoke() { OnCompleted.Invoke(*this); }
  void OnFadeOutCompleted() { OnCompleted.Invoke(*this); }
  // Calls `then` after `seconds` of game time, unless a new play, a stop or the pool comes first.
  void StartTimer(float seconds, void (SoundEmitter::*then)());
  void FadeTo(float volume, float duration);
  void Forget();

  DelayHandlePtr timer_;

  ENGINE_CLASS_NOFIELDS(SoundEmitter, CacheGameComponent<engine::AudioSource>)
};

}  // namespace Orvane::Sound
