/*
 * Serves sound requests from the channels by taking emitters from a pool, starting a clip on each
 * and filing them in a vault under the handle it answers with. Later requests look the emitters up
 * by that handle. Effects and music have separate vaults and volumes, and new music first fades
 * out the old. An emitter goes back to the pool when its sound completes, is stopped or has faded
 * out, so completion callbacks must come off before it is reused.
 */
#include "orvane/sound/AudioManager.h"

#include "engine/core/Log.h"
#include "orvane/core/App.h"
#include "orvane/core/PoolHelper.h"

namespace Orvane::Sound {
namespace {

constexpr float kMusicFadeIn = 0.2f;
constexpr float kMusicFadeOut = 1.0f;

using PlayAnswer = Scriptable::QueryCallback<AudioHandle(engine::Ref<Audio>)>;

// Adding uses the channel untested, so it must be set when listening starts; removing passes over
// one that is gone.
template <class Channel, class Callback>
void Follow(const engine::Ref<Channel>& channel, const Callback& callback, bool listen) {
  if (listen)
    channel->AddOnRaised(callback);
  else if (channel)
    channel->RemoveOnRaised(callback);
}

// Calls `f` with each live emitter of the entries, over a copy, so `f` may change the registry.
template <class F>
void ForEachEmitter(std::vector<Emitters> entries, F&& f) {  // NOLINT(performance-unnecessary-value-param)
  for (const Emitters& entry : entries)
    for (const engine::Ref<SoundEmitter>& emitter : entry)
      if (SoundEmitter* e = emitter.TryGet()) f(*e);
}

}  // namespace

void AudioManager::Created() {
  PoolHelper::Populate(*emitterTemplate, prewarmSize, true);
  // Volumes are followed from creation rather than through `Listen`, so disabling the component
  // does not disconnect them.
  sfxVolume->AddOnValueChanged(engine::Bind<&AudioManager::OnSfxVolumeChanged>(this));
  musicVolume->AddOnValueChanged(engine::Bind<&AudioManager::OnMusicVolumeChanged>(this));
}

// One list serves both directions, which keeps subscribing and unsubscribing matched. The two play
// channels need `PlayAnswer` because their callbacks return a handle.
void AudioManager::Listen(bool listen) {
  Follow(eventPlaySfx, PlayAnswer::Bind<&AudioManager::PlaySfx>(this), listen);
  Follow(eventStopSfx, engine::Bind<&AudioManager::StopSfx>(this), listen);
  Follow(eventPauseSfx, engine::Bind<&AudioManager::PauseSfx>(this), listen);
  Follow(eventResumeSfx, engine::Bind<&AudioManager::ResumeSfx>(this), listen);
  Follow(eventFinishSfx, engine::Bind<&AudioManager::FinishSfx>(this), listen);
  Follow(eventStopAllSfx, engine::Bind<&AudioManager::StopAllSfx>(this), listen);
  Follow(eventPlayMusic, PlayAnswer::Bind<&AudioManager::PlayMusic>(this), listen);
  Follow(eventStopMusic, engine::Bind<&AudioManager::StopMusic>(this), listen);
  Follow(eventPauseMusic, engine::Bind<&AudioManager::PauseMusic>(this), listen);
  Follow(eventResumeMusic, engine::Bind<&AudioManager::ResumeMusic>(this), listen);
  Follow(eventStopAllMusic, engine::Bind<&AudioManager::StopAllMusic>(this), listen);
}

// Skips groups that give no clip and requests the pool cannot fill, so the result may be shorter
// than the group list or empty. Three groups with one on cooldown give at most two emitters.
template <class Start>
Emitters AudioManager::Play(Audio& audio, Start&& start) {
  Emitters emitters;
  for (engine::AudioClip* clip : audio.GetClips()) {
    if (!clip) continue;
    auto* emitter = PoolHelper::Request<SoundEmitter>(*emitterTemplate);
    if (!emitter) continue;
    start(*emitter, *clip);
    emitters.emplace_back(emitter);
  }
  return emitters;
}

AudioHandle AudioManager::PlaySfx(engine::Ref<Audio> audio) {
  Audio* asset = audio.TryGet();
  if (!asset) return AudioHandle::invalid;
  // An asset at 0.5 with the effects volume at 0.8 starts at 0.4.
  float volume = asset->volume * sfxVolume->Value();
  bool loop = asset->loop;
  Emitters emitters = Play(*asset, [&](SoundEmitter& emitter, engine::AudioClip& clip) {
    emitter.PlayAudioClip(clip, loop, volume);
    // A looping effect gets no completion callback here; `FinishSfx` adds one when it is asked to
    // end.
    if (!loop) emitter.OnCompleted.Add(engine::Bind<&AudioManager::OnSoundEmitterFinishedPlaying>(this));
  });
  // A play without clips gets its handle and leaves nothing to remember.
  return emitters.empty() ? _sfx.Get(audio) : _sfx.Add(audio, std::move(emitters));
}

void AudioManager::OnSoundEmitterFinishedPlaying(SoundEmitter& emitter) {
  StopAndCleanEmitter(emitter);
  _sfx.Forget(emitter);
}

void AudioManager::StopAndCleanEmitter(SoundEmitter& emitter) {
  // The callback comes off before the emitter returns to the pool, or it would also answer for the
  // emitter's next sound.
  if (!emitter.IsLooping())
    emitter.OnCompleted.Remove(engine::Bind<&AudioManager::OnSoundEmitterFinishedPlaying>(this));
  emitter.Stop();
  PoolHelper::Return(emitter.GetNode());
}

void AudioManager::StopSfx(AudioHandle handle) {
  const Emitters* found = _sfx.Get(handle);
  if (!found) return;
  // The braces copy the entry, so the walk does not depend on the vault's own list. Removing the
  // handle afterwards makes a second stop find nothing.
  ForEachEmitter({*found}, [this](SoundEmitter& e) { StopAndCleanEmitter(e); });
  _sfx.Remove(handle);
}

void AudioManager::PauseSfx(AudioHandle handle) {
  // The entry stays in the vault, so the same handle can resume the sound.
  if (const Emitters* found = _sfx.Get(handle)) ForEachEmitter({*found}, [](SoundEmitter& e) { e.Pause(); });
}

void AudioManager::ResumeSfx(AudioHandle handle) {
  if (const Emitters* found = _sfx.Get(handle)) ForEachEmitter({*found}, [](SoundEmitter& e) { e.Resume(); });
}

void AudioManager::FinishSfx(AudioHandle handle) {
  const Emitters* found = _sfx.Get(handle);
  // An unknown handle is logged here, while the other requests by handle simply return.
  if (!found) return engine::log::Warning("Finishing an Audio was requested, but the Audio was not found.");
  ForEachEmitter({*found}, [this](SoundEmitter& e) {
    // Only an emitter that accepts the request is subscribed, and its completion then takes the
    // same cleanup path as a one-shot effect.
    if (e.Finish()) e.OnCompleted.Add(engine::Bind<&AudioManager::OnSoundEmitterFinishedPlaying>(this));
  });
}

void AudioManager::StopAllSfx() {
  ForEachEmitter(_sfx.GetAll(), [this](SoundEmitter& e) { StopAndCleanEmitter(e); });
  _sfx.ClearAll();
}

AudioHandle AudioManager::PlayMusic(engine::Ref<Audio> audio) {
  Audio* asset = audio.TryGet();
  if (!asset) return AudioHandle::invalid;
  // Must come before the new emitters are filed, or they would be faded out too. A missing asset
  // has already returned and leaves the current music alone, but an asset that gives no clips
  // still ends it.
  FadeOutMusic();
  float volume = asset->volume * musicVolume->Value();
  Emitters emitters = Play(*asset, [&](SoundEmitter& emitter, engine::AudioClip& clip) {
    emitter.FadeMusicIn(clip, kMusicFadeIn, volume, 0);
    emitter.OnCompleted.Add(engine::Bind<&AudioManager::StopMusicEmitter>(this));
  });
  return emitters.empty() ? _music.Get(audio) : _music.Add(audio, std::move(emitters));
}

// The music playing now fades out and goes back to the pool a fade later.
void AudioManager::FadeOutMusic() {
  ForEachEmitter(_music.GetAll(), [this](SoundEmitter& e) {
    e.FadeMusicOut(kMusicFadeOut);
    // The delayed call below returns the emitter, so its completion must not return it as well.
    e.OnCompleted.Remove(engine::Bind<&AudioManager::StopMusicEmitter>(this));
    // Held as a reference and tested later, because the node may be destroyed during the fade.
    engine::Ref<engine::Node> node(&e.GetNode());
    App::Delay(&e, kMusicFadeOut, [node] {
      if (node) PoolHelper::Return(*node);
    });
  });
  // Emptied at once, not after the fade, so old handles no longer reach the music while it dies
  // away.
  _music.ClearAll();
}

void AudioManager::StopMusicEmitter(SoundEmitter& emitter) {
  emitter.OnCompleted.Remove(engine::Bind<&AudioManager::StopMusicEmitter>(this));
  PoolHelper::Return(emitter.GetNode());
}

void AudioManager::StopMusic(AudioHandle handle) {
  const Emitters* found = _music.Get(handle);
  if (!found) return;
  ForEachEmitter({*found}, [this](SoundEmitter& e) {
    if (e.IsPlaying()) e.Stop();
    // Called directly, since unsubscribing and returning to the pool are the same for a stop as
    // for a completion.
    StopMusicEmitter(e);
  });
  _music.Remove(handle);
}

void AudioManager::PauseMusic(AudioHandle handle) {
  if (const Emitters* found = _music.Get(handle))
    ForEachEmitter({*found}, [](SoundEmitter& e) {
      // Music is asked for its state first, so a repeated pause does nothing; effects get the
      // request unconditionally.
      if (e.IsPlaying()) e.Pause();
    });
}

void AudioManager::ResumeMusic(AudioHandle handle) {
  if (const Emitters* found = _music.Get(handle))
    ForEachEmitter({*found}, [](SoundEmitter& e) {
      if (!e.IsPlaying()) e.Resume();
    });
}

void AudioManager::StopAllMusic() {
  ForEachEmitter(_music.GetAll(), [this](SoundEmitter& e) {
    if (e.IsPlaying()) e.Stop();
    StopMusicEmitter(e);
  });
  _music.ClearAll();
}

// Reaches only emitters still filed in the vault, so music already fading out is not raised again
// by a volume change.
void AudioManager::SetVolume(const SoundEmitterVault& vault, float volume) {
  ForEachEmitter(vault.GetAll(), [volume](SoundEmitter& e) { e.SetVolume(volume); });
}

}  // namespace Orvane::Sound
