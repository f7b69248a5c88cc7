/*
 * Checks when a screen initialises the view bound to it and that this happens once. The view and
 * the sound event both write into the running test's journal, so the order of lines shows the open
 * sound before the view's own initialisation. Pages and sheets are made from templates that carry
 * a wired view, then pushed or registered through their containers.
 */
#include "orvane/screens/BoundScreens.h"
#include "orvane/screens/JournalScreens.h"

namespace Orvane::UI::testing {
namespace {

class CountingView final : public View {
 public:
  // Reaches the journal through TheJournal, as the view has no reference to the fixture. It
  // returns a completed task, so InitializeAsync can finish within the call.
  engine::Task<void> Initialize() override {
    TheJournal().Say("view");
    return engine::CompletedTask();
  }
  ENGINE_CLASS_NOFIELDS(CountingView, View)
};

class ViewPage final : public BoundPage<CountingView> {
  ENGINE_CLASS_NOFIELDS(ViewPage, BoundPage<CountingView>)
};
class EagerViewSheet final : public BoundSheet<CountingView> {
 public:
  // Moves the view's initialisation from the first enter to the loading of the sheet; ViewPage
  // keeps the default mode.
  ViewInitMode InitMode() const override { return ViewInitMode::Initialize; }
  ENGINE_CLASS_NOFIELDS(EagerViewSheet, BoundSheet<CountingView>)
};

class ViewTest : public ScreenFixture {
 protected:
  ViewTest() : play(engine::assets::Store().Create<Sound::ScriptableEventAudio>("play")) {
    // Stands in for an audio player: each raised sound becomes a line with its name, and an empty
    // handle is returned.
    play.AddOnRaised(Sound::ScriptableEventAudio::Callback::Function(nullptr, [this](engine::Ref<Sound::Audio> audio) {
      journal.Say("sound " + audio->Name());
      return Sound::AudioHandle{};
    }));
    open = &engine::assets::Store().Create<Sound::Audio>("open");
  }
  template <class TScreen>
  void BoundTemplate(const std::string& name) {
    TScreen& screen = Template<TScreen>(name);
    auto& view = screen.GetNode().template AddComponent<CountingView>();
    view.enabledSound = true;
    view.audioOpen = open;
    view.playAudioEvent = &play;
    screen.view = &view;
  }

  Sound::ScriptableEventAudio& play;
  Sound::Audio* open = nullptr;
};

TEST_F(ViewTest, AViewInitialisesOnceWithItsOpenSound) {
  auto& view = engine::Node::Create("view").AddComponent<CountingView>();
  view.enabledSound = true;
  view.audioOpen = open;
  view.playAudioEvent = &play;
  EXPECT_TRUE(view.InitializeAsync().IsCompleted());
  EXPECT_TRUE(view.InitializeAsync().IsCompleted());
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"sound open", "view"}));
  view.PlaySoundClose();
  EXPECT_TRUE(journal.Take().empty()) << "no close sound is set";
}

TEST_F(ViewTest, APageInitialisesItsViewBeforeItsFirstEnterOnly) {
  BoundTemplate<ViewPage>("Bound");
  Template<Page>("Other");
  auto& pages = Container<PageContainer>();
  Await(pages.Push("Bound", false));
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"sound open", "view"}));
  Await(pages.Push("Other", false));
  Await(pages.Pop(false));
  // The journal was last emptied after the first push, so this covers both the push of the other
  // page and the return to the bound one.
  EXPECT_TRUE(journal.Take().empty()) << "popped back to, it does not initialise again";
}

TEST_F(ViewTest, ASheetMayInitialiseItsViewWhenItIsLoaded) {
  BoundTemplate<EagerViewSheet>("Eager");
  auto& sheets = Container<SheetContainer>();
  Await(sheets.Register("Eager", {}, true, "eager"));
  // The lines are there after the registration alone, before any Show.
  EXPECT_EQ(journal.Take(), (std::vector<std::string>{"sound open", "view"}));
  Await(sheets.Show("eager", false));
  EXPECT_TRUE(journal.Take().empty());
}

}  // namespace
}  // namespace Orvane::UI::testing
