/*
 * Drives one audio source and works out the end of a play by timer. A play that does not loop, or
 * a loop told to finish, raises OnCompleted through StartTimer, which cancels the earlier timer
 * first. Fades are tweens bound to the emitter, so a new fade or Forget can kill the running one.
 */
#include "orvane/sound/SoundEmitter.h"

#include "engine/async/Tween.h"
#include "orvane/core/App.h"

namespace Orvane::Sound {

void SoundEmitter::PlayAudioClip(engine::AudioClip& clip, bool loop, float volume) {
  engine::AudioSource& source = *component;
  source.SetClip(&clip);
  source.SetLoop(loop);
  source.SetVolume(volume);
  source.SetTime(0);
  source.Play();
  if (!loop) StartTimer(clip.Length(), &SoundEmitter::OnCompletedInvoke);
}

void SoundEmitter::FadeMusicIn(engine::AudioClip& clip, float duration, float volume, float startTime) {
  PlayAudioClip(clip, true, 0);
  if (startTime <= clip.Length()) component->SetTime(startTime);
  FadeTo(volume, duration);
}

float SoundEmitter::FadeMusicOut(float duration) {
  FadeTo(0, duration);
  return component->Time();
}

void SoundEmitter::FadeTo(float volume, float duration) {
  engine::tween::Kill(this);
  engine::AudioSource* source = component.Get();
  engine::Ref<engine::AudioSource> ref(source);
  engine::tween::To(
      this, [ref] { return ref ? ref->Volume() : 0.0f; },
      [ref](float v) {
        // The tween may outlive the source, so both callbacks test the reference before touching
        // it.
        if (ref) ref->SetVolume(v);
      },
      volume, duration);
}

void SoundEmitter::Stop() {
  // Listeners run first, while the source has not yet been stopped; cancelling the timer then
  // keeps OnCompleted from following a stop.
  OnStopped.Invoke(*this);
  App::CancelDelay(timer_);
  component->Stop();
}

void SoundEmitter::Pause() {
  OnPaused.Invoke(*this);
  component->Pause();
}

void SoundEmitter::Resume() {
  OnResumed.Invoke(*this);
  component->UnPause();
}

bool SoundEmitter::Finish() {
  engine::AudioSource& source = *component;
  if (!source.Loop()) return false;
  source.SetLoop(false);
  // The pass under way still has to play out: a 30 s clip at 12 s leaves 18 s.
  float left = GetClip() ? GetClip()->Length() - source.Time() : 0;
  StartTimer(left, &SoundEmitter::OnFadeOutCompleted);
  return true;
}

void SoundEmitter::StartTimer(float seconds, void (SoundEmitter::*then)()) {
  App::CancelDelay(timer_);
  timer_ = App::Delay(this, seconds, [this, then] { (this->*then)(); });
}

void SoundEmitter::Forget() {
  OnCompleted.Clear();
  OnPaused.Clear();
  OnResumed.Clear();
  OnStopped.Clear();
  App::CancelDelay(timer_);
  timer_.reset();
  engine::tween::Kill(this);
}

}  // namespace Orvane::Sound
