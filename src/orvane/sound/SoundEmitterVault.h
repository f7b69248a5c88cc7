#pragma once
// The registry of playing sounds: each handle with the emitters that play it,
// in the order of registration. Keys count up from 0 until the registry is cleared.

#include <vector>

#include "orvane/sound/AudioHandle.h"
#include "orvane/sound/SoundEmitter.h"

namespace Orvane::Sound {

using Emitters = std::vector<engine::Ref<SoundEmitter>>;

class SoundEmitterVault {
 public:
  // Registers the emitters under a new handle.
  AudioHandle Add(const engine::Ref<Audio>& audio, Emitters emitters);
  void Add(const AudioHandle& key, Emitters emitters);
  // The emitters of the first entry with that handle; null when there is none.
  const Emitters* Get(const AudioHandle& key) const;
  // A new handle, registering nothing.
  AudioHandle Get(const engine::Ref<Audio>& audio) { return {_nextUniqueKey++, audio}; }
  const std::vector<Emitters>& GetAll() const { return _emitters; }
  bool Remove(const AudioHandle& key);
  bool RemoveAt(int index);
  // Takes an emitter whose play is over out of its entry, and the entry once it is empty.
  void Forget(SoundEmitter& emitter);
  void ClearAll();
  int Count() const { return static_cast<int>(_keys.size()); }

 private:
  int _nextUniqueKey = 0;
  std::vector<AudioHandle> _keys;
  std::vector<Emitters> _emitters;
};

}  // namespace Orvane::Sound
