/*
 * Checks text formatting on its own, then loads small locale folders written by the fixture and
 * follows the strings as the selected locale changes. The loaded tables, the selection and the
 * events are shared by the whole process, so the fixture resets them after each test. A described
 * struct at the end shows a localized string being read from JSON and written back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Reflection.h"
#include "engine/locale/Localization.h"
#include "engine/locale/LocalizedString.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(Localization, FormatPutsArgumentsInAndNeverReadsThemAsPatterns) {
  struct Case {
    const char* pattern;
    std::vector<TextArgument> arguments;
    const char* expected;
  };
  // Doubled braces give one literal brace. A slot with no matching argument, such as {2} when
  // there is one argument, stays in the text, as do a negative index, a name and an unclosed
  // brace.
  const Case cases[] = {
      {"{0} items left", {3}, "3 items left"},
      {"{1} of {0}", {"a", "b"}, "b of a"},
      {"{0}{1}", {"{1}", "x"}, "{1}x"},  // an argument that looks like a slot stays as it is
      {"{{0}} is {0}", {1.5f}, "{0} is 1.5"},
      {"{2} {-1} {x} {0", {7}, "{2} {-1} {x} {0"},
      {"level {0}", {int64_t{12345678901}}, "level 12345678901"},
  };
  for (const Case& c : cases) EXPECT_EQ(localization::Format(c.pattern, c.arguments), c.expected) << c.pattern;
}

class LocalizationTest : public ::testing::Test {
 protected:
  // The zh-Hans table leaves out "loading" on purpose, so that a lookup there has to fall back to
  // English.
  void SetUp() override {
    folder = fs::path(::testing::TempDir()) / ("hemline-locale-" + std::to_string(::getpid()));
    fs::create_directories(folder / "en");
    fs::create_directories(folder / "zh-Hans");
    Write("locales.json", R"([{"code": "en", "name": "English"}, {"code": "zh-Hans", "name": "简体中文"}])");
    Write("en/Messages.json", R"({"itemBoxCount": "{0} items left", "loading": "Loading"})");
    Write("zh-Hans/Messages.json", R"({"itemBoxCount": "剩余 {0} 件"})");
  }
  void TearDown() override {
    // Without this, the tables, the selection and the listeners, which capture locals of the
    // finished test, would carry over into the next one.
    localization::Reset();
    fs::remove_all(folder);
  }
  void Write(const char* file, const char* text) { std::ofstream(folder / file) << text; }

  fs::path folder;
};

TEST_F(LocalizationTest, StringsFollowTheSelectedLocaleAndRaiseTheirChangeEvents) {
  int ready = 0;
  // Subscribed before loading, because loading is what raises the event.
  localization::Ready() += Callback<>::Function(nullptr, [&] { ++ready; });
  std::vector<std::string> errors;
  ASSERT_TRUE(localization::InitializeFromFolder(folder.string(), errors)) << errors.front();
  EXPECT_TRUE(localization::IsReady());
  EXPECT_EQ(ready, 1);
  ASSERT_EQ(localization::Locales().size(), 2u);
  EXPECT_EQ(localization::Selected().code, "en");

  LocalizedString label("Messages", "itemBoxCount");
  // The argument fills slot {0}, so "{0} items left" reads "5 items left".
  label.Arguments().push_back(5);
  EXPECT_EQ(label.Text(), "5 items left");
  std::vector<std::string> shown;
  label.changed +=
      Callback<const std::string&>::Function(nullptr, [&](const std::string& text) { shown.push_back(text); });
  LocalizedString copy = label;  // takes the reference and arguments, not the listener
  std::vector<std::string> locales;
  localization::Changed() +=
      Callback<const Locale&>::Function(nullptr, [&](const Locale& l) { locales.push_back(l.code); });

  EXPECT_TRUE(localization::Select("zh-Hans"));
  // One entry only: the label's listener ran once with the argument already put in, and the copy
  // added nothing.
  EXPECT_EQ(shown, std::vector<std::string>{"剩余 5 件"});
  EXPECT_EQ(copy.Text(), "剩余 5 件");
  EXPECT_TRUE(localization::Select(1));  // already selected: no event
  EXPECT_FALSE(localization::Select("fr"));
  // With two locales the valid indices are 0 and 1, so 2 is just past the end.
  EXPECT_FALSE(localization::Select(2));
  // Of the four Select calls only the first changed the locale; the repeated one and the two
  // refused ones raised nothing.
  EXPECT_EQ(locales, std::vector<std::string>{"zh-Hans"});
  EXPECT_EQ(localization::SelectedIndex(), 1);

  // A text the selected locale lacks falls back to the first locale's, then to the key.
  EXPECT_EQ(localization::Get("Messages", "loading"), "Loading");
  EXPECT_EQ(localization::Get("Messages", "nowhere"), "nowhere");

  // Loading again keeps the selection.
  ASSERT_TRUE(localization::InitializeFromFolder(folder.string(), errors));
  EXPECT_EQ(localization::Selected().code, "zh-Hans");
  // Ready is raised by each successful load, not just by the first.
  EXPECT_EQ(ready, 2);
}

TEST_F(LocalizationTest, BadTablesAreNamedByFileAndKey) {
  // The number 3 is not a text, so this one entry is bad while "loading" beside it is good.
  Write("zh-Hans/Messages.json", R"({"itemBoxCount": 3, "loading": "加载中"})");
  std::vector<std::string> errors;
  // The load reports failure and yet keeps the entries it could read, so the Select and Get below
  // still work.
  EXPECT_FALSE(localization::InitializeFromFolder(folder.string(), errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Messages.json: itemBoxCount"), std::string::npos) << errors[0];
  localization::Select("zh-Hans");
  EXPECT_EQ(localization::Get("Messages", "loading"), "加载中");  // the rest of the table still reads
}

struct Label {
  LocalizedString text;
};
// The description lists the member by name, which lets field::ReadMembers and field::WriteMembers
// reach it.
BOOST_DESCRIBE_STRUCT(Label, (), (text))

TEST_F(LocalizationTest, ALabelAuthorsItsReferenceAsJson) {
  std::vector<std::string> errors;
  localization::InitializeFromFolder(folder.string(), errors);
  Label label;
  JsonContext context;
  field::ReadMembers(label, Json::Parse(R"({"text": {"table": "Messages", "key": "loading"}})"), context);
  EXPECT_TRUE(context.errors.empty());
  EXPECT_EQ(label.text.Text(), "Loading");
  // The authored reference is written back, not the text it resolves to.
  EXPECT_EQ(field::WriteMembers(label, context).Dump(), R"({"text":{"table":"Messages","key":"loading"}})");
}

}  // namespace
}  // namespace engine
