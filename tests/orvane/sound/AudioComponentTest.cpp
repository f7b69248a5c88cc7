/*
 * Plays sounds through an AudioComponent wired to the fixture's event channels and measures the
 * output of the running audio service. The component and the service meet through those events,
 * and the handle the component keeps ties later commands to the sound it started.
 */
#include <gmock/gmock.h>

#include "SoundFixture.h"
#include "orvane/sound/AudioComponent.h"

namespace Orvane::Sound {
namespace {

class AudioComponentTest : public SoundFixture {
 protected:
  AudioComponent& NewComponent(Audio& audio, bool playOnStart) {
    // The fields are filled in by the setup callback, so the channels and playOnStart are in place
    // before the component starts.
    return engine::Node::Create("radio").AddComponent<AudioComponent>([&](AudioComponent& c) {
      c.au = &audio;
      c.playOnStart = playOnStart;
      c.playAudioEvent = &playSfx;
      c.stopAudioEvent = &stopSfx;
      c.pauseAudioEvent = &pauseSfx;
      c.resumeAudioEvent = &resumeSfx;
    });
  }
  AudioManager& service = StartService();
};

TEST_F(AudioComponentTest, PauseResumeAndStopReachTheSoundItPlayed) {
  Audio& song = Tone(300, 2);
  AudioComponent& radio = NewComponent(song, false);
  EXPECT_EQ(radio.Handle(), AudioHandle::invalid);
  radio.Play();
  EXPECT_EQ(radio.Handle(), (AudioHandle{0, &song}));
  radio.Pause();
  Step();
  // One step passes unmeasured after each command, so the block compared here lies wholly after
  // the change.
  EXPECT_LT(Loudness(Step()), 1e-4f);
  radio.Resume();
  Step();
  EXPECT_GT(Level(Step(), 300), 0.05f);
  radio.Stop();
  EXPECT_EQ(radio.Handle(), AudioHandle::invalid);
  Step();
  EXPECT_LT(Loudness(Step()), 1e-4f);
}

TEST_F(AudioComponentTest, PlayOnStartWaitsHalfASecondUnlessDisabledFirst) {
  Audio& song = Tone(300, 2);
  AudioComponent& early = NewComponent(song, true);
  // Four steps are still too early and six are enough, so the start falls in the fifth or sixth.
  for (int i = 0; i < 4; ++i) Step();
  EXPECT_EQ(early.Handle(), AudioHandle::invalid);
  Step();
  Step();
  EXPECT_EQ(early.Handle().value, 0);

  AudioComponent& late = NewComponent(song, true);
  Step();
  late.SetEnabled(false);
  // Ten steps are well past the delay, so a pending start that outlived the disabling would show
  // up. The count of 1 is the first component's sound.
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_EQ(late.Handle(), AudioHandle::invalid);
  EXPECT_EQ(AudioManagerProbe::Sfx(service).Count(), 1);
}

TEST_F(AudioComponentTest, StoredDataUnderTheFormerChannelNameLoads) {
  AudioComponent& radio = NewComponent(Tone(300, 1), false);
  // NewComponent has set this channel to playSfx; clearing it proves that the reference below
  // comes from the JSON.
  radio.playAudioEvent = nullptr;
  struct Names final : engine::JsonContext {
    engine::ObjectId found;
    // Answers with the same id whatever name is asked for, so the test depends on the old key
    // reaching the field and not on asset lookup.
    engine::ObjectId ResolveAsset(const engine::TypeInfo&, std::string_view) override { return found; }
  } names;
  names.found = playMusic.Id();
  engine::TypeOf<AudioComponent>().ReadJson(radio, engine::Json::Parse(R"({"audioPlayChannel":"playMusic"})"), names);
  EXPECT_TRUE(names.errors.empty());
  EXPECT_EQ(radio.playAudioEvent, engine::Ref<ScriptableEventAudio>(&playMusic));
}

}  // namespace
}  // namespace Orvane::Sound
