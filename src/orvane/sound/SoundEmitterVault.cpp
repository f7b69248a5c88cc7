/*
 * Keeps two parallel vectors, where the handle at one index owns the emitter list at the same
 * index. Additions and removals must therefore change both together. Lookups scan from the front,
 * so the earliest entry wins.
 */
#include "orvane/sound/SoundEmitterVault.h"

#include <algorithm>

namespace Orvane::Sound {

AudioHandle SoundEmitterVault::Add(const engine::Ref<Audio>& audio, Emitters emitters) {
  AudioHandle key = Get(audio);
  Add(key, std::move(emitters));
  return key;
}

void SoundEmitterVault::Add(const AudioHandle& key, Emitters emitters) {
  _keys.push_back(key);
  _emitters.push_back(std::move(emitters));
}

// The result points into the vector, so adding or removing entries can invalidate it; use it
// before the registry changes.
const Emitters* SoundEmitterVault::Get(const AudioHandle& key) const {
  auto it = std::find(_keys.begin(), _keys.end(), key);
  return it == _keys.end() ? nullptr : &_emitters[static_cast<size_t>(it - _keys.begin())];
}

bool SoundEmitterVault::Remove(const AudioHandle& key) {
  auto it = std::find(_keys.begin(), _keys.end(), key);
  return it != _keys.end() && RemoveAt(static_cast<int>(it - _keys.begin()));
}

bool SoundEmitterVault::RemoveAt(int index) {
  if (index < 0 || index >= Count()) return false;
  _keys.erase(_keys.begin() + index);
  _emitters.erase(_emitters.begin() + index);
  return true;
}

void SoundEmitterVault::Forget(SoundEmitter& emitter) {
  engine::Ref<SoundEmitter> ref(emitter);
  for (size_t i = 0; i < _emitters.size(); ++i) {
    if (std::erase(_emitters[i], ref) == 0) continue;
    // Removal shifts the later entries down, which is harmless to the loop because it returns
    // straight after.
    if (_emitters[i].empty()) RemoveAt(static_cast<int>(i));
    return;
  }
}

void SoundEmitterVault::ClearAll() {
  _keys.clear();
  _emitters.clear();
  _nextUniqueKey = 0;
}

}  // namespace Orvane::Sound
