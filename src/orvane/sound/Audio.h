#pragma once
// A sound as an editor-made asset: whether it loops, its own volume, and clip
// groups, each of which gives at most one clip to every play, chosen by its
// sequence mode and held back by an optional cooldown. The choosing state lives
// in the asset, shared by everyone who plays it, and is never saved.

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Asset.h"

namespace Orvane::Sound {

struct AudioGroup {
  enum class SequenceMode : int32_t {
    Random = 0,                   // a fresh draw each time
    RandomNoImmediateRepeat = 1,  // a draw that differs from the clip returned last
    Sequential = 2,               // the next clip, wrapping to the first
  };

  SequenceMode sequenceMode = SequenceMode::RandomNoImmediateRepeat;
  std::vector<engine::Ref<engine::AudioClip>> clips;
  bool cooldownToPlay = false;
  // The least game time between two accepted plays.
  float cooldown = 0;

  // One clip, or none: no clips, or the cooldown holds it back.
  engine::AudioClip* GetNextClip();
  // Forgets the draws and the cooldown, as a freshly loaded asset has them.
  void ResetLastTimePlayed();

 private:
  int PickIndex(int count) const;

  int _nextClipToPlay = -1;  // chosen by the latest draw; -1: none since the last reset
  int _lastClipPlayed = -1;
  float _lastTimePlayed = 0;

 public:
  BOOST_DESCRIBE_CLASS(AudioGroup, (), (sequenceMode, clips, cooldownToPlay, cooldown), (), ())
};

class Audio final : public engine::Asset {
 public:
  // One entry per group, in group order; null where a group gives no clip.
  // Every call advances every group, so a play takes one selection and uses it.
  std::vector<engine::AudioClip*> GetClips();

  // Before the asset is written: no play state reaches the stored asset.
  void OnBeforeSerialize();
  void OnAfterDeserialize() {}

  bool loop = false;
  // The asset's own volume factor, 0 to 1.
  float volume = 1;
  std::vector<AudioGroup> groups;

  ENGINE_CLASS(Audio, engine::Asset, (loop, volume, groups), (), ())
};

}  // namespace Orvane::Sound
