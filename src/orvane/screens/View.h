#pragma once
// The content component a screen can be bound to: initialised once, when its
// screen is loaded or first enters, with an open sound and a close sound played
// through the sound service's play channel.

#include "engine/async/Task.h"
#include "orvane/core/GameComponent.h"
#include "orvane/sound/SoundEvents.h"

namespace Orvane::UI {

enum class ViewInitMode : int32_t { Initialize = 0, BeforeFirstEnter = 1 };

class View : public GameComponent {
 public:
  bool enabledSound = false;
  engine::Ref<Sound::Audio> audioOpen;
  engine::Ref<Sound::Audio> audioClose;
  engine::Ref<Sound::ScriptableEventAudio> playAudioEvent;

  // The first call plays the open sound and runs Initialize; later ones are done at once.
  engine::Task<void> InitializeAsync();
  bool IsInitialized() const { return _isInitialized; }
  virtual engine::Task<void> Initialize() = 0;
  virtual void PlaySoundOpen() { Play(audioOpen.TryGet()); }
  // Nothing here plays it: screens and controls may.
  virtual void PlaySoundClose() { Play(audioClose.TryGet()); }

 protected:
  View() = default;

 private:
  // A sound without a play channel is logged and not played.
  void Play(Sound::Audio* audio);

  bool _isInitialized = false;

  ENGINE_CLASS(View, GameComponent, (enabledSound, audioOpen, audioClose, playAudioEvent), (), ())
};

}  // namespace Orvane::UI
