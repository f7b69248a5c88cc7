#pragma once
// The sound components: a source that plays one clip from its node, and the
// listener that hears the world. Without a sound device every call still works.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  ~AudioSource() override;

  const Ref<AudioClip>& Clip() const { return clip_; }
  // A new clip stops what was playing.
  void SetClip(Ref<AudioClip> clip);
  float Volume() const { return volume_; }
  void SetVolume(float volume);  // 0 to 1
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);  // a speed factor
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  bool Mute() const { return mute_; }
  void SetMute(bool mute);
  // 0 plays flat, 1 at the node's position; only mono clips are positioned.
  float SpatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend);

  // Plays the clip from its start (again); only while the component is active and enabled.
  void Play();
  void Pause();
  void UnPause();
  void Stop();
  // Playing and not paused.
  bool IsPlaying() const;
  // The playback position in seconds.
  float Time() const;
  void SetTime(float seconds);

 protected:
  void Disabled() override { Stop(); }

 private:
  friend class AudioDevice;
  // The device's view of the source, read at each change and each frame.
  VoiceSettings Settings() const;
  void Apply();
  AudioDevice* Device() const;

  Ref<AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  float spatialBlend_ = 0;
  // Made on the first Play and kept until the source is gone.
  AudioDevice* device_ = nullptr;
  Voice voice_ = 0;

  ENGINE_CLASS(AudioSource, Component, (), (), (clip_, volume_, pitch_, loop_, mute_, spatialBlend_))
};

// Where the world is heard from: its node's position and facing.
class AudioListener : public Component {
 protected:
  void Enabled() override;
  void Disabled() override;

  ENGINE_CLASS_NOFIELDS(AudioListener, Component)
};

}  // namespace engine
