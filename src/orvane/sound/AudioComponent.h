#pragma once
// A component that plays one sound asset through the sound channels, keeping
// the handle it is answered with so that later requests reach the same sound,
// and one that plays it when a tagged object enters its trigger.

#include <span>
#include <string>

#include "engine/async/Routine.h"
#include "orvane/core/GameComponent.h"
#include "orvane/sound/SoundEvents.h"

namespace Orvane::Sound {

class AudioComponent final : public GameComponent {
 public:
  // A second play replaces the handle without stopping the earlier sound.
  void Play() { _audioHandle = playAudioEvent->Raise(au); }
  // Stops the sound and forgets its handle.
  void Stop();
  void Pause() { pauseAudioEvent->Raise(_audioHandle); }
  void Resume() { resumeAudioEvent->Raise(_audioHandle); }
  const AudioHandle& Handle() const { return _audioHandle; }

  engine::Ref<Audio> au;
  // Plays half a second after the first frame.
  bool playOnStart = false;
  engine::Ref<ScriptableEventAudio> playAudioEvent;
  engine::Ref<ScriptableEventAudioHandle> stopAudioEvent;
  engine::Ref<ScriptableEventAudioHandle> pauseAudioEvent;
  engine::Ref<ScriptableEventAudioHandle> resumeAudioEvent;

  friend std::span<const engine::FormerName> EngineFormerNames(std::type_identity<AudioComponent>) {
    static constexpr engine::FormerName names[] = {{"playAudioEvent", "audioPlayChannel"}};
    return names;
  }

 protected:
  void FirstFrame() override;
  void Disabled() override;

 private:
  engine::Routine IePlayDelayed();

  AudioHandle _audioHandle = AudioHandle::invalid;

  ENGINE_CLASS(AudioComponent, GameComponent,
               (au, playOnStart, playAudioEvent, stopAudioEvent, pauseAudioEvent, resumeAudioEvent, Play, Stop, Pause,
                Resume),
               (), ())
};

// Stored scenes may describe the component in JSON, under its older field names too.
constexpr bool EngineTypeJson(const AudioComponent*) { return true; }

class AudioOnTriggerEnter final : public CacheGameComponent<AudioComponent> {
 public:
  // The tag of the objects that set the sound off.
  std::string tagDetect;

 protected:
  void TriggerEntered(engine::Collider& other) override;

  ENGINE_CLASS(AudioOnTriggerEnter, CacheGameComponent<AudioComponent>, (tagDetect), (), ())
};

}  // namespace Orvane::Sound
