/*
 * Holds a source's settings and passes them to a voice that the device lends it. The first
 * successful Play obtains the voice and stores it with its device; until then setters change only
 * fields, and Pause, Stop and SetTime do nothing. A nonzero voice_ means device_ is set, which is
 * why the other methods test the voice alone.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {
// OpenAL plays no reversed or frozen sound: the pitch stays in this range.
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 3;
}  // namespace

AudioSource::~AudioSource() {
  if (device_ && voice_) device_->FreeVoice(*this, voice_);
}

AudioDevice* AudioSource::Device() const { return device_ ? device_ : GetWorld().FindModule<AudioDevice>(); }

// Mute sends a gain of 0 but leaves volume_ alone, so a source at 0.6 returns to 0.6 when unmuted.
VoiceSettings AudioSource::Settings() const {
  return {mute_ ? 0.0f : volume_, pitch_, loop_, spatialBlend_, GetTransform().Position()};
}

void AudioSource::Apply() {
  if (voice_) device_->Configure(voice_, clip_.TryGet(), Settings());
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
  // Setting the same clip again must not interrupt it.
  if (clip == clip_) return;
  Stop();
  clip_ = clip;
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  Apply();
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = std::clamp(pitch, kMinPitch, kMaxPitch);
  Apply();
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  Apply();
}

void AudioSource::SetMute(bool mute) {
  mute_ = mute;
  Apply();
}

void AudioSource::SetSpatialBlend(float blend) {
  spatialBlend_ = std::clamp(blend, 0.0f, 1.0f);
  Apply();
}

void AudioSource::Play() {
  AudioClip* clip = clip_.TryGet();
  if (!clip || !IsActiveAndEnabled()) return;
  if (!voice_) {
    AudioDevice* device = Device();
    if (!device) return;
    voice_ = device->NewVoice(*this);
    // With no voice granted, both fields stay unset and the next Play tries again.
    if (!voice_) return;
    device_ = device;
  }
  device_->Play(voice_, *clip, Settings());
}

void AudioSource::Pause() {
  if (voice_) device_->Pause(voice_);
}

void AudioSource::UnPause() {
  if (voice_) device_->Resume(voice_);
}

void AudioSource::Stop() {
  if (voice_) device_->Stop(voice_);
}

bool AudioSource::IsPlaying() const { return voice_ && device_->IsPlaying(voice_); }

float AudioSource::Time() const { return voice_ ? device_->Time(voice_) : 0; }

void AudioSource::SetTime(float seconds) {
  if (voice_) device_->SetTime(voice_, seconds);
}

void AudioListener::Enabled() {
  if (auto* device = GetWorld().FindModule<AudioDevice>()) device->AddListener(*this);
}

void AudioListener::Disabled() {
  if (auto* device = GetWorld().FindModule<AudioDevice>()) device->RemoveListener(*this);
}

}  // namespace engine
