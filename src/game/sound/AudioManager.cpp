/*
 * Plays one-shot effects through the world's audio device and switches the background music
 * source. Effect requests all end in PlayOneShot, which drops them while effects are muted or
 * loading is unfinished. The scene's locator supplies the hub, the loading panel and the player,
 * and each may be absent.
 */
#include "game/sound/AudioManager.h"

#include "engine/audio/AudioDevice.h"
#include "game/player/Player.h"
#include "game/session/LoadingPanel.h"
#include "game/store/SceneReferences.h"

namespace game {

AudioManager* AudioManager::Find() {
  SceneReferences* refs = SceneReferences::TryGet();
  return refs ? refs->audioManager.TryGet() : nullptr;
}

void AudioManager::PlayOneShot(const engine::Ref<engine::AudioClip>& clip, engine::Vec3 position, float oneShotVolume) {
  if (muteSfx_ || !clip) return;
  if (SceneReferences* refs = SceneReferences::TryGet())
    if (LoadingPanel* loading = refs->loadingPanel.TryGet(); loading && !loading->loaded) return;
  // A negative volume selects the default; 0 is passed on as 0.
  if (auto* device = GetWorld().FindModule<engine::AudioDevice>())
    device->PlayOneShot(clip, position, oneShotVolume < 0 ? volume : oneShotVolume);
}

void AudioManager::PlayAtPlayer(const engine::Ref<engine::AudioClip>& clip, float oneShotVolume) {
  PlayOneShot(clip, PlayerPosition(), oneShotVolume);
}

void AudioManager::SetMuteMusic(bool mute) {
  muteMusic_ = mute;
  engine::AudioSource* music = bgMusicAS.TryGet();
  if (!music) return;
  music->SetMute(mute);
  // A source past time 0 has already played and resumes where it stopped; one still at 0, such as
  // music muted before the first frame, needs Play.
  if (mute)
    music->Pause();
  else if (music->Time() > 0)
    music->UnPause();
  else
    music->Play();
}

void AudioManager::FirstFrame() {
  if (engine::AudioSource* music = bgMusicAS.TryGet(); music && !muteMusic_) music->Play();
}

engine::Vec3 PlayerPosition() {
  SceneReferences* refs = SceneReferences::TryGet();
  Player* player = refs ? refs->player.TryGet() : nullptr;
  return player ? player->GetTransform().Position() : engine::Vec3(0);
}

}  // namespace game
