/*
 * Gives the audio asset and the two event channels, one carrying the asset and the other its
 * handle, their menu paths and file names.
 */
#include "orvane/sound/SoundTypes.h"

#include "orvane/scriptable/AssetMenu.h"
#include "orvane/sound/SoundEvents.h"

namespace Orvane::Sound {

void RegisterTypes() {
  AssetMenu::Add<Audio>("Orvane/Sound/Audio", "Audio");
  AssetMenu::Add<ScriptableEventAudio>("Orvane/Sound/Scriptable Event Audio", "event_audio.asset");
  AssetMenu::Add<ScriptableEventAudioHandle>("Orvane/Sound/Scriptable Event Audio Handle",
                                             "scriptable_audio_handle_event.asset");
}

}  // namespace Orvane::Sound
