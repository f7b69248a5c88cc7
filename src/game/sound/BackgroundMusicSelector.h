#pragma once
// The background music: a day or a night track by the clock's hour, and a new
// random track of the same kind whenever one ends, changed with a fade.

#include <vector>

#include "engine/async/Routine.h"
#include "engine/audio/AudioSource.h"

namespace game {

class BackgroundMusicSelector : public engine::Component {
 public:
  // Volume steps of the change: down by kFadeOutStep and up by kFadeInStep every kFadeStepSeconds.
  static constexpr float kFadeStepSeconds = 0.1f, kFadeOutStep = 0.005f, kFadeInStep = 0.1f;

  float volume = 1;
  std::vector<engine::Ref<engine::AudioClip>> dayTracks, nightTracks;
  engine::Ref<engine::AudioSource> audioSource;
  bool isPlayingNightTrack = false;

  // Fades the playing track out (unless it has ended), plays the new one and fades it in.
  engine::Routine IE_ChangeTrack(engine::Ref<engine::AudioClip> newTrack);

 protected:
  void FirstFrame() override;
  void Frame() override;

 private:
  // Starts a change, stopping one that is under way, so that one change runs at a time.
  void ChangeTo(const std::vector<engine::Ref<engine::AudioClip>>& tracks);
  bool Muted() const;
  engine::RoutineHandle change_;

  ENGINE_CLASS(BackgroundMusicSelector, engine::Component,
               (volume, dayTracks, nightTracks, audioSource, isPlayingNightTrack), (), ())
};

}  // namespace game
