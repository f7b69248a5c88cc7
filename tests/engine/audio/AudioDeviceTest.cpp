#include <gtest/gtest.h>

#include <cmath>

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
  float Both() const { return std::max(left, right); }
};

Levels Measure(const std::vector<float>& stereo) {
  double l = 0;
  double r = 0;
  for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
    l += double{stereo[i]} * stereo[i];
    r += double{stereo[i + 1]} * stereo[i + 1];
  }
  double frames = static_cast<double>(stereo.size() / 2);
  return {static_cast<float>(std::sqrt(l / frames)), static_cast<float>(std::sqrt(r / frames))};
}

std::unique_ptr<AudioClip> Tone(float seconds, int channels = 1) {
  synth::Sound sound(0, channels, kRate);
  sound.Mix(synth::Render(synth::Tone(synth::Wave::Sine, 440, seconds).Shape({0.01f, 0.1f, 0.7f, 0.01f}), kRate));
  auto clip = std::make_unique<AudioClip>();
  sound.WriteTo(*clip);
  return clip;
}

class LoopbackTest : public ::testing::Test {
 protected:
  World world;
  AudioDevice& device = audio::Install(world, {AudioOutput::Loopback, kRate});
  std::unique_ptr<AudioClip> clip = Tone(0.5f);
};

TEST_F(LoopbackTest, AOneShotIsInTheMixUntilItEnds) {
  ASSERT_EQ(device.Output(), AudioOutput::Loopback);
  EXPECT_EQ(Measure(device.Render(kBlock)).Both(), 0.0f);
  device.PlayOneShot(clip.get(), Vec3(0), 1);
  EXPECT_GT(Measure(device.Render(kBlock)).Both(), 0.1f);
  device.Render(kRate);  // past its end
  EXPECT_EQ(Measure(device.Render(kBlock)).Both(), 0.0f);
}

TEST_F(LoopbackTest, ASourcePlaysPausesResumesAndStops) {
  auto& source = Node::Create("music").AddComponent<AudioSource>();
  source.SetClip(clip.get());
  source.SetLoop(true);
  source.Play();
  EXPECT_TRUE(source.IsPlaying());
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
  world.RunFrame(1 / 60.0f);
  heard = Measure(device.Render(kBlock));
  EXPECT_GT(heard.left, 2 * heard.right);

  auto stereo = Tone(0.5f, 2);
  device.Render(kRate);
  device.PlayOneShot(stereo.get(), right, 1);
  heard = Measure(device.Render(kBlock));
  EXPECT_GT(heard.left, 0.1f);
  EXPECT_NEAR(heard.left, heard.right, 1e-4f);
}

TEST_F(LoopbackTest, AGoneClipStopsWhatPlayedIt) {
  auto& source = Node::Create("music").AddComponent<AudioSource>();
  source.SetClip(clip.get());
  source.SetLoop(true);
  source.Play();
  clip.reset();
  world.RunFrame(1 / 60.0f);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_EQ(Measure(device.Render(kBlock)).Both(), 0.0f);
  source.Play();  // its clip is gone: nothing to play, and no error
  EXPECT_FALSE(source.IsPlaying());
}

TEST(SilentAudio, PlaybackKeepsTimeWithTheFrames) {
  World world;
  audio::Install(world, {AudioOutput::Silent, kRate});
  auto clip = Tone(0.5f);
  auto& source = Node::Create("music").AddComponent<AudioSource>();
  source.SetClip(clip.get());
  source.Play();
  for (int i = 0; i < 18; ++i) world.RunFrame(1 / 60.0f);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_NEAR(source.Time(), 0.3f, 0.02f);
  for (int i = 0; i < 18; ++i) world.RunFrame(1 / 60.0f);
  EXPECT_FALSE(source.IsPlaying());  // the track ended
}

TEST(SilentAudio, WithoutOpenAlEveryCallWorks) {
  auto clip = Tone(0.1f);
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
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Time(), 0.0f);
    if (auto* device = world.FindModule<AudioDevice>()) device->PlayOneShot(clip.get(), Vec3(1), 1);
    world.RunFrame(1 / 60.0f);
    source.Stop();
  }
}

}  // namespace
}  // namespace engine
