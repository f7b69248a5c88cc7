#include <gmock/gmock.h>

#include "SoundFixture.h"
#include "orvane/sound/AudioManager.h"

namespace Orvane::Sound {
namespace {

constexpr float kHeard = 0.05f;   // an amplitude clearly in the mix (the tones have 0.5)
constexpr float kSilent = 1e-4f;  // what is left of a sound that stopped

class SoundServiceTest : public SoundFixture {
 protected:
  void SetUp() override { ASSERT_EQ(device.Output(), engine::AudioOutput::Loopback); }
  AudioManager& service = StartService();
};

TEST_F(SoundServiceTest, AnEffectIsInTheMixUntilItIsStopped) {
  Audio& beep = Tone(600, 1);
  EXPECT_LT(Loudness(Step()), kSilent);
  AudioHandle handle = playSfx.Raise(&beep);
  EXPECT_EQ(handle, (AudioHandle{0, &beep}));
  Step();
  EXPECT_GT(Level(Step(), 600), kHeard);
  stopSfx.Raise(handle);
  Step();  // the stop is ramped, so it does not click
  EXPECT_LT(Loudness(Step()), kSilent);
}

TEST_F(SoundServiceTest, NewMusicFadesInWhileTheOldFadesOut) {
  Audio& day = Tone(300, 1, false);
  Audio& night = Tone(900, 1, false);
  EXPECT_EQ(playMusic.Raise(&day).value, 0);
  float rising = Level(Step(), 300);
  Step();
  float full = Level(Step(), 300);
  EXPECT_LT(rising, full * 0.9f);
  EXPECT_GT(full, kHeard);

  // Music loops whatever its asset says, and the next piece answers with 0 again.
  for (int i = 0; i < 10; ++i) Step();
  EXPECT_NEAR(Level(Step(), 300), full, full * 0.1f);
  EXPECT_EQ(playMusic.Raise(&night).value, 0);
  for (int i = 0; i < 3; ++i) Step();
  std::vector<float> middle = Step();
  EXPECT_GT(Level(middle, 300), kHeard * 0.2f);
  EXPECT_LT(Level(middle, 300), full * 0.8f);
  EXPECT_GT(Level(middle, 900), kHeard);
  for (int i = 0; i < 7; ++i) Step();
  std::vector<float> after = Step();
  EXPECT_LT(Level(after, 300), kSilent * 10);
  EXPECT_NEAR(Level(after, 900), full, full * 0.1f);

  stopAllMusic.Raise();
  Step();
  EXPECT_LT(Loudness(Step()), kSilent);
  EXPECT_EQ(AudioManagerProbe::Music(service).Count(), 0);
}

TEST_F(SoundServiceTest, HandlesCountUpUntilEverythingStops) {
  Audio& beep = Tone(600, 2);
  AudioHandle first = playSfx.Raise(&beep);
  AudioHandle second = playSfx.Raise(&beep);
  EXPECT_EQ(second.value, first.value + 1);
  stopSfx.Raise(first);
  Step();
  EXPECT_GT(Level(Step(), 600), kHeard);
  stopAllSfx.Raise();
  EXPECT_EQ(playSfx.Raise(&beep).value, 0);
  EXPECT_EQ(playSfx.Raise(nullptr), AudioHandle::invalid);
}

TEST_F(SoundServiceTest, AFinishedLoopEndsAfterItsPassAndGoesBack) {
  Audio& hum = Tone(600, 0.5f, true);
  Audio& beep = Tone(400, 0.3f);
  AudioHandle loop = playSfx.Raise(&hum);
  AudioHandle once = playSfx.Raise(&beep);
  for (int i = 0; i < 6; ++i) Step();  // 0.6 s: the loop is in its second pass, the beep over
  EXPECT_EQ(AudioManagerProbe::Sfx(service).Count(), 1);
  finishSfx.Raise(loop);
  finishSfx.Raise(once);  // over and forgotten: only the warning
  Step();
  EXPECT_GT(Level(Step(), 600), kHeard);
  for (int i = 0; i < 4; ++i) Step();
  EXPECT_LT(Loudness(Step()), kSilent);
  EXPECT_EQ(AudioManagerProbe::Sfx(service).Count(), 0);
}

TEST_F(SoundServiceTest, APausedEffectStillCompletesAndItsHandleGoesStale) {
  Audio& beep = Tone(600, 0.3f);
  Audio& other = Tone(400, 2);
  AudioHandle handle = playSfx.Raise(&beep);
  pauseSfx.Raise(handle);
  for (int i = 0; i < 4; ++i) Step();
  EXPECT_EQ(AudioManagerProbe::Sfx(service).Count(), 0);

  // The emitter now serves another sound; the old handle reaches nothing.
  playSfx.Raise(&other);
  stopSfx.Raise(handle);
  pauseSfx.Raise(handle);
  Step();
  EXPECT_GT(Level(Step(), 400), kHeard);
}

TEST_F(SoundServiceTest, PausedMusicResumesWhereItStopped) {
  Audio& song = Tone(300, 1);
  AudioHandle handle = playMusic.Raise(&song);
  for (int i = 0; i < 4; ++i) Step();
  auto& source = *(*AudioManagerProbe::Music(service).Get(handle))[0]->GetNode().GetComponent<engine::AudioSource>();
  pauseMusic.Raise(handle);
  float at = source.Time();
  Step();
  EXPECT_LT(Loudness(Step()), kSilent);
  EXPECT_FLOAT_EQ(source.Time(), at);
  resumeMusic.Raise(handle);
  Step();
  EXPECT_GT(Level(Step(), 300), kHeard);
  EXPECT_NEAR(source.Time(), at + 0.2f, 0.01f);
  // Stopping earlier music that has been replaced does nothing.
  stopMusic.Raise({0, &Tone(500, 1)});
  EXPECT_GT(Level(Step(), 300), kHeard);
}

TEST_F(SoundServiceTest, VolumeChangesReachOnlyTheSoundsOfTheirChannel) {
  Audio& beep = Tone(600, 2);
  Audio& song = Tone(300, 2);
  playSfx.Raise(&beep);
  playMusic.Raise(&song);
  for (int i = 0; i < 3; ++i) Step();
  std::vector<float> before = Step();
  sfxVolume.SetValue(0.5f);
  Step();
  std::vector<float> after = Step();
  EXPECT_NEAR(Level(after, 600) / Level(before, 600), 0.5f, 0.05f);
  EXPECT_NEAR(Level(after, 300) / Level(before, 300), 1.0f, 0.05f);
}

class SoundPoolTest : public SoundFixture {};

TEST_F(SoundPoolTest, TenThousandEffectsNeedNoMoreEmittersThanPlayedAtOnce) {
  AudioManager& small = StartService(1);
  // The pool keeps a copy of the template of its own to make emitters from.
  int copies = EmitterCount() - 1;
  Audio& tick = Tone(600, 0.05f);
  int mostAtOnce = 0;
  for (int played = 0, frame = 0; played < 10000; Step(), ++frame) {
    for (int k = 0; k <= frame % 4 && played < 10000; ++k, ++played) playSfx.Raise(&tick);
    // Handed out from the pool: playing, or played to its end and not yet completed.
    std::vector<SoundEmitter*> out;
    world.FindAll(out);
    mostAtOnce = std::max(mostAtOnce, static_cast<int>(out.size()));
    EXPECT_LE(AudioManagerProbe::Sfx(small).Count(), mostAtOnce);
  }
  Step();
  EXPECT_LE(EmitterCount() - copies, mostAtOnce);
  EXPECT_EQ(AudioManagerProbe::Sfx(small).Count(), 0);
}

}  // namespace
}  // namespace Orvane::Sound
