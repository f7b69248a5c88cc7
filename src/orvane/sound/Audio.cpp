/*
 * Picks the clips for one play of a sound asset: each group checks its cooldown, then chooses by
 * its sequence mode and remembers the choice for the next call.
 */
#include "orvane/sound/Audio.h"

#include "engine/core/Random.h"
#include "engine/scene/World.h"

namespace Orvane::Sound {
namespace {

// Scaled game time since start.
float Now() { return engine::World::Exists() ? static_cast<float>(engine::World::Current().GetTime().time) : 0.0f; }

}  // namespace

engine::AudioClip* AudioGroup::GetNextClip() {
  if (cooldownToPlay) {
    float now = Now();
    // A gap exactly as long as the cooldown is still refused, and a refusal leaves the recorded
    // time alone.
    if (now - _lastTimePlayed <= cooldown) return nullptr;
    _lastTimePlayed = now;
  }
  int count = static_cast<int>(clips.size());
  // A lone clip must not reach `PickIndex`, where the redraw loop could never find a different
  // index.
  if (count == 1) return clips[0].TryGet();
  if (count == 0) return nullptr;
  int index = PickIndex(count);
  _nextClipToPlay = index;
  _lastClipPlayed = index;
  return clips[static_cast<size_t>(index)].TryGet();
}

int AudioGroup::PickIndex(int count) const {
  engine::Random& random = engine::Random::Shared();
  if (_nextClipToPlay == -1) return sequenceMode == SequenceMode::Sequential ? 0 : random.Range(0, count);
  switch (sequenceMode) {
    case SequenceMode::Sequential:
      // With three clips, index 2 is followed by (2 + 1) % 3 = 0.
      return (_nextClipToPlay + 1) % count;
    case SequenceMode::RandomNoImmediateRepeat: {
      int index;
      // Compares positions, so a clip listed twice can still follow itself.
      do index = random.Range(0, count);
      while (index == _lastClipPlayed);
      return index;
    }
    default:
      return random.Range(0, count);
  }
}

void AudioGroup::ResetLastTimePlayed() {
  _lastTimePlayed = 0;
  _nextClipToPlay = -1;
  _lastClipPlayed = -1;
}

std::vector<engine::AudioClip*> Audio::GetClips() {
  std::vector<engine::AudioClip*> selection;
  selection.reserve(groups.size());
  for (AudioGroup& group : groups) selection.push_back(group.GetNextClip());
  return selection;
}

void Audio::OnBeforeSerialize() {
  for (AudioGroup& group : groups) group.ResetLastTimePlayed();
}

}  // namespace Orvane::Sound
