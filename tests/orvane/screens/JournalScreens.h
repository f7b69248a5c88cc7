/*
 * The screens and receivers here turn every lifecycle and container call into a line of the
 * current journal, so that a test can compare a whole sequence at once. Members that return a task
 * go through Awaited, which may give back a pending or a failed task; the void members go through
 * Plain. The container receivers format both sides of a transition and go through Say, which
 * throws when told to fail. All of them reach the journal through TheJournal, so they may be
 * called only while a ScreenFixture is alive.
 */
#pragma once
// Screens and observers that write each call into the running test's journal,
// as "Id:Member", and wait or fail where the journal says.

#include "orvane/screens/PageContainer.h"
#include "orvane/screens/PopupContainer.h"
#include "orvane/screens/ScreenFixture.h"
#include "orvane/screens/SheetContainer.h"

namespace Orvane::UI::testing {

// A page or popup that journals its lifecycle.
template <class TScreen>
class PushPopJournal : public TScreen {
 public:
  using EngineBase = TScreen;
  static constexpr std::string_view kTypeName = "PushPopJournal";
  // The key is built from the screen's own id and the member name, such as "A:Initialize"; tests
  // use the same text in the journal's gates and failing lists.
  engine::Task<void> Initialize() override { return TheJournal().Awaited(this->Id(), "Initialize"); }
  engine::Task<void> WillPushEnter() override { return TheJournal().Awaited(this->Id(), "WillPushEnter"); }
  engine::Task<void> WillPushExit() override { return TheJournal().Awaited(this->Id(), "WillPushExit"); }
  engine::Task<void> WillPopEnter() override { return TheJournal().Awaited(this->Id(), "WillPopEnter"); }
  engine::Task<void> WillPopExit() override { return TheJournal().Awaited(this->Id(), "WillPopExit"); }
  engine::Task<void> Cleanup() override { return TheJournal().Awaited(this->Id(), "Cleanup"); }
  void DidPushEnter() override { TheJournal().Plain(this->Id(), "DidPushEnter"); }
  void DidPushExit() override { TheJournal().Plain(this->Id(), "DidPushExit"); }
  void DidPopEnter() override { TheJournal().Plain(this->Id(), "DidPopEnter"); }
  void DidPopExit() override { TheJournal().Plain(this->Id(), "DidPopExit"); }
  const engine::TypeInfo& GetType() const override { return engine::TypeOf<PushPopJournal>(); }

 private:
  BOOST_DESCRIBE_CLASS(PushPopJournal, (TScreen), (), (), ())
};

// Gives the page form a concrete type of its own, which tests name in Template and Push.
class JournalPage final : public PushPopJournal<Page> {
  ENGINE_CLASS_NOFIELDS(JournalPage, PushPopJournal<Page>)
};
class JournalPopup final : public PushPopJournal<Popup> {
  ENGINE_CLASS_NOFIELDS(JournalPopup, PushPopJournal<Popup>)
};

// A sheet has one enter and one exit pair instead of separate push and pop members, so it cannot
// share the template above.
class JournalSheet final : public Sheet {
 public:
  engine::Task<void> Initialize() override { return TheJournal().Awaited(Id(), "Initialize"); }
  engine::Task<void> WillEnter() override { return TheJournal().Awaited(Id(), "WillEnter"); }
  engine::Task<void> WillExit() override { return TheJournal().Awaited(Id(), "WillExit"); }
  engine::Task<void> Cleanup() override { return TheJournal().Awaited(Id(), "Cleanup"); }
  void DidEnter() override { TheJournal().Plain(Id(), "DidEnter"); }
  void DidExit() override { TheJournal().Plain(Id(), "DidExit"); }
  // Sheets take no name as id; the tests give each one.
  void Name(std::string id) { SetId(std::move(id)); }
  ENGINE_CLASS_NOFIELDS(JournalSheet, Sheet)
};

// An observer of either stack.
template <class TScreen>
class StackJournal final : public IPushPopContainerCallbackReceiver<TScreen> {
 public:
  void BeforePush(TScreen* enter, TScreen* exit) override { Write("BeforePush", enter, exit); }
  void AfterPush(TScreen* enter, TScreen* exit) override { Write("AfterPush", enter, exit); }
  void BeforePop(TScreen* enter, TScreen* exit) override { Write("BeforePop", enter, exit); }
  void AfterPop(TScreen* enter, TScreen* exit) override { Write("AfterPop", enter, exit); }

 private:
  // The entering screen is written first. A null side becomes "-", so the first push reads
  // "BeforePush(A,-)" and popping the last popup reads "BeforePop(-,A)". An exception from Say
  // passes through to the container that made the call.
  static void Write(const char* what, TScreen* enter, TScreen* exit) {
    TheJournal().Say(std::string(what) + "(" + NameOf(enter) + "," + NameOf(exit) + ")");
  }
};

class SheetJournal final : public ISheetContainerCallbackReceiver {
 public:
  void BeforeShow(Sheet* enter, Sheet* exit) override { Write("BeforeShow", enter, exit); }
  void AfterShow(Sheet* enter, Sheet* exit) override { Write("AfterShow", enter, exit); }
  // Hiding brings no sheet in, so the entering side is null and the line starts with "-", as in
  // "BeforeHide(-,S)".
  void BeforeHide(Sheet* exit) override { Write("BeforeHide", nullptr, exit); }
  void AfterHide(Sheet* exit) override { Write("AfterHide", nullptr, exit); }

 private:
  static void Write(const char* what, Sheet* enter, Sheet* exit) {
    TheJournal().Say(std::string(what) + "(" + NameOf(enter) + "," + NameOf(exit) + ")");
  }
};

}  // namespace Orvane::UI::testing
