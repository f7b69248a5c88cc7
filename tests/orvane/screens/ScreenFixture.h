#pragma once
// A world with the framework's root and the interface on a real canvas, the
// screens' settings, templates registered as resources, and screens that write
// every lifecycle call into a journal.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Asset.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Ui.h"
#include "orvane/core/AppFixture.h"
#include "orvane/screens/DefaultTransitionSetting.h"
#include "orvane/screens/Screen.h"

namespace Orvane::UI::testing {

// What the screens and observers of a test say, in order.
struct Journal {
  std::vector<std::string> lines;
  // Awaited members that wait for the test: "Id:Member" to its gate.
  std::map<std::string, engine::TaskCompletionSource<>> gates;
  // "Id:Member" that fail.
  std::vector<std::string> failing;

  std::vector<std::string> Take() { return std::exchange(lines, {}); }
  engine::Task<void> Awaited(const std::string& id, const char* member);
  void Plain(const std::string& id, const char* member) { Say(id + ":" + member); }
  // Writes the line; throws when it is one of the failing ones.
  void Say(const std::string& line);
};
// The journal of the running test.
Journal& TheJournal();

std::string NameOf(const ScreenBase* screen);

class ScreenFixture : public Orvane::testing::AppFixture {
 protected:
  // Blank: settings made afresh. Drawn: the renderer (over a current GL context)
  // draws the interface, and the settings and backdrop are the shipped ones.
  enum class Kind { Blank, Drawn };
  explicit ScreenFixture(Kind kind = Kind::Blank);
  ~ScreenFixture() override;

  // A dormant template of a screen kind, registered as a resource under `name`.
  template <class TScreen>
  TScreen& Template(const std::string& name) {
    engine::Node& node = engine::Node::Create<engine::RectTransform>(name, &library_->GetTransform());
    engine::resources::RegisterTemplate(name, [ref = engine::Ref<engine::Node>(node)] { return ref.Get(); });
    return node.AddComponent<TScreen>();
  }
  // A container filling the canvas, clipped to its rectangle.
  template <class TContainer>
  TContainer& Container(const std::string& name = {}) {
    engine::Node& node = engine::ui::Stretch("container", canvas_->GetTransform()).GetNode();
    node.AddComponent<engine::RectMask>();
    return node.AddComponent<TContainer>([&](TContainer& c) { c.displayName = name; });
  }
  // Runs frames until the handle ends, at most `limit` of them.
  void Await(const AsyncProcessHandlePtr& handle, int limit = 200);
  static std::string ErrorOf(const AsyncProcessHandle& handle);

  // A transition that must end with `error`.
  struct FailingStart {
    const char* what;
    std::function<AsyncProcessHandlePtr()> start;
    const char* error;
  };
  // Runs each start to its end and checks its error; a frame later `unchanged`
  // checks that the container stands as it stood before.
  void ExpectEachFails(const std::vector<FailingStart>& starts, const std::function<void()>& unchanged);

  engine::Input& input;
  DefaultTransitionSetting& settings;
  engine::Canvas& Canvas() const { return *canvas_; }
  Journal journal;

 private:
  engine::Node* library_ = nullptr;
  engine::Canvas* canvas_ = nullptr;
};

}  // namespace Orvane::UI::testing
