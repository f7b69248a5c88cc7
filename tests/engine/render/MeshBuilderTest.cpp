/*
 * Builds shapes with MeshBuilder and checks the resulting data without a window or renderer:
 * winding against normals, merged parts, triangle budgets and the chain of coarser copies. Build
 * links those copies through Lod, from the full mesh to the coarse one and, where it pays, on to a
 * distant one. Tests that call Build clear the asset store as their last step, once they are done
 * with the mesh references.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/MeshBuilder.h"
#include "engine/render/Polygon.h"

namespace engine {
namespace {

// Every triangle must face the way its vertices' normals point, or it vanishes under back-face culling.
void ExpectFacesOutward(const MeshData& d, const char* shape) {
  ASSERT_FALSE(d.indices.empty()) << shape;
  for (size_t i = 0; i < d.indices.size(); i += 3) {
    uint32_t a = d.indices[i], b = d.indices[i + 1], c = d.indices[i + 2];
    // The cross product follows the winding order, so swapping two indices would flip its sign.
    // Its length is twice the triangle's area, hence near zero for a sliver, which has no
    // direction worth testing.
    Vec3 facing = glm::cross(d.positions[b] - d.positions[a], d.positions[c] - d.positions[a]);
    if (glm::length(facing) < 1e-9f) continue;  // a sliver at a pole
    // Summing the three normals tests their average direction, so smooth shapes pass although no
    // single normal matches the flat face.
    EXPECT_GT(glm::dot(facing, d.normals[a] + d.normals[b] + d.normals[c]), 0.0f) << shape << ", triangle " << i / 3;
  }
}

// The outline runs counter-clockwise and is concave where the sleeves meet the body, so a simple
// fan of triangles would not do.
const std::vector<Vec2> kShirt = {{-0.3f, 0},   {0.3f, 0},     {0.3f, 0.5f},   {0.5f, 0.4f},  {0.6f, 0.55f},
                                  {0.2f, 0.8f}, {-0.2f, 0.8f}, {-0.6f, 0.55f}, {-0.5f, 0.4f}, {-0.3f, 0.5f}};

TEST(MeshBuilderTest, EveryShapeFacesOutwardAlsoWhenPlacedMirrored) {
  const std::vector<std::pair<const char*, std::function<void(MeshBuilder&, const Placement&)>>> shapes = {
      {"box", [](MeshBuilder& b, const Placement& at) { b.Box({1, 0.5f, 2}, 0.1f, Color::White(), at); }},
      {"sharp box", [](MeshBuilder& b, const Placement& at) { b.Box({1, 1, 1}, 0, Color::White(), at); }},
      {"plane", [](MeshBuilder& b, const Placement& at) { b.Plane({2, 3}, Color::White(), at); }},
      {"extrusion", [](MeshBuilder& b, const Placement& at) { b.Extrude(kShirt, 0.1f, 0.02f, Color::White(), at); }},
      {"lathe",
       [](MeshBuilder& b, const Placement& at) {
         b.Lathe(std::vector<Vec2>{{0.2f, 0}, {0.3f, 0.5f}, {0.1f, 1}}, 12, Color::White(), at);
       }},
      {"tube",
       [](MeshBuilder& b, const Placement& at) {
         b.Tube(std::vector<Vec3>{{0, 0, 0}, {0, 1, 0}, {1, 2, 0}}, 0.1f, 8, Color::White(), at);
       }},
      {"sphere", [](MeshBuilder& b, const Placement& at) { b.Sphere(0.5f, 12, Color::White(), at); }},
      {"capsule", [](MeshBuilder& b, const Placement& at) { b.Capsule(0.2f, 1.0f, 10, Color::White(), at); }},
  };
  for (const auto& [name, build] : shapes) {
    // The second placement scales unevenly, which bends normals unless they are transformed apart
    // from positions. The third mirrors x, which reverses the winding unless the builder turns the
    // triangles back.
    for (const Placement& at :
         {Placement{}, Placement{{1, 2, 3}, {30, 45, 10}, {1, 2, 0.5f}}, Placement{{}, {}, {-1, 1, 1}}}) {
      MeshBuilder b;
      build(b, at);
      ExpectFacesOutward(b.Data(), name);
      ExpectFacesOutward(b.Coarse(), name);
    }
  }
}

TEST(MeshBuilderTest, PartsMergeWithTheirOwnColoursAndPlaces) {
  MeshBuilder b;
  b.Box({1, 1, 1}, 0, Color::Hex(0xFF0000));
  // Vertices from this index on belong to the second box, whose x must be 9.5 or 10.5.
  size_t first = b.Data().positions.size();
  b.Box({1, 1, 1}, 0, Color::Hex(0x0000FF), {{10, 0, 0}});
  const MeshData& d = b.Data();
  EXPECT_EQ(b.TriangleCount(), 24);
  EXPECT_EQ(d.colors.front(), Color::Hex(0xFF0000));
  EXPECT_EQ(d.colors.back(), Color::Hex(0x0000FF));
  for (size_t i = first; i < d.positions.size(); ++i) EXPECT_NEAR(std::abs(d.positions[i].x - 10), 0.5f, 1e-5f);
}

TEST(MeshBuilderTest, ABevelledProductKeepsToItsBudgetAndGetsACoarseCopy) {
  MeshBuilder b;
  b.Box({0.3f, 0.05f, 0.24f}, 0.012f, Color::White());
  b.Box({0.12f, 0.012f, 0.05f}, 0.004f, Color::White(), {{0, 0.03f, -0.09f}});
  EXPECT_LE(b.TriangleCount(), 150);
  // That is 24 for each box, four to each of six faces, with none added for the bevels.
  EXPECT_EQ(b.Data().positions.size(), 48u);  // bevels share the vertices of their faces
  // Two plain boxes of 12 triangles each: the coarse copy has no bevels.
  EXPECT_EQ(b.Coarse().indices.size() / 3, 24u);
  Mesh& mesh = b.Build("folded shirt");
  ASSERT_NE(mesh.Lod(), nullptr);
  EXPECT_EQ(mesh.Lod()->TriangleCount(), 24);
  EXPECT_NEAR(mesh.LocalBounds().Size().x, 0.3f, 1e-5f);
  EXPECT_EQ(MeshBuilder().Box({1, 1, 1}, 0, Color::White()).Build("plain").Lod(), nullptr);  // nothing to save
  assets::Store().Clear();
}

// A few pixels across, a folded top is its body: the collar and the seam go. A table keeps its legs, so it
// keeps its coarse copy rather than float on nothing.
TEST(MeshBuilderTest, ADistantCopyDropsTheThinPartsUnlessTheModelWouldShrink) {
  MeshBuilder shirt;
  shirt.Box({0.26f, 0.045f, 0.22f}, 0.012f, Color::White(), {{0, 0.0225f, 0}});
  shirt.Box({0.1f, 0.008f, 0.05f}, 0, Color::White(), {{0, 0.046f, -0.08f}});    // collar
  shirt.Box({0.24f, 0.003f, 0.008f}, 0, Color::White(), {{0, 0.0455f, 0.04f}});  // seam
  Mesh& mesh = shirt.Build("shirt");
  ASSERT_NE(mesh.Lod(), nullptr);
  // The first Lod is the coarse copy of all three boxes; its own Lod is the distant copy.
  Mesh* distant = mesh.Lod()->Lod();
  ASSERT_NE(distant, nullptr);
  // Twelve triangles are one plain box, the body. Losing the collar lowers the top only from 0.05
  // to 0.045.
  EXPECT_EQ(distant->TriangleCount(), 12);
  // The thresholds must fall along the chain, so that the coarser copy serves the smaller size on
  // screen.
  EXPECT_LT(mesh.Lod()->LodPixels(), mesh.LodPixels());
  EXPECT_NEAR(distant->LocalBounds().Size().x, 0.26f, 1e-5f);

  MeshBuilder table;
  // The top spans heights 0.73 to 0.77 and the legs 0 to 0.73, so without legs the model would
  // shrink from 0.77 to 0.04 high.
  table.Box({1.2f, 0.04f, 0.8f}, 0.01f, Color::White(), {{0, 0.75f, 0}});
  for (float x : {-0.55f, 0.55f})
    for (float z : {-0.35f, 0.35f}) table.Box({0.05f, 0.73f, 0.05f}, 0.01f, Color::White(), {{x, 0.365f, z}});
  EXPECT_TRUE(table.Distant().positions.empty());
  Mesh& standing = table.Build("table");
  ASSERT_NE(standing.Lod(), nullptr);
  EXPECT_EQ(standing.Lod()->Lod(), nullptr);
  assets::Store().Clear();
}

TEST(MeshBuilderTest, ConcaveOutlinesTriangulateIntoTheirOwnArea) {
  std::vector<uint32_t> triangles = polygon::Triangulate(kShirt);
  // A simple outline of n points splits into n - 2 triangles, here 8 with 24 indices.
  ASSERT_EQ(triangles.size(), (kShirt.size() - 2) * 3);
  float area = 0;
  for (size_t i = 0; i < triangles.size(); i += 3) {
    Vec2 a = kShirt[triangles[i]], b = kShirt[triangles[i + 1]], c = kShirt[triangles[i + 2]];
    // This is twice the signed area, positive for a counter-clockwise triangle, so a flipped or
    // flat one fails below.
    float twice = (b - a).x * (c - a).y - (b - a).y * (c - a).x;
    EXPECT_GT(twice, 0.0f);
    area += twice;
  }
  EXPECT_NEAR(area, polygon::SignedArea(kShirt), 1e-4f);
  // The same outline reversed must yield as many triangles, so callers may pass either direction.
  std::vector<Vec2> clockwise(kShirt.rbegin(), kShirt.rend());
  EXPECT_EQ(polygon::Triangulate(clockwise).size(), triangles.size());
}

}  // namespace
}  // namespace engine
