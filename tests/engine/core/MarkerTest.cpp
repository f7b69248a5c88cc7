/*
 * Attaches markers to a component type and to one of its fields, then looks them up by marker type
 * and field name, on the class itself and on a subclass that declares none.
 */
#include <gtest/gtest.h>

#include "engine/scene/Component.h"

namespace engine {
namespace {

struct Flags {};
struct Icon {
  std::string name;
};

class Marked : public Component {
 public:
  int mask = 0;
  friend std::vector<TypeMarker> EngineMarkers(std::type_identity<Marked>) {
    // An empty field name puts the marker on the type itself; a member's name puts it on that
    // field.
    return {{"", Icon{"marked"}}, {"mask", Flags{}}};
  }
  ENGINE_CLASS(Marked, Component, (mask), (), ())
};

class Derived : public Marked {
  ENGINE_CLASS_NOFIELDS(Derived, Marked)
};

TEST(MarkerTest, MarkersSitOnTheTypeOrAFieldAndAreFoundThroughTheBases) {
  const TypeInfo& marked = TypeOf<Marked>();
  ASSERT_NE(marked.FindMarker<Icon>(), nullptr);
  EXPECT_EQ(marked.FindMarker<Icon>()->name, "marked");
  EXPECT_NE(marked.FindMarker<Flags>("mask"), nullptr);
  EXPECT_EQ(marked.FindMarker<Flags>(), nullptr) << "the type itself carries no Flags";
  EXPECT_EQ(marked.FindMarker<Icon>("mask"), nullptr);

  const TypeInfo& derived = TypeOf<Derived>();
  EXPECT_TRUE(derived.Markers().empty()) << "a subclass does not repeat its base's markers";
  // FindMarker goes on into the base, although Markers lists only what the type itself declares.
  EXPECT_NE(derived.FindMarker<Flags>("mask"), nullptr);
}

}  // namespace
}  // namespace engine
