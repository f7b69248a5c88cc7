/*
 * Picks a random track for the current time of day and cross-checks the clock each frame. Frame
 * decides when a change is due, ChangeTo replaces the running routine, and IE_ChangeTrack does the
 * fading on the shared audio source. While music is muted, Frame starts nothing, so a change of
 * hour is acted on after unmuting.
 */
#include "game/sound/BackgroundMusicSelector.h"

#include "engine/core/Random.h"
#include "game/day/DaynightManager.h"
#include "game/sound/AudioManager.h"
#include "game/store/SceneReferences.h"

namespace game {
namespace {
engine::Ref<engine::AudioClip> AnyOf(const std::vector<engine::Ref<engine::AudioClip>>& tracks) {
  if (tracks.empty()) return {};
  return tracks[static_cast<size_t>(engine::Random::Shared().Range(0, static_cast<int>(tracks.size())))];
}
}  // namespace

void BackgroundMusicSelector::FirstFrame() {
  audioSource = GetComponent<engine::AudioSource>();
  engine::AudioSource& source = *audioSource;
  source.SetClip(AnyOf(dayTracks));
  isPlayingNightTrack = false;
  source.SetVolume(volume);
  if (!Muted()) source.Play();
}

void BackgroundMusicSelector::Frame() {
  if (Muted()) return;
  DaynightManager* clock = SceneReferences::Get().daynightManager.TryGet();
  bool day = !clock || DaynightManager::IsOpeningHour(clock->hours);
  // Equal flags mean the wrong kind is playing: at nightfall day is false and isPlayingNightTrack
  // is still false, so it flips and a night track is chosen.
  if (day == isPlayingNightTrack) {
    isPlayingNightTrack = !day;
    ChangeTo(day ? dayTracks : nightTracks);
  }
  if (!audioSource->IsPlaying() && !change_) ChangeTo(isPlayingNightTrack ? nightTracks : dayTracks);
}

void BackgroundMusicSelector::ChangeTo(const std::vector<engine::Ref<engine::AudioClip>>& tracks) {
  if (tracks.empty()) return;
  change_.Stop();
  change_ = engine::StartRoutine(*this, IE_ChangeTrack(AnyOf(tracks)));
}

engine::Routine BackgroundMusicSelector::IE_ChangeTrack(engine::Ref<engine::AudioClip> newTrack) {
  // From volume 1, steps of 0.005 every 0.1 s take about 20 s. A track that has ended skips this
  // loop, and the next one starts at the current volume.
  while (audioSource->IsPlaying() && audioSource->Volume() > 0) {
    co_await engine::WaitSeconds{kFadeStepSeconds};
    audioSource->SetVolume(audioSource->Volume() - kFadeOutStep);
  }
  audioSource->SetClip(newTrack);
  audioSource->Play();
  while (audioSource->Volume() < volume) {
    co_await engine::WaitSeconds{kFadeStepSeconds};
    audioSource->SetVolume(audioSource->Volume() + kFadeInStep);
  }
  // Trims the last step's overshoot: a target of 0.25 is passed at 0.3.
  audioSource->SetVolume(volume);
}

// The music switch pauses the source: that is no track ending, and nothing may start it again.
bool BackgroundMusicSelector::Muted() const {
  AudioManager* sound = AudioManager::Find();
  return sound && sound->muteMusic();
}

}  // namespace game
