#pragma once
// A handle to one playing sound: the key the sound service gave the play, and
// the asset played. Two words, copied by value; it names the sound in later
// stop, pause, resume and finish requests sent to the service.

#include <cstddef>
#include <functional>

#include "orvane/sound/Audio.h"

namespace Orvane::Sound {

struct AudioHandle {
  int value = 0;
  engine::Ref<Audio> audio;

  // Stands for no sound; the all-zero handle is what an unanswered play request gives.
  static const AudioHandle invalid;

  // Equal values and the same asset; a destroyed asset counts as none.
  friend bool operator==(const AudioHandle& a, const AudioHandle& b) {
    return a.value == b.value && a.audio.TryGet() == b.audio.TryGet();
  }

  // Requests go to the service through its channels; the handle itself does nothing.
  void Pause() const {}
  void Resume() const {}
  void Stop() const {}
  void Finish() const {}

  BOOST_DESCRIBE_CLASS(AudioHandle, (), (value, audio), (), ())
};

inline const AudioHandle AudioHandle::invalid{-1, nullptr};

}  // namespace Orvane::Sound

template <>
struct std::hash<Orvane::Sound::AudioHandle> {
  size_t operator()(const Orvane::Sound::AudioHandle& h) const noexcept {
    const Orvane::Sound::Audio* audio = h.audio.TryGet();
    return static_cast<size_t>(h.value) ^ (audio ? std::hash<const void*>{}(audio) : 0);
  }
};
