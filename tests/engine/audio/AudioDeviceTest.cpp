/*
 * Checks what the audio device plays, by measuring the samples it renders or by following a
 * source's clock. The loopback tests pull blocks out of the device, so sound advances by the
 * frames rendered, while with the silent output it advances with the world's frames. Sources and
 * one-shots play generated tones, and levels are compared as root mean squares. The later tests
 * cover clips whose samples are made on demand or arrive through a future, including how a maker
 * is stopped.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <future>
#include <stop_token>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

constexpr int kRate = 48000;
constexpr int kBlock = kRate / 10;  // 0.1 s

struct Levels {
  float left = 0;
  float right = 0;
  // The louder channel, so a result of 0 means that both are silent.
  float Both() const { return std::max(left, right); }
};

// Samples alternate left and right, and each channel gets its root mean square: {0.5, 0, -0.5, 0}
// is two frames and gives 0.5 left and 0 right. At least one frame is needed, since the sums are
// divided by the frame count.
Levels Measure(const std::vector<float>& stereo) {
  double l = 0;
  double r = 0;
  for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
    l += double{stereo[i]} * stereo[i];
    r += double{stereo[i + 1]} * stereo[i + 1];
  }
  auto frames = static_cast<double>(stereo.size()) / 2;
  return {static_cast<float>(std::sqrt(l / frames)), static_cast<float>(std::sqrt(r / frames))};
}

std::unique_ptr<AudioClip> Tone(float seconds, int channels = 1) {
  // The sound starts with no length and grows to fit what is mixed into it.
  synth::Sound sound(0, channels, kRate);
  sound.Mix(synth::Render(synth::Tone(synth::Wave::Sine, 440, seconds).Shape({0.01f, 0.1f, 0.7f, 0.01f}), kRate));
  auto clip = std::make_unique<AudioClip>();
  sound.WriteTo(*clip);
  return clip;
}

// Gives bare samples instead of a clip, the form in which makers and futures deliver them.
AudioClip::Samples ToneSamples(float seconds) {
  synth::Sound sound(0, 1, kRate);
  sound.Mix(synth::Render(synth::Tone(synth::Wave::Sine, 440, seconds), kRate));
  return {sound.Pcm(), 1, kRate};
}

class LoopbackTest : public ::testing::Test {
 protected:
  World world;
  // Members are initialised in the order they are declared, so world must come before the device
  // that is installed into it.
  AudioDevice& device = audio::Install(world, {AudioOutput::Loopback, kRate});
  std::unique_ptr<AudioClip> clip = Tone(0.5f);
};

TEST_F(LoopbackTest, AOneShotIsInTheMixUntilItEnds) {
  ASSERT_EQ(device.Output(), AudioOutput::Loopback);
  EXPECT_EQ(Measure(device.Render(kBlock)).Both(), 0.0f);
  device.PlayOneShot(clip.get(), Vec3(0), 1);
  EXPECT_GT(Measure(device.Render(kBlock)).Both(), 0.1f);
  // One second is twice the clip's length.
  device.Render(kRate);  // past its end
  EXPECT_EQ(Measure(device.Render(kBlock)).Both(), 0.0f);
}

TEST_F(LoopbackTest, ASourcePlaysPausesResumesAndStops) {
  auto& source = Node::Create("music").AddComponent<AudioSource>();
  source.SetClip(clip.get());
  // Looping keeps the half-second clip from ending by itself in the checks below.
  source.SetLoop(true);
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
  // The level at full volume serves as the measure for the half volume below, so the test does not
  // depend on the tone's absolute level.
  float full = Measure(device.Render(kBlock)).Both();
  EXPECT_GT(full, 0.1f);
  EXPECT_NEAR(source.Time(), 0.1f, 0.01f);

  source.SetVolume(0.5f);
  EXPECT_NEAR(Measure(device.Render(kBlock)).Both() / full, 0.5f, 0.05f);
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(Measure(device.Render(kBlock)).Both(), 0.0f);
  source.UnPause();
  EXPECT_GT(Measure(device.Render(kRate)).Both(), 0.0f);  // loops past the clip's end
  EXPECT_TRUE(source.IsPlaying());
  source.SetMute(true);
  device.Render(kBlock);  // OpenAL ramps a change of gain, so that it does not click
  EXPECT_EQ(Measure(device.Render(kBlock)).Both(), 0.0f);
  // The mute is lifted first, so the silence at the end can only come from Stop, which also sets
  // the time back to 0.
  source.SetMute(false);
  source.Stop();
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(source.Time(), 0.0f);
  EXPECT_EQ(Measure(device.Render(kBlock)).Both(), 0.0f);
}

TEST_F(LoopbackTest, OnlyMonoClipsArePositionedAroundTheListener) {
  Node& head = Node::Create("head");
  head.AddComponent<AudioListener>();
  const Vec3 right{4, 0, 0};
  device.PlayOneShot(clip.get(), right, 1);
  Levels heard = Measure(device.Render(kBlock));
  EXPECT_GT(heard.right, 2 * heard.left);

  // Turned round, the listener hears the same sound on its left.
  head.GetTransform().SetEulerAngles({0, 180, 0});
  // The device learns of the listener's new direction in a frame. The tone itself advances only by
  // Render, so the next block is its second tenth of a second.
  world.RunFrame(1 / 60.0f);
  heard = Measure(device.Render(kBlock));
  EXPECT_GT(heard.left, 2 * heard.right);

  auto stereo = Tone(0.5f, 2);
  // Lets the mono one-shot run out, or it would add to the right-hand level of the stereo
  // measurement.
  device.Render(kRate);
  device.PlayOneShot(stereo.get(), right, 1);
  heard = Measure(device.Render(kBlock));
  // Without this check two silent channels would also pass as equal.
  EXPECT_GT(heard.left, 0.1f);
  EXPECT_NEAR(heard.left, heard.right, 1e-4f);
}

TEST_F(LoopbackTest, AGoneClipStopsWhatPlayedIt) {
  auto& source = Node::Create("music").AddComponent<AudioSource>();
  source.SetClip(clip.get());
  source.SetLoop(true);
  source.Play();
  // The source is not told that its clip is gone. The device has to notice it by the next frame,
  // even though the source is set to loop.
  clip.reset();
  world.RunFrame(1 / 60.0f);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(Measure(device.Render(kBlock)).Both(), 0.0f);
  source.Play();  // its clip is gone: nothing to play, and no error
  EXPECT_FALSE(source.IsPlaying());
}

// A long track's copy in the device goes once nothing sounds it, and comes back when it plays again;
// short clips keep theirs.
TEST_F(LoopbackTest, ALongTrackIsHeldByTheDeviceOnlyWhileItSounds) {
  auto track = Tone(8, 2);
  auto& source = Node::Create("music").AddComponent<AudioSource>();
  source.SetClip(track.get());
  source.Play();
  device.PlayOneShot(clip.get(), Vec3(0), 1);
  const size_t both = device.HeldBytes();
  EXPECT_EQ(both, track->Data().size() + clip->Data().size());
  source.Pause();
  world.RunFrame(1 / 60.0f);
  EXPECT_EQ(device.HeldBytes(), both) << "a paused track resumes where it was";
  source.UnPause();
  EXPECT_GT(Measure(device.Render(kBlock)).Both(), 0.1f);
  source.Stop();
  // Once the one-shot has ended, neither clip sounds. What is still held afterwards is the short
  // clip, kept although it is idle.
  device.Render(kRate);  // the one-shot ends too
  world.RunFrame(1 / 60.0f);
  EXPECT_EQ(device.HeldBytes(), clip->Data().size());
  source.Play();
  EXPECT_GT(Measure(device.Render(kBlock)).Both(), 0.1f);
  // Playing again restores the track's copy, so the total is back to that of both clips.
  EXPECT_EQ(device.HeldBytes(), both);
}

// A clip that can make its sound again is made when first played, keeps no copy beside the device's,
// and is made anew when it plays after the device gave its copy back. Its length is known meanwhile.
TEST_F(LoopbackTest, AMadeTrackIsHeldOnlyByTheDeviceAndMadeAgainWhenItPlaysAgain) {
  // Atomic, so that the count is right whichever thread runs the maker.
  std::atomic<int> makes{0};
  AudioClip track;
  track.SetMaker([&makes](const std::stop_token&) {
    ++makes;
    return ToneSamples(16);
  });
  auto& source = Node::Create("music").AddComponent<AudioSource>();
  source.SetClip(&track);
  EXPECT_EQ(makes, 0) << "nothing is made before it is wanted";
  // With this output Play makes the sound before it returns, so the count is already 1 on the next
  // line.
  source.Play();
  EXPECT_EQ(makes, 1);
  EXPECT_GT(Measure(device.Render(kBlock)).Both(), 0.1f);
  const size_t held = device.HeldBytes();
  // The samples are mono and 16 bits wide, so the device holds two bytes a frame and nothing more.
  EXPECT_EQ(held, static_cast<size_t>(track.Frames()) * sizeof(int16_t));
  EXPECT_GT(track.Length(), 16);
  source.Stop();
  world.RunFrame(1 / 60.0f);
  EXPECT_EQ(device.HeldBytes(), 0u);
  EXPECT_EQ(makes, 1) << "the clip's shape is known without making it again";
  source.Play();
  EXPECT_EQ(makes, 2);
  EXPECT_GT(Measure(device.Render(kBlock)).Both(), 0.1f);
  EXPECT_EQ(device.HeldBytes(), held);
  // Samples given directly replace the maker, so there is no way to make them again and LetGo has
  // to keep them: 100 floats, 400 bytes.
  track.SetSamples(std::vector<float>(100, 0.5f), 1, kRate);
  track.LetGo();
  EXPECT_EQ(track.Data().size(), 100 * sizeof(float)) << "samples set by hand are never let go";
}

TEST(SilentAudio, PlaybackKeepsTimeWithTheFrames) {
  World world;
  audio::Install(world, {AudioOutput::Silent, kRate});
  auto clip = Tone(0.5f);
  auto& source = Node::Create("music").AddComponent<AudioSource>();
  source.SetClip(clip.get());
  source.Play();
  // 18 frames of 1/60 s are 0.3 s, short of the clip's end. The second 18 bring it to 0.6 s, past
  // the half second.
  for (int i = 0; i < 18; ++i) world.RunFrame(1 / 60.0f);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 0.3f, 0.02f);
  for (int i = 0; i < 18; ++i) world.RunFrame(1 / 60.0f);
  EXPECT_FALSE(source.IsPlaying());  // the track ended
}

TEST(SilentAudio, WithoutOpenAlEveryCallWorks) {
  auto clip = Tone(0.1f);
  // The first round has no audio device in the world at all, the second has one without output.
  // Both must take the same calls without a failure.
  for (bool installed : {false, true}) {
    World world;
    if (installed) EXPECT_EQ(audio::Install(world, {AudioOutput::None, kRate}).Output(), AudioOutput::None);
    Node& node = Node::Create("speaker");
    node.AddComponent<AudioListener>();
    auto& source = node.AddComponent<AudioSource>();
    source.SetClip(clip.get());
    source.SetSpatialBlend(1);
    source.Play();
    source.Pause();
    source.UnPause();
    source.SetTime(0.05f);
    // Nothing can sound here, so a source never counts as playing and its time stays 0 even after
    // SetTime.
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);
    if (auto* device = world.FindModule<AudioDevice>()) device->PlayOneShot(clip.get(), Vec3(1), 1);
    world.RunFrame(1 / 60.0f);
    source.Stop();
  }
}

// Samples made elsewhere arrive on the first read; a clip dropped or given other samples first stops
// their maker rather than waiting for all of its work.
TEST(PendingAudio, AClipTakesItsSamplesOnFirstReadAndStopsAMakerItNoLongerNeeds) {
  AudioClip clip;
  std::promise<AudioClip::Samples> made;
  clip.SetPendingSamples(made.get_future());
  EXPECT_TRUE(clip.IsPending());
  // 960 samples in two channels are 480 frames, which at 48000 a second last 0.01 s.
  made.set_value({std::vector<int16_t>(960, 1000), 2, kRate});
  EXPECT_FALSE(clip.IsPending());
  EXPECT_EQ(clip.Frames(), 480);
  EXPECT_EQ(clip.Channels(), 2);
  EXPECT_FLOAT_EQ(clip.Length(), 0.01f);

  // Returns only when asked to stop, so a clip that waited for its maker without asking would hang
  // the test.
  auto endless = [](const std::stop_token& stop) {
    while (!stop.stop_requested()) std::this_thread::yield();
    return AudioClip::Samples{};
  };
  std::stop_source replaced;
  // Copies of a stop_source share one state, so a request made through the clip's copy shows in
  // replaced.
  clip.SetPendingSamples(std::async(std::launch::async, endless, replaced.get_token()), replaced);
  clip.SetSamples(std::vector<float>(100, 0.5f), 1, kRate);
  EXPECT_TRUE(replaced.stop_requested());
  EXPECT_EQ(clip.Frames(), 100);
  EXPECT_TRUE(clip.IsFloat());

  std::stop_source dropped;
  {
    AudioClip gone;
    // The future of std::async waits for its thread when destroyed, so the clip must request the
    // stop before it lets the future go.
    gone.SetPendingSamples(std::async(std::launch::async, endless, dropped.get_token()), dropped);
  }
  EXPECT_TRUE(dropped.stop_requested());
}

// In step with the frames a voice waits for its sound, so its timing stays the frames'; played
// live it counts as playing at once and sounds once the sound is made, unless stopped meanwhile.
TEST(PendingAudio, ASteppedVoiceWaitsForItsSoundAndALiveOneStartsWhenItIsMade) {
  {
    World world;
    audio::Install(world, {AudioOutput::Silent, kRate});
    AudioClip clip;
    // A deferred task runs only when somebody waits for its result. That the clip is no longer
    // pending after Play shows that Play waited for it.
    clip.SetPendingSamples(std::async(std::launch::deferred, ToneSamples, 0.5f));
    auto& source = Node::Create("music").AddComponent<AudioSource>();
    source.SetClip(&clip);
    source.Play();
    EXPECT_FALSE(clip.IsPending());
    for (int i = 0; i < 18; ++i) world.RunFrame(1 / 60.0f);
    EXPECT_NEAR(source.Time(), 0.3f, 0.02f);
  }
  World world;
  audio::Install(world, {AudioOutput::System, kRate});
  for (bool stopped : {false, true}) {
    AudioClip clip;
    std::promise<AudioClip::Samples> made;
    // The promise is not kept until after Play, so a Play that waited for the sound would never
    // return.
    clip.SetPendingSamples(made.get_future());
    auto& source = Node::Create("music").AddComponent<AudioSource>();
    source.SetClip(&clip);
    source.Play();
    EXPECT_TRUE(clip.IsPending()) << "playing does not wait for the sound";
    EXPECT_TRUE(source.IsPlaying());
    if (stopped) source.Stop();
    made.set_value(ToneSamples(5));
    // The finished sound is taken up in a frame. If the source was stopped in between, it must not
    // start late.
    world.RunFrame(1 / 60.0f);
    EXPECT_EQ(source.IsPlaying(), !stopped);
    EXPECT_GT(clip.Frames(), 0);
    // The source goes, with a frame to complete its removal, before the clip it points to ends
    // with this round of the loop.
    world.Destroy(source.GetNode());
    world.RunFrame(1 / 60.0f);
  }
}

}  // namespace
}  // namespace engine
