#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// One-shots that can sound at once.
constexpr int kOneShotVoices = 16;
// Attenuation of positioned voices, in metres: full volume within the reference
// distance, falling off as 1/d beyond it, and no quieter past the maximum.
constexpr float kReferenceDistance = 2;
constexpr float kMaxDistance = 40;
constexpr float kRolloff = 1;
// The silent mix follows the frames, but a stalled frame never mixes more than this.
constexpr float kMaxSilentStepSeconds = 0.5f;
// The sound device keeps its own copy of every clip it plays. A clip this large (music, some
// six seconds of stereo and more) gives its copy back once no voice is playing it, so that
// tracks that were played once do not stay in memory twice.
constexpr size_t kKeptUploadBytes = size_t{1} << 20;

// OpenAL is right-handed with -z ahead; the engine is left-handed with +z ahead.
void ToAl(Vec3 v, ALfloat out[3]) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = -v.z;
}

ALint State(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

ALenum FormatOf(const AudioClip& clip) {
  if (clip.Channels() == 1) return clip.IsFloat() ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_MONO16;
  return clip.IsFloat() ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_STEREO16;
}

}  // namespace

struct AudioDevice::Impl {
  struct Upload {
    ALuint buffer = 0;
    uint32_t version = 0;
    size_t bytes = 0;
  };

  // A voice asked to play a clip whose sound is still being made.
  struct Waiting {
    ALuint source = 0;
    ObjectId clip;
    VoiceSettings settings;
  };

  Impl(World& w, const Options& options)
      : world(w), output(options.output), sampleRate(options.sampleRate), live(options.output == AudioOutput::System) {}

  World& world;
  AudioOutput output;
  int sampleRate;
  // Played in real time rather than in step with the frames, a voice may start a little after it
  // is asked to, once its clip's sound is made; a stepped one waits for the sound, so that its
  // timing stays the frames'.
  bool live;
  std::vector<Waiting> waiting;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
  std::unordered_map<ObjectId, Upload> uploads;  // by clip
  std::vector<ALuint> oneShots;
  std::vector<uint64_t> oneShotStarts;  // the play count at which each one-shot voice started
  uint64_t plays = 0;
  std::vector<AudioSource*> sources;  // those with a voice
  std::vector<Ref<AudioListener>> listeners;
  Vec3 listenerPosition{0};
  float volume = 1;
  double silentCarry = 0;
  std::vector<float> scratch;

  void Open();
  bool OpenLoopback();
  ALuint NewSource();
  ALuint BufferOf(const AudioClip& clip);
  void Retire(ALuint buffer);
  void RetireUnneeded();
  bool IsSounding(ALuint buffer) const;
  void UpdateListener();
  void Place(ALuint source, const AudioClip* clip, const VoiceSettings& settings) const;
  void Start(ALuint source, const AudioClip& clip, const VoiceSettings& settings);
  void StartNow(ALuint source, const AudioClip& clip, const VoiceSettings& settings);
  void StartWaiting();
  bool IsWaiting(ALuint source) const;
  void StopWaiting(ALuint source);
  size_t PickOneShot() const;
};

void AudioDevice::Impl::Open() {
  if (output == AudioOutput::System) {
    device = alcOpenDevice(nullptr);
    if (device) context = alcCreateContext(device, nullptr);
    if (!context) {
      if (device) alcCloseDevice(device);
      device = nullptr;
      log::Warning("There is no sound device: the game plays silently");
      output = AudioOutput::Silent;
    }
  }
  if (output == AudioOutput::Silent || output == AudioOutput::Loopback) {
    if (!OpenLoopback()) {
      log::Warning("OpenAL cannot mix here: the game has no sound");
      output = AudioOutput::None;
    }
  }
  if (!context) return;
  alcMakeContextCurrent(context);
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  alDopplerFactor(0);
  for (int i = 0; i < kOneShotVoices; ++i)
    if (ALuint source = NewSource()) oneShots.push_back(source);
  oneShotStarts.assign(oneShots.size(), 0);
}

bool AudioDevice::Impl::OpenLoopback() {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto supported =
      reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
  renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!open || !supported || !renderSamples) return false;
  device = open(nullptr);
  if (!device) return false;
  const ALCint attributes[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
  if (supported(device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) context = alcCreateContext(device, attributes);
  if (context) return true;
  alcCloseDevice(device);
  device = nullptr;
  return false;
}

ALuint AudioDevice::Impl::NewSource() {
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  if (alGetError() != AL_NO_ERROR) return 0;
  alSourcef(source, AL_REFERENCE_DISTANCE, kReferenceDistance);
  alSourcef(source, AL_MAX_DISTANCE, kMaxDistance);
  alSourcef(source, AL_ROLLOFF_FACTOR, kRolloff);
  return source;
}

ALuint AudioDevice::Impl::BufferOf(const AudioClip& clip) {
  if (clip.Frames() == 0) return 0;
  auto found = uploads.find(clip.Id());
  if (found != uploads.end()) {
    if (found->second.version == clip.Version()) return found->second.buffer;
    Retire(found->second.buffer);
    uploads.erase(found);
  }
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, FormatOf(clip), clip.Data().data(), static_cast<ALsizei>(clip.Data().size()), clip.Frequency());
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    log::Warningf("The clip \"{}\" cannot be played by this sound device", clip.Name());
    return 0;
  }
  uploads[clip.Id()] = {buffer, clip.Version(), clip.Data().size()};
  // The device holds its own copy: a clip that can make its sound again need not keep one too.
  clip.LetGo();
  return buffer;
}

// A buffer can only go once no source holds it.
void AudioDevice::Impl::Retire(ALuint buffer) {
  auto release = [buffer](ALuint source) {
    ALint held = 0;
    alGetSourcei(source, AL_BUFFER, &held);
    if (static_cast<ALuint>(held) != buffer) return;
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
  };
  for (ALuint source : oneShots) release(source);
  for (AudioSource* source : sources) release(source->voice_);
  alDeleteBuffers(1, &buffer);
}

// The copies of clips that are gone, and of large clips that no voice is sounding.
void AudioDevice::Impl::RetireUnneeded() {
  for (auto it = uploads.begin(); it != uploads.end();) {
    if (objects::Find(it->first) && (it->second.bytes < kKeptUploadBytes || IsSounding(it->second.buffer))) {
      ++it;
      continue;
    }
    Retire(it->second.buffer);
    it = uploads.erase(it);
  }
}

// Whether a voice holds the buffer playing or paused, so that it must stay.
bool AudioDevice::Impl::IsSounding(ALuint buffer) const {
  auto holds = [buffer](ALuint source) {
    ALint held = 0;
    alGetSourcei(source, AL_BUFFER, &held);
    if (static_cast<ALuint>(held) != buffer) return false;
    ALint state = State(source);
    return state == AL_PLAYING || state == AL_PAUSED;
  };
  return std::ranges::any_of(oneShots, holds) ||
         std::ranges::any_of(sources, [&](const AudioSource* source) { return holds(source->voice_); });
}

void AudioDevice::Impl::UpdateListener() {
  while (!listeners.empty() && !listeners.back()) listeners.pop_back();
  Vec3 forward = axis::forward;
  Vec3 up = axis::up;
  listenerPosition = Vec3(0);
  if (!listeners.empty()) {
    const Transform& t = listeners.back()->GetTransform();
    listenerPosition = t.Position();
    forward = t.Forward();
    up = t.Up();
  }
  ALfloat position[3];
  ALfloat orientation[6];
  ToAl(listenerPosition, position);
  ToAl(forward, orientation);
  ToAl(up, orientation + 3);
  alListenerfv(AL_POSITION, position);
  alListenerfv(AL_ORIENTATION, orientation);
  alListenerf(AL_GAIN, volume);
}

// A flat voice sits on the listener; a positioned one is moved from there towards
// its node by its blend, so that a half blend is nearer and more central.
void AudioDevice::Impl::Place(ALuint source, const AudioClip* clip, const VoiceSettings& settings) const {
  alSourcef(source, AL_GAIN, std::max(settings.gain, 0.0f));
  alSourcef(source, AL_PITCH, settings.pitch);
  alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
  bool positioned = clip && clip->Channels() == 1 && settings.spatialBlend > 0;
  ALfloat position[3] = {0, 0, 0};
  if (positioned) ToAl(listenerPosition + (settings.position - listenerPosition) * settings.spatialBlend, position);
  alSourcei(source, AL_SOURCE_RELATIVE, positioned ? AL_FALSE : AL_TRUE);
  alSourcefv(source, AL_POSITION, position);
}

void AudioDevice::Impl::Start(ALuint source, const AudioClip& clip, const VoiceSettings& settings) {
  StopWaiting(source);
  if (live && clip.IsPending()) {
    alSourceStop(source);
    waiting.push_back({source, clip.Id(), settings});
    return;
  }
  StartNow(source, clip, settings);
}

void AudioDevice::Impl::StartNow(ALuint source, const AudioClip& clip, const VoiceSettings& settings) {
  ALuint buffer = BufferOf(clip);
  alSourceStop(source);
  if (!buffer) return;
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  Place(source, &clip, settings);
  alSourcePlay(source);
}

void AudioDevice::Impl::StartWaiting() {
  std::vector<Waiting> ready;
  std::erase_if(waiting, [&](const Waiting& w) {
    auto* clip = dynamic_cast<const AudioClip*>(objects::Find(w.clip));
    if (clip && clip->IsPending()) return false;
    if (clip) ready.push_back(w);
    return true;
  });
  for (const Waiting& w : ready)
    if (auto* clip = dynamic_cast<const AudioClip*>(objects::Find(w.clip))) StartNow(w.source, *clip, w.settings);
}

bool AudioDevice::Impl::IsWaiting(ALuint source) const {
  return std::ranges::any_of(waiting, [source](const Waiting& w) { return w.source == source; });
}

void AudioDevice::Impl::StopWaiting(ALuint source) {
  std::erase_if(waiting, [source](const Waiting& w) { return w.source == source; });
}

size_t AudioDevice::Impl::PickOneShot() const {
  size_t oldest = 0;
  for (size_t i = 0; i < oneShots.size(); ++i) {
    if (State(oneShots[i]) != AL_PLAYING) return i;
    if (oneShotStarts[i] < oneShotStarts[oldest]) oldest = i;
  }
  return oldest;
}

AudioDevice::AudioDevice(World& world, Options options) : impl_(std::make_unique<Impl>(world, options)) {
  impl_->Open();
}

AudioDevice::~AudioDevice() {
  Impl& m = *impl_;
  for (AudioSource* source : m.sources) {
    alDeleteSources(1, &source->voice_);
    source->voice_ = 0;
    source->device_ = nullptr;
  }
  if (!m.context) return;
  alDeleteSources(static_cast<ALsizei>(m.oneShots.size()), m.oneShots.data());
  for (auto& [clip, upload] : m.uploads) alDeleteBuffers(1, &upload.buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(m.context);
  alcCloseDevice(m.device);
}

AudioOutput AudioDevice::Output() const { return impl_->output; }
int AudioDevice::SampleRate() const { return impl_->sampleRate; }

void AudioDevice::PlayOneShot(const Ref<AudioClip>& clip, Vec3 position, float volume) {
  Impl& m = *impl_;
  AudioClip* playing = clip.TryGet();
  if (!playing || m.oneShots.empty()) return;
  size_t voice = m.PickOneShot();
  m.oneShotStarts[voice] = ++m.plays;
  VoiceSettings settings;
  settings.gain = volume;
  settings.spatialBlend = 1;
  settings.position = position;
  m.Start(m.oneShots[voice], *playing, settings);
}

std::vector<float> AudioDevice::Render(int frames) {
  if (impl_->output != AudioOutput::Loopback)
    throw InvalidOperationError("only the loopback output renders on request");
  if (frames < 0) throw ArgumentOutOfRangeError("frames");
  std::vector<float> samples(static_cast<size_t>(frames) * 2);
  impl_->renderSamples(impl_->device, samples.data(), frames);
  return samples;
}

size_t AudioDevice::HeldBytes() const {
  size_t bytes = 0;
  for (const auto& [clip, upload] : impl_->uploads) bytes += upload.bytes;
  return bytes;
}

void AudioDevice::Update() {
  Impl& m = *impl_;
  if (!m.context) return;
  m.RetireUnneeded();
  m.StartWaiting();
  m.UpdateListener();
  for (AudioSource* source : m.sources)
    if (source->spatialBlend_ > 0) m.Place(source->voice_, source->clip_.TryGet(), source->Settings());
  if (m.output != AudioOutput::Silent) return;
  float step = std::min(m.world.GetTime().unscaledDeltaTime, kMaxSilentStepSeconds);
  double wanted = step * static_cast<float>(m.sampleRate) + m.silentCarry;
  int frames = static_cast<int>(std::floor(wanted));
  m.silentCarry = wanted - frames;
  m.scratch.resize(static_cast<size_t>(frames) * 2);
  if (frames > 0) m.renderSamples(m.device, m.scratch.data(), frames);
}

Voice AudioDevice::NewVoice(AudioSource& owner) {
  if (!impl_->context) return 0;
  ALuint source = impl_->NewSource();
  if (source) impl_->sources.push_back(&owner);
  return source;
}

void AudioDevice::FreeVoice(AudioSource& owner, Voice voice) {
  impl_->StopWaiting(voice);
  alSourceStop(voice);
  alSourcei(voice, AL_BUFFER, 0);
  alDeleteSources(1, &voice);
  std::erase(impl_->sources, &owner);
}

void AudioDevice::Play(Voice voice, const AudioClip& clip, const VoiceSettings& settings) {
  impl_->Start(voice, clip, settings);
}
void AudioDevice::Configure(Voice voice, const AudioClip* clip, const VoiceSettings& settings) {
  for (Impl::Waiting& w : impl_->waiting)
    if (w.source == voice) w.settings = settings;
  impl_->Place(voice, clip, settings);
}
void AudioDevice::Pause(Voice voice) {
  if (State(voice) == AL_PLAYING) alSourcePause(voice);
}
void AudioDevice::Resume(Voice voice) {
  if (State(voice) == AL_PAUSED) alSourcePlay(voice);
}
void AudioDevice::Stop(Voice voice) {
  impl_->StopWaiting(voice);
  alSourceStop(voice);
}
// A voice waiting for its sound counts as playing, so that no one starts it again meanwhile.
bool AudioDevice::IsPlaying(Voice voice) const { return State(voice) == AL_PLAYING || impl_->IsWaiting(voice); }
bool AudioDevice::IsPaused(Voice voice) const { return State(voice) == AL_PAUSED; }

float AudioDevice::Time(Voice voice) const {
  ALfloat seconds = 0;
  alGetSourcef(voice, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void AudioDevice::SetTime(Voice voice, float seconds) {
  alSourcef(voice, AL_SEC_OFFSET, std::max(seconds, 0.0f));
  alGetError();  // past the end: OpenAL refuses and the position stays
}

void AudioDevice::AddListener(AudioListener& listener) {
  RemoveListener(listener);
  impl_->listeners.emplace_back(&listener);
  if (impl_->context) impl_->UpdateListener();
}

void AudioDevice::RemoveListener(AudioListener& listener) {
  std::erase(impl_->listeners, Ref<AudioListener>(&listener));
}

void AudioDevice::SetVolume(float volume) { impl_->volume = std::clamp(volume, 0.0f, 1.0f); }
float AudioDevice::Volume() const { return impl_->volume; }

namespace audio {
AudioDevice& Install(World& world, AudioDevice::Options options) {
  types::Register<AudioClip>();
  types::Register<AudioSource>();
  types::Register<AudioListener>();
  if (auto* device = world.FindModule<AudioDevice>()) return *device;
  AudioDevice& device = world.AddModule(std::make_unique<AudioDevice>(world, options));
  world.SetSystem<loop::UpdateAudio>([&device] { device.Update(); });
  return device;
}
}  // namespace audio

}  // namespace engine
