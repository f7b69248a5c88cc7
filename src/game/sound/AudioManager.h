#pragma once
// The game's sound hub: the background-music source, the sixteen effect clips,
// one-shots at a position, and the music and effects mute switches.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

namespace game {

class AudioManager : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> bgMusicAS;
  engine::Ref<engine::AudioClip> pickUpSound, putDownSound, openBoxSound, closeBoxSound, mouseClickSound, itemScanSound,
      cashierBoxSound, checkoutSound, itemPlaceSound, coinSound, cashSound, dingSound, notiSoundInfo, notiSoundSuccess,
      notiSoundWarning, notiSoundComplete;
  // The volume of a one-shot that asks for the default (-1).
  float volume = 1;

  // The scene's sound hub, or null when the scene has none.
  static AudioManager* Find();

  // Plays the clip once at the position; -1 takes `volume`. Silent while effects are
  // muted or while the loading screen has not finished.
  void PlayOneShot(const engine::Ref<engine::AudioClip>& clip, engine::Vec3 position, float oneShotVolume = -1);
  // The same at the player's position (notices, clicks and switches are heard there).
  void PlayAtPlayer(const engine::Ref<engine::AudioClip>& clip, float oneShotVolume = -1);

  bool muteSfx() const { return muteSfx_; }
  void SetMuteSfx(bool mute) { muteSfx_ = mute; }
  bool muteMusic() const { return muteMusic_; }
  // Pauses and mutes the music, or plays and unmutes it.
  void SetMuteMusic(bool mute);

 protected:
  void FirstFrame() override;

 private:
  bool muteSfx_ = false;
  bool muteMusic_ = false;

  ENGINE_CLASS(AudioManager, engine::Component,
               (bgMusicAS, pickUpSound, putDownSound, openBoxSound, closeBoxSound, mouseClickSound, itemScanSound,
                cashierBoxSound, checkoutSound, itemPlaceSound, coinSound, cashSound, dingSound, notiSoundInfo,
                notiSoundSuccess, notiSoundWarning, notiSoundComplete, volume),
               (), (muteSfx_, muteMusic_))
};

// The player's position for sounds heard "at the player"; the origin without a player.
engine::Vec3 PlayerPosition();

}  // namespace game
