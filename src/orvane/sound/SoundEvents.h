#pragma once
// The sound module's channels and listeners: a play request carries an asset
// and is answered with a handle; stop, pause, resume and finish carry a handle.

#include "orvane/scriptable/Listeners.h"
#include "orvane/sound/AudioHandle.h"

namespace Orvane::Sound {

using PlayChannel = Scriptable::ScriptableEventFuncT_TResult<engine::Ref<Audio>, AudioHandle>;

class ScriptableEventAudio final : public PlayChannel {
  ENGINE_CLASS_NOFIELDS(ScriptableEventAudio, PlayChannel)
};

class ScriptableEventAudioHandle final : public Scriptable::ScriptableEvent<AudioHandle> {
  ENGINE_CLASS_NOFIELDS(ScriptableEventAudioHandle, Scriptable::ScriptableEvent<AudioHandle>)
};

// An entry of the play listener: the play channel it answers, and calls taking the asset.
struct AudioEventResponse {
  float delay = 0;
  engine::Ref<ScriptableEventAudio> audioEvent;
  engine::AuthoredEvent<Audio*> response;

  PlayChannel* GetChannel() const { return audioEvent.TryGet(); }
  BOOST_DESCRIBE_CLASS(AudioEventResponse, (), (delay, audioEvent, response), (), ())
};

using PlayListener = Scriptable::EventListenerFuncT_TResult<engine::Ref<Audio>, AudioHandle, AudioEventResponse>;

class EventListenerAudio final : public PlayListener {
 public:
  using EventResponse = AudioEventResponse;
  using AudioFinishZephalEvent = engine::AuthoredEvent<Audio*>;
  ENGINE_CLASS_NOFIELDS(EventListenerAudio, PlayListener)
};

class EventListenerAudioHandle final : public Scriptable::EventListenerGeneric<AudioHandle> {
 public:
  using AudioHandleEvent = engine::AuthoredEvent<AudioHandle>;
  ENGINE_CLASS_NOFIELDS(EventListenerAudioHandle, Scriptable::EventListenerGeneric<AudioHandle>)
};

}  // namespace Orvane::Sound
