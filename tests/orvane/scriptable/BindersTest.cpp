/*
 * Checks the components that tie a scriptable variable to a label, slider, toggle, input field,
 * image, colour or event. A test loads variables from small JSON texts, attaches a binder through
 * Bound or directly to a node, and then changes one side to see what happens on the other. Some
 * binders carry changes both ways, others only one way, and several checks rest on a variable
 * staying silent when it is set to the value it already has.
 */
#include <gmock/gmock.h>

#include "ScriptableFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "orvane/scriptable/BindColor.h"
#include "orvane/scriptable/BindComparisonToZephalEvent.h"
#include "orvane/scriptable/BindControls.h"
#include "orvane/scriptable/BindText.h"

namespace Orvane::Scriptable {
namespace {

using Comparator = BindComparisonToZephalEvent::Comparator;

class BindersTest : public testing::ScriptableFixture {
 protected:
  // The canvas member is initialized before this body runs, so it already exists when the
  // interface is installed in the world.
  BindersTest() { engine::ui::Install(world); }

  // A control on an interface object of its own, with a binder set up by `init`.
  template <class Control, class Binder>
  std::pair<Control&, Binder&> Bound(const std::function<void(Binder&)>& init) {
    engine::Node& node = engine::Node::Create<engine::RectTransform>("control", &canvas.GetTransform());
    Control& control = node.AddComponent<Control>();
    // The control is added before the binder, which works on the control of its own node. The
    // settings go in through init, so they are in place when the binder first shows its value.
    return {control, node.AddComponent<Binder>(init)};
  }
  template <class V>
  V& Variable(const std::string& type, const std::string& fields = "") {
    // The number of stored assets goes into the name to keep names apart: with three assets stored
    // and no extra fields the text is {"type":"IntVariable","name":"v3"}. Extra fields must begin
    // with a comma.
    return Load<V>(R"({"type":")" + type + R"(","name":"v)" + std::to_string(store.Count()) + "\"" + fields + "}");
  }

  engine::Canvas& canvas = engine::Node::Create<engine::RectTransform>("Canvas").AddComponent<engine::Canvas>();
};

TEST_F(BindersTest, ALabelShowsTheSelectedValueBetweenPrefixAndSuffix) {
  auto& index = Variable<IntVariable>("IntVariable");
  auto [label, binder] = Bound<engine::Text, BindText>([&](BindText& b) {
    b.type = CustomVariableType::Int;
    b.intVariable = &index;
    b.prefix = "[";
    b.suffix = "]";
    b.increment = 1;
    b.isClamped = true;
    b.minMaxInt = {0, 99};
  });
  // The variable starts at 0 and the increment of 1 is added for display only.
  EXPECT_EQ(label.GetText(), "[1]");
  index.SetValue(150);
  // Clamping comes before the increment: 150 becomes 99, then 100. The other order would show 99.
  EXPECT_EQ(label.GetText(), "[100]");
  label.SetText("untouched");
  // Setting the same value again raises no change, so the text written by hand stays.
  index.SetValue(150);
  EXPECT_EQ(label.GetText(), "untouched");

  auto& open = Variable<BoolVariable>("BoolVariable");
  auto [flag, flagBinder] = Bound<engine::Text, BindStyledText>([&](BindStyledText& b) {
    b.type = CustomVariableType::Bool;
    b.boolVariable = &open;
  });
  EXPECT_EQ(flag.GetText(), "False");
  open.Toggle();
  EXPECT_EQ(flag.GetText(), "True");
}

TEST_F(BindersTest, FloatsRoundHalvesToEvenWithoutTrailingZeros) {
  struct Case {
    float value;
    const char* text;
  };
  // 0.125 and 0.375 are exact in binary, so they are true halves and go to the even digit: 0.12
  // and 0.38. 2.675f is stored slightly below 2.675 and rounds down, and -1.005f likewise ends as
  // -1.00, printed without its zeros.
  for (Case c : {Case{0.125f, "0.12"}, {0.375f, "0.38"}, {2.675f, "2.67"}, {2.5f, "2.5"}, {3, "3"}, {-1.005f, "-1"}})
    EXPECT_EQ(RoundedText(c.value, 2), c.text) << c.value;
  EXPECT_EQ(RoundedText(1.23456f, 0), "1");
  EXPECT_THROW(RoundedText(1, 16), engine::ArgumentOutOfRangeError);
}

TEST_F(BindersTest, ALabelWithoutATypeStaysInert) {
  ExpectErrors(1);
  testing::LogLines log;
  auto& price = Variable<FloatVariable>("FloatVariable");
  // The variable is assigned but the type is not, so the binder logs one line and does not follow
  // the variable.
  auto [label, binder] = Bound<engine::Text, BindText>([&](BindText& b) { b.floatVariable = &price; });
  price.SetValue(4);
  EXPECT_EQ(label.GetText(), "");
  EXPECT_THAT(log.lines, ::testing::ElementsAre("Select a type for this binding component"));
}

TEST_F(BindersTest, ASliderAndAClampedVariableSettleInOneRoundTrip) {
  auto& volume =
      Variable<FloatVariable>("FloatVariable", R"(,"initialValue":0.5,"isClamped":true,"minMax":{"x":0,"y":1})");
  auto [slider, binder] = Bound<engine::Slider, BindSlider>([&](BindSlider& b) { b.floatVariable = &volume; });
  slider.SetRange(0, 10);
  EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
  // The variable clamps 5 to 1, and that change from 0.5 is written back to the slider.
  slider.SetValue(5);
  EXPECT_FLOAT_EQ(volume.Value(), 1);
  EXPECT_FLOAT_EQ(slider.Value(), 1);
  // 6 also clamps to 1, which the variable already holds. No change is raised, so nothing moves
  // the slider back and it stays at 6 until the variable next changes.
  slider.SetValue(6);
  EXPECT_FLOAT_EQ(volume.Value(), 1);
  EXPECT_FLOAT_EQ(slider.Value(), 6);
  volume.SetValue(0.25f);
  EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
}

TEST_F(BindersTest, AToggleFollowsItsVariableBothWays) {
  auto& music = Variable<BoolVariable>("BoolVariable", R"(,"initialValue":true)");
  auto [toggle, binder] = Bound<engine::Toggle, BindToggle>([&](BindToggle& b) { b.boolVariable = &music; });
  EXPECT_TRUE(toggle.IsOn());
  toggle.SetIsOn(false);
  EXPECT_FALSE(music.Value());
  music.Toggle();
  EXPECT_TRUE(toggle.IsOn());
}

TEST_F(BindersTest, AnInputFieldIsCopiedOnceThenWritesTheVariable) {
  auto& shopName = Variable<StringVariable>("StringVariable", R"(,"initialValue":"Hemline")");
  auto [field, binder] =
      Bound<engine::TextField, BindInputField>([&](BindInputField& b) { b.stringVariable = &shopName; });
  EXPECT_EQ(field.GetText(), "Hemline");
  field.SetText("Hem");
  EXPECT_EQ(shopName.Value(), "Hem");
  // The field took its text from the variable once at the start; later changes of the variable do
  // not overwrite what was typed.
  shopName.SetValue("Other");
  EXPECT_EQ(field.GetText(), "Hem");
}

TEST_F(BindersTest, AnImageFillsByValueOverMaximumAndAZeroMaximumShowsNothing) {
  auto& stock = Variable<FloatVariable>("FloatVariable", R"(,"initialValue":30)");
  auto& capacity = Variable<FloatVariable>("FloatVariable", R"(,"initialValue":60)");
  auto [image, binder] = Bound<engine::Image, BindFillingImage>([&](BindFillingImage& b) {
    b.floatVariable = &stock;
    b.maxValue.variable = &capacity;
  });
  EXPECT_EQ(image.Type(), engine::ImageType::Filled);
  EXPECT_FLOAT_EQ(image.FillAmount(), 0.5f);
  // A change of the maximum alone does not refresh the image, which keeps 30 / 60 until the stock
  // changes.
  capacity.SetValue(120);
  EXPECT_FLOAT_EQ(image.FillAmount(), 0.5f);
  // 60 / 120 is again 0.5, which proves that the new maximum is read now; the old one would have
  // given 1.
  stock.SetValue(60);
  EXPECT_FLOAT_EQ(image.FillAmount(), 0.5f);
  // The stock has to change as well before the zero maximum is looked at. The fill is then 0 and
  // not the result of a division by zero.
  capacity.SetValue(0);
  stock.SetValue(10);
  EXPECT_FLOAT_EQ(image.FillAmount(), 0);
}

TEST_F(BindersTest, GraphicsAndRenderersTakeTheColour) {
  auto& tint = Variable<ColorVariable>("ColorVariable", R"(,"initialValue":{"r":1,"g":0,"b":0,"a":1})");
  auto [graphic, binder] =
      Bound<engine::Image, BindGraphicColor>([&](BindGraphicColor& b) { b.colorVariable = &tint; });
  auto& renderer = engine::Node::Create("shelf").AddComponent<engine::MeshRenderer>();
  renderer.GetNode().AddComponent<BindRendererColor>([&](BindRendererColor& b) { b.colorVariable = &tint; });
  EXPECT_EQ(graphic.GetColor(), engine::Color(1, 0, 0, 1));
  tint.SetValue(engine::Color(0, 0, 1, 1));
  EXPECT_EQ(graphic.GetColor(), engine::Color(0, 0, 1, 1));
  EXPECT_EQ(renderer.GetColor(), engine::Color(0, 0, 1, 1));
}

TEST_F(BindersTest, AComparisonInvokesItsEventAtEachEvaluationThatHolds) {
  auto& count = Variable<IntVariable>("IntVariable", R"(,"initialValue":4)");
  struct Case {
    Comparator comparison;
    std::vector<int> values;
    int invoked;  // including the first frame's evaluation of 4
  };
  // With a limit of 5, SMALLER holds for the starting 4 and for 3 and 2, so three times.
  // BIGGER_OR_EQUAL holds for 5 and 7 only. Consecutive matches each count, not just the step from
  // false to true.
  for (const Case& c : {Case{Comparator::SMALLER, {3, 5, 6, 2}, 3}, Case{Comparator::BIGGER_OR_EQUAL, {5, 7, 1}, 2}}) {
    int invoked = 0;
    auto& binder = engine::Node::Create("compare").AddComponent<BindComparisonToZephalEvent>([&](auto& b) {
      b.type = CustomVariableType::Int;
      b.intVariable = &count;
      b.intComparer = {.useLocal = true, .localValue = 5, .variable = {}};
      b.comparison = c.comparison;
      b.zephalEvent.AddListener(engine::Callback<>::Function(nullptr, [&] { ++invoked; }));
    });
    // The first evaluation happens in this frame, before the loop sets any value.
    Frames(1);
    for (int v : c.values) count.SetValue(v);
    EXPECT_EQ(invoked, c.invoked);
    // Puts the starting value back for the next case. This may invoke the event once more, which
    // is harmless as the count has been checked. The binder is then destroyed because its callback
    // refers to this pass's local counter.
    count.SetValue(4);
    world.DestroyImmediate(binder.GetNode());
  }
}

TEST_F(BindersTest, FloatsCompareApproximatelyAndBoolsOnlyForEquality) {
  int invoked = 0;
  auto counter = engine::Callback<>::Function(nullptr, [&] { ++invoked; });
  auto& binder = engine::Node::Create("compare").AddComponent<BindComparisonToZephalEvent>();
  binder.floatComparer = {.useLocal = true, .localValue = 0.1f, .variable = {}};
  binder.boolComparer = {.useLocal = true, .localValue = true, .variable = {}};
  binder.comparison = Comparator::BIGGER;
  binder.zephalEvent.AddListener(counter);
  binder.Evaluate(true);
  binder.Evaluate(false);
  // With BIGGER set, a bool is still tested for equality: true matches the local true and false
  // does not. An ordering test would have given 0.
  EXPECT_EQ(invoked, 1);
  binder.comparison = Comparator::EQUAL;
  // The next float above 0.1 counts as equal, while 0.1001 is too far off, so the total rises by
  // one.
  binder.Evaluate(std::nextafter(0.1f, 1.0f));
  binder.Evaluate(0.1001f);
  EXPECT_EQ(invoked, 2);
}

}  // namespace
}  // namespace Orvane::Scriptable
