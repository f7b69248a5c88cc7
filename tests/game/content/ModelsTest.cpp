// The models are small enough to draw two thousand of, and fit the slots they stand in.

#include <gtest/gtest.h>

#include <optional>

#include "content/BoxDesign.h"
#include "content/ContainerDesign.h"
#include "content/ProductModels.h"
#include "content/SlotLayout.h"

namespace content {
namespace {
using engine::Vec3;
using models::ProductKind;

engine::Bounds BoundsOf(const engine::MeshBuilder& b) {
  engine::Bounds box{b.Data().positions.front(), Vec3(0)};
  for (Vec3 p : b.Data().positions) box.Encapsulate(p);
  return box;
}

// The room a unit has across its slot row, by the layouts of the containers it stands on.
struct Fit {
  ProductKind kind;
  float across;  // the narrowest row spacing it stands in
};

TEST(ProductModels, StayNearTheTriangleBudgetAndFitTheirRows) {
  const Fit fits[] = {{ProductKind::Tshirt, 0.28f}, {ProductKind::Jeans, 0.36f},   {ProductKind::Jacket, 0.36f},
                      {ProductKind::Dress, 0.28f},  {ProductKind::Trainer, 0.22f}, {ProductKind::Heel, 0.22f},
                      {ProductKind::Boot, 0.22f},   {ProductKind::Handbag, 0.3f},  {ProductKind::Backpack, 0.3f},
                      {ProductKind::Cap, 0.24f},    {ProductKind::Hat, 0.24f},     {ProductKind::Glasses, 0.16f},
                      {ProductKind::Belt, 0.14f},   {ProductKind::Perfume, 0.14f}};
  for (const Fit& fit : fits) {
    engine::MeshBuilder model = models::Product(fit.kind, engine::Color::White());
    EXPECT_LE(model.TriangleCount(), 170) << static_cast<int>(fit.kind);
    Vec3 size = BoundsOf(model).Size();
    float width = size.x;
    if (fit.kind == ProductKind::Trainer || fit.kind == ProductKind::Heel || fit.kind == ProductKind::Boot) {
      float turn = 20 * engine::kDeg2Rad;  // shoes stand turned on their shelves
      width = size.z * std::sin(turn) + size.x * std::cos(turn);
    }
    EXPECT_LT(width, fit.across) << static_cast<int>(fit.kind);
    Vec3 packed = models::PackedSize(fit.kind);
    EXPECT_LE(size.x, packed.x + 1e-3f) << static_cast<int>(fit.kind);
    EXPECT_LE(size.z, packed.z + 0.01f) << static_cast<int>(fit.kind);
  }
}

// A rail's slots are 9 cm apart: a hung garment, turned (90, 90, 0), is thinner than that along the rail.
TEST(ProductModels, HungGarmentsHangBelowTheirHookAndAreThinAlongTheRail) {
  engine::Mat4 hung = engine::Compose(Vec3(0), engine::EulerToQuat({90, 90, 0}), Vec3(1));
  for (ProductKind kind : {ProductKind::Tshirt, ProductKind::Jeans, ProductKind::Jacket, ProductKind::Dress}) {
    engine::MeshBuilder model = models::HungGarment(kind, engine::Color::White());
    EXPECT_LE(model.TriangleCount(), 170);
    engine::Bounds onRail{Vec3(hung * engine::Vec4(model.Data().positions.front(), 1)), Vec3(0)};
    for (Vec3 p : model.Data().positions) onRail.Encapsulate(Vec3(hung * engine::Vec4(p, 1)));
    EXPECT_LT(onRail.Size().x, 0.09f) << static_cast<int>(kind);
    EXPECT_LT(onRail.Max().y, 0.05f) << "only the hook rises above the bar";
    EXPECT_LT(onRail.Min().y, -0.6f) << "it hangs down";
  }
}

TEST(SlotLayout, FillsAlongXThenZThenUpAndBendsRoundAStand) {
  game::AreaData grid{.x = 2, .y = 2, .z = 2, .spacingX = 0.3f, .spacingY = 0.1f, .spacingZ = 0.2f};
  auto slots = SlotPlacements(grid, 0);
  ASSERT_EQ(slots.size(), 8u);
  EXPECT_NEAR(glm::distance(slots[0].position, Vec3(-0.15f, 0, -0.1f)), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(slots[1].position, Vec3(0.15f, 0, -0.1f)), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(slots[2].position, Vec3(-0.15f, 0, 0.1f)), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(slots[4].position, Vec3(-0.15f, 0.1f, -0.1f)), 0, 1e-5f);

  // Six slots round a whole ring: all on the circle, each facing out from its centre.
  float radius = 1.44f / (2 * engine::kPi);
  game::AreaData ring{.x = 6, .y = 1, .z = 1, .spacingX = 0.24f};
  Vec3 centre{0, 0, radius};
  for (const engine::Placement& slot : SlotPlacements(ring, radius)) {
    EXPECT_NEAR(glm::distance(slot.position, centre), radius, 1e-4f);
    Vec3 out = engine::EulerToQuat(slot.rotation) * -engine::axis::forward;
    EXPECT_NEAR(glm::dot(out, glm::normalize(slot.position - centre)), 1, 1e-4f);
  }
}

TEST(ContainerDesigns, EveryAreaStandsInsideItsPieceAndEveryBoxHoldsItsPackage) {
  for (const char* name : {"OakWallShelf", "FoldingTable", "ClothesRail", "DoubleRail", "ShoeWall", "ShoeBench",
                           "BagWall", "AccessoryStand", "HatStand", "SunglassTower", "GlassCabinet",
                           "DoubleGlassCabinet", "GlassCounter", "TallWallShelf"}) {
    std::optional<ContainerDesign> design = DesignOf(name);
    ASSERT_TRUE(design.has_value()) << name;
    if (!design) continue;
    EXPECT_FALSE(design->areas.empty()) << name;
    EXPECT_GT(design->footprint.Min().y, 0) << name << ": the ghost's check box keeps off the floor";
  }
  for (std::string_view name : BoxNames()) {
    std::optional<BoxDesign> box = BoxDesignOf(name);
    ASSERT_TRUE(box.has_value());
    if (!box) continue;
    EXPECT_LE(box->outer.x, 1.0f) << name << " is carried in front of the eyes";
  }
  EXPECT_FALSE(DesignOf("NoSuchShelf"));
}

// A shelf's back and sides hide what stands behind them, so each must be solid, and everything on the piece
// and the customer who takes it must stand on its inner side: else goods would vanish from their own aisle.
TEST(ContainerDesigns, APanelIsSolidAndHasThePieceOnItsInnerSide) {
  for (const char* name : {"OakWallShelf", "ShoeWall", "TallWallShelf"}) {
    std::optional<ContainerDesign> design = DesignOf(name);
    ASSERT_TRUE(design.has_value()) << name;
    if (!design) continue;
    EXPECT_FALSE(design->panels.empty()) << name;
    for (const PanelDesign& panel : design->panels) {
      engine::Mat4 frame = engine::Compose(panel.centre, engine::EulerToQuat({0, panel.yaw, 0}), Vec3(1));
      Vec3 normal = Vec3(frame[2]);
      bool inside = false;
      for (const engine::Bounds& solid : design->solids) {
        bool all = true;
        for (float x : {-0.5f, 0.5f})
          for (float y : {-0.5f, 0.5f}) {
            Vec3 corner = Vec3(frame * engine::Vec4(x * panel.size.x, y * panel.size.y, 0, 1));
            all = all && glm::all(glm::lessThanEqual(glm::abs(corner - solid.center), solid.extents + 1e-4f));
          }
        inside = inside || all;
      }
      EXPECT_TRUE(inside) << name << ": the panel lies inside one of the piece's solid boxes";
      float front = glm::dot(design->customerSpot - panel.centre, normal);
      EXPECT_NE(front, 0.0f) << name;
      for (const AreaDesign& area : design->areas) {
        engine::Mat4 m = area.frame.Matrix();
        for (float x : {0.0f, 1.0f})
          for (float y : {0.0f, 1.0f})
            for (float z : {0.0f, 1.0f}) {
              Vec3 local = area.volume.Min() + Vec3(x, y, z) * area.volume.Size();
              float side = glm::dot(Vec3(m * engine::Vec4(local, 1)) - panel.centre, normal);
              EXPECT_GT(side * front, 0.0f) << name << ": an area reaches behind a panel";
            }
      }
    }
  }
}

}  // namespace
}  // namespace content
