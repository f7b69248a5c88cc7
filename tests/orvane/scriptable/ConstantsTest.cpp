/*
 * Checks constants, which only hold a value and print it with their name, and references, which
 * read either a local value or a variable asset. The Gauge type embeds two references so that they
 * are filled from JSON as in a real asset. A reference looks at its switch at each access and
 * passes writes on to the variable's own setter, so clamping and change events still apply.
 */
#include "ScriptableFixture.h"
#include "orvane/scriptable/ScriptableConstant.h"
#include "orvane/scriptable/VariableReference.h"

namespace Orvane::Scriptable {
namespace {

// An asset with reference fields, as a component or asset embeds them.
class Gauge : public engine::Asset {
 public:
  FloatReference maxValue;
  IntReference count;
  ENGINE_CLASS(Gauge, engine::Asset, (maxValue, count), (), ())
};

class ConstantsTest : public testing::ScriptableFixture {
 protected:
  // The loader finds types by name, so Gauge must be registered before a test loads one.
  ConstantsTest() { engine::types::Register<Gauge>(); }
};

TEST_F(ConstantsTest, AConstantReadsItsValueAndPrintsItsName) {
  EXPECT_EQ(Load<IntConstant>(R"({"type":"IntConstant","name":"slots","value":12})").Value(), 12);
  EXPECT_EQ(Load<FloatConstant>(R"({"type":"FloatConstant","name":"tax","value":0.1})").ToString(), "tax : 0.1");
  EXPECT_EQ(Load<StringConstant>(R"({"type":"StringConstant","name":"none"})").ToString(), "none : ");
}

TEST_F(ConstantsTest, AReferenceReadsItsLocalValueOrItsVariable) {
  auto& hp = Load<FloatVariable>(R"({"type":"FloatVariable","name":"hp","initialValue":40})");
  auto& gauge =
      Load<Gauge>(R"({"type":"Gauge","name":"g","maxValue":{"useLocal":true,"localValue":3,"variable":"hp"}})");
  EXPECT_EQ(gauge.maxValue.Value(), 3);
  // While the local value is in use, a write stays in the gauge and leaves the shared variable at
  // 40.
  gauge.maxValue.SetValue(5);
  EXPECT_EQ(hp.Value(), 40);

  // Switching changes what is read, and later changes of the variable are seen.
  gauge.maxValue.useLocal = false;
  EXPECT_EQ(gauge.maxValue.Value(), 40);
  hp.SetValue(41);
  EXPECT_EQ(gauge.maxValue.Value(), 41);
  // This reference was not given in the JSON and has neither a local value switched on nor a
  // variable, so reading it throws.
  EXPECT_THROW(gauge.count.Value(), engine::NullReferenceError);
}

TEST_F(ConstantsTest, AWriteThroughAReferenceGoesThroughTheVariablesSetter) {
  auto& stock = Load<IntVariable>(R"({"type":"IntVariable","name":"stock","isClamped":true})");
  int changes = 0;
  stock.AddOnValueChanged(engine::Callback<int>::Function(nullptr, [&](int) { ++changes; }));
  IntReference ref{.variable = &stock};
  // Clamped to the default range of 0 to 100, the first write stores 100 and raises one change.
  // The second clamps to the same 100 and raises none.
  ref.SetValue(150);
  ref.SetValue(150);
  EXPECT_EQ(stock.Value(), 100);
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace Orvane::Scriptable
