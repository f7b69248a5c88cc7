/*
 * Follows the audio channels from a raise to an authored response: a listener ties a channel asset
 * to a persistent call on Speaker, which writes down what it was given. One test raises a sound
 * and looks at the handle that comes back, the other raises a handle and then resets the channel.
 * No AudioManager takes part, so the results are those of the channels alone.
 */
#include <gmock/gmock.h>

#include "orvane/scriptable/ScriptableFixture.h"
#include "orvane/sound/SoundEvents.h"
#include "orvane/sound/SoundTypes.h"

namespace Orvane::Sound {
namespace {

using ::testing::ElementsAre;

// What the authored responses reach.
class Speaker : public engine::Component {
 public:
  std::vector<std::string> heard;
  void Played(Audio* audio) { heard.push_back(audio ? audio->Name() : "none"); }
  void Stopped(AudioHandle handle) { heard.push_back("stop" + std::to_string(handle.value)); }
  ENGINE_CLASS(Speaker, engine::Component, (Played, Stopped), (), ())
};

class SoundEventsTest : public testing::ScriptableFixture {
 protected:
  // Member initialisers run before this body, so speaker already exists when the types are
  // registered; the Load calls come later, in the tests.
  SoundEventsTest() { RegisterTypes(); }
  Speaker& speaker = engine::Node::Create("speaker").AddComponent<Speaker>();
};

TEST_F(SoundEventsTest, AnUnansweredPlayGivesTheZeroHandleAndListenersHearTheAsset) {
  auto& play = Load<ScriptableEventAudio>(R"({"type":"ScriptableEventAudio","name":"play"})");
  auto& click = Load<Audio>(R"({"type":"Audio","name":"click"})");
  engine::Node::Create("ear").AddComponent<EventListenerAudio>([&](EventListenerAudio& l) {
    l.eventResponses.emplace_back().audioEvent = &play;
    l.eventResponses.back().response.AddPersistent(speaker, "Played");
  });
  AudioHandle handle = play.Raise(&click);
  EXPECT_EQ(handle, AudioHandle{});
  // The zero handle differs from the invalid one, so a comparison with invalid does not reveal
  // that nobody answered the play.
  EXPECT_NE(handle, AudioHandle::invalid);
  EXPECT_THAT(speaker.heard, ElementsAre("click"));
}

TEST_F(SoundEventsTest, HandleChannelsCarryHandlesAndResetToTheZeroHandle) {
  auto& stop = Load<ScriptableEventAudioHandle>(
      R"({"type":"ScriptableEventAudioHandle","name":"stop","debugValue":{"value":-1,"audio":""}})");
  EXPECT_EQ(stop.DebugValue(), AudioHandle::invalid);
  engine::Node::Create("ear").AddComponent<EventListenerAudioHandle>([&](EventListenerAudioHandle& l) {
    l.eventResponses.emplace_back().scriptableEvent = &stop;
    l.eventResponses.back().response.AddPersistent(speaker, "Stopped");
  });
  stop.Raise({4, nullptr});
  stop.Reset();
  // Reset goes to the zero handle and not back to the -1 the asset was loaded with. It adds no
  // entry to heard either, so it raises nothing.
  EXPECT_EQ(stop.DebugValue(), AudioHandle{});
  EXPECT_THAT(speaker.heard, ElementsAre("stop4"));
}

}  // namespace
}  // namespace Orvane::Sound
