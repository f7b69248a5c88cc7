/*
 * Checks how audio groups choose clips, how cooldowns refuse them and how handles compare, without
 * playing anything. GetNextClip changes the group it is called on, so the order of draws matters
 * throughout. The world supplies the clock that cooldowns measure, moved on by RunFrame.
 */
#include <gmock/gmock.h>

#include "engine/scene/World.h"
#include "orvane/sound/Audio.h"
#include "orvane/sound/AudioHandle.h"

namespace Orvane::Sound {
namespace {

using ::testing::ElementsAre;
using Mode = AudioGroup::SequenceMode;

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    for (const char* name : {"a", "b", "c"}) clips.push_back(&store.Create<engine::AudioClip>(name));
  }
  // Takes the first count clips from a, b, c, so an index in the group equals the index that Draw
  // reports.
  AudioGroup Group(Mode mode, size_t count) {
    AudioGroup group;
    group.sequenceMode = mode;
    for (size_t i = 0; i < count; ++i) group.clips.emplace_back(clips[i]);
    return group;
  }
  // The index of each clip the group gives, -1 for none.
  std::vector<int> Draw(AudioGroup& group, int times) {
    std::vector<int> drawn;
    for (int i = 0; i < times; ++i) {
      engine::AudioClip* clip = group.GetNextClip();
      drawn.push_back(clip ? static_cast<int>(std::find(clips.begin(), clips.end(), clip) - clips.begin()) : -1);
    }
    return drawn;
  }

  engine::World world;
  engine::AssetStore store;
  std::vector<engine::AudioClip*> clips;
};

TEST_F(AudioTest, EachModeChoosesItsWay) {
  // With a single clip, avoiding a repeat is impossible, so the same one is given again instead of
  // none.
  AudioGroup single = Group(Mode::RandomNoImmediateRepeat, 1);
  EXPECT_THAT(Draw(single, 3), ElementsAre(0, 0, 0));

  AudioGroup sequential = Group(Mode::Sequential, 3);
  EXPECT_THAT(Draw(sequential, 5), ElementsAre(0, 1, 2, 0, 1));
  Audio audio;
  audio.groups = {sequential};
  // The copy carries the position after five draws, so its next clip would be index 2; serializing
  // rewinds it to the first.
  audio.OnBeforeSerialize();
  EXPECT_EQ(audio.groups[0].GetNextClip(), clips[0]);

  AudioGroup alternating = Group(Mode::RandomNoImmediateRepeat, 2);
  std::vector<int> drawn = Draw(alternating, 20);
  // Two clips and no immediate repeat leave no choice but strict alternation after the first draw.
  for (size_t i = 1; i < drawn.size(); ++i) EXPECT_NE(drawn[i], drawn[i - 1]);

  AudioGroup none = Group(Mode::Random, 0);
  EXPECT_EQ(none.GetNextClip(), nullptr);
}

TEST_F(AudioTest, ACooldownRefusesUpToAndIncludingItsEnd) {
  AudioGroup group = Group(Mode::Sequential, 1);
  group.cooldownToPlay = true;
  group.cooldown = 2;
  // Eight quarters add up to exactly 2 in binary floating point, which puts the test right on the
  // boundary.
  for (int i = 0; i < 8; ++i) world.RunFrame(0.25f);
  EXPECT_EQ(group.GetNextClip(), nullptr);  // 2 seconds since start
  world.RunFrame(0.1f);
  // Passes at 2.1 seconds, so the refusal at 2 did not restart the wait; a clip that is given
  // does, as the next line shows.
  EXPECT_NE(group.GetNextClip(), nullptr);
  EXPECT_EQ(group.GetNextClip(), nullptr);  // the same moment again

  // The cooldown length stays at its default, which still limits the group to one clip per moment.
  AudioGroup instant = Group(Mode::Sequential, 1);
  instant.cooldownToPlay = true;
  EXPECT_NE(instant.GetNextClip(), nullptr);
  EXPECT_EQ(instant.GetNextClip(), nullptr);
  world.RunFrame(0.01f);
  EXPECT_NE(instant.GetNextClip(), nullptr);
}

TEST_F(AudioTest, ASelectionHasOneEntryPerGroup) {
  Audio audio;
  audio.groups = {Group(Mode::Sequential, 2), Group(Mode::Sequential, 1), Group(Mode::Sequential, 3)};
  audio.groups[1].cooldownToPlay = true;
  // A cooldown counts from the start of the world, so this group refuses its very first draw. Its
  // null keeps the third group's clip at index 2.
  audio.groups[1].cooldown = 100;
  EXPECT_THAT(audio.GetClips(), ElementsAre(clips[0], nullptr, clips[0]));
  EXPECT_TRUE(Audio().GetClips().empty());
}

TEST_F(AudioTest, HandlesCompareByValueAndAsset) {
  Audio& one = store.Create<Audio>("one");
  Audio& two = store.Create<Audio>("two");
  EXPECT_EQ(AudioHandle::invalid, (AudioHandle{-1, nullptr}));
  // A default handle is not the invalid one, so code that means "no sound" has to use
  // AudioHandle::invalid.
  EXPECT_NE(AudioHandle::invalid, AudioHandle{});
  EXPECT_NE((AudioHandle{3, &one}), (AudioHandle{3, &two}));
  // A null asset adds nothing to the hash, leaving the value itself.
  EXPECT_EQ(std::hash<AudioHandle>{}(AudioHandle{5, nullptr}), 5u);
}

}  // namespace
}  // namespace Orvane::Sound
