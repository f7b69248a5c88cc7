/*
 * Initialises a view once and sends its sounds to the play channel.
 */
#include "orvane/screens/View.h"

#include "engine/core/Log.h"

namespace Orvane::UI {

engine::Task<void> View::InitializeAsync() {
  if (_isInitialized) return engine::CompletedTask();
  // Set before the sound and Initialize, so a nested call returns at once and a failed Initialize
  // is not run again.
  _isInitialized = true;
  PlaySoundOpen();
  return Initialize();
}

void View::Play(Sound::Audio* audio) {
  if (!enabledSound || !audio) return;
  Sound::ScriptableEventAudio* channel = playAudioEvent.TryGet();
  if (!channel) return engine::log::Errorf("The view of \"{}\" has a sound but no play channel.", GetNode().Name());
  channel->Raise(audio);
}

}  // namespace Orvane::UI
