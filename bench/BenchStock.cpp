/*
 * Fills a shop with shelves of goods, piles of boxes and standing people. The short BuildStock
 * works out the bench shop's layout from the counts and passes it to the longer one, which creates
 * the shared meshes once and places them many times. Goods, boxes and people share one material;
 * the people's white parts get their colours per renderer. Positions come from index arithmetic,
 * so equal counts give the same scene.
 */
#include <array>
#include <vector>

#include "BenchModels.h"
#include "BenchScene.h"
#include "engine/render/Occluder.h"
#include "engine/scene/Node.h"

namespace bench {
using namespace engine;
namespace {

// Has to equal the kinds times the colours in models::Product, because it sizes the mesh list and
// wraps the product numbers.
constexpr int kProducts = 48;
constexpr int kShelfLevels = 4;
// Taken from the boards of models::Shelf: the pitch between levels and the top of the lowest
// board.
constexpr float kLevelHeight = 0.45f, kFirstLevel = 0.135f;

struct Look {
  Color skin, hair, top, legs;
};
const std::array<Look, 6> kLooks = {
    {{Color::Hex(0xF1C7A5), Color::Hex(0x3B2A20), Color::Hex(0xEE7B5B), Color::Hex(0x3D5A98)},
     {Color::Hex(0x8D5B3E), Color::Hex(0x1C1A19), Color::Hex(0xF4EEE4), Color::Hex(0x33383D)},
     {Color::Hex(0xE8B890), Color::Hex(0xC98B3A), Color::Hex(0x1F6F6B), Color::Hex(0xD2A877)},
     {Color::Hex(0xC68C64), Color::Hex(0x5A3A28), Color::Hex(0xF2C14E), Color::Hex(0x2B2D31)},
     {Color::Hex(0xF6D2B8), Color::Hex(0x9A9A9A), Color::Hex(0x8E4A6B), Color::Hex(0x5B6B7A)},
     {Color::Hex(0x6E4630), Color::Hex(0x111111), Color::Hex(0x5FA36A), Color::Hex(0x3D5A98)}}};

void Stock(Transform& shelf, const std::vector<Mesh*>& products, Material& goods, int count, int first) {
  for (int i = 0; i < count; ++i) {
    // Twelve units in a row share a product and a level, in six columns of two. With first = 7,
    // unit 20 is product 8 on level 1, in column 2, as the second of its pair.
    int product = (first + i / 12) % kProducts;
    Vec3 size = models::ProductSize(product);
    int level = i / 12 % kShelfLevels, slot = i % 12, column = slot % 6, stack = slot / 6;
    float x = -0.8f + 0.32f * static_cast<float>(column);
    float y = kFirstLevel + kLevelHeight * static_cast<float>(level) + size.y * static_cast<float>(stack) * 1.02f;
    // Goods taller than 0.1 are not piled up: the pair stays at board height and is set 0.06
    // before and behind the middle instead.
    if (size.y > 0.1f) y = kFirstLevel + kLevelHeight * static_cast<float>(level), x += 0.0f;
    MeshRenderer& r = Put(*products[static_cast<size_t>(product)], goods,
                          {x, y, size.y > 0.1f ? 0.12f * static_cast<float>(stack) - 0.06f : 0}, {0, 0, 0}, &shelf);
    // The upper unit of a folded pair lies on another unit rather than on the board, so it gets no
    // contact shadow.
    r.SetContactShadow(stack == 0 || size.y > 0.1f);
  }
}

void BuildPerson(int index, Vec3 at, float yaw, Mesh& head, Mesh& hair, Mesh& torso, Mesh& arm, Mesh& leg,
                 Material& skin) {
  // Looks repeat after six people, so person 6 wears the look of person 0.
  const Look& look = kLooks[static_cast<size_t>(index) % kLooks.size()];
  Node& body = Node::Create("person");
  body.GetTransform().SetPosition(at);
  body.GetTransform().SetEulerAngles({0, yaw, 0});
  Transform* root = &body.GetTransform();
  auto part = [&](Mesh& mesh, Vec3 p, Vec3 euler, const Color& c, bool contact) {
    MeshRenderer& r = Put(mesh, skin, p, euler, root);
    r.SetColor(c);
    r.SetContactShadow(contact);
  };
  part(torso, {0, 1.2f, 0}, {}, look.top, false);
  part(head, {0, 1.68f, 0}, {}, look.skin, false);
  part(hair, {0, 1.7f, -0.01f}, {}, look.hair, false);
  for (float side : {-1.0f, 1.0f}) {
    part(arm, {0.22f * side, 1.48f, 0}, {0, 0, 8 * side}, look.top, false);
    // The hip is at 0.86, the leg's own length, which brings the foot to the floor. Odd people
    // have their legs swung 10 degrees apart in a stride; even ones stand straight.
    part(leg, {0.09f * side, 0.86f, 0}, {index % 2 ? 10 * side : 0.0f, 0, 0}, look.legs, true);
  }
}

}  // namespace

void BuildStock(const ShopCounts& counts) {
  StockLayout layout;
  // Lines of shelves back to back, with aisles between them running into the shop.
  for (int i = 0; i < counts.containers; ++i) {
    int line = i / 8, along = i / 2 % 4;
    float side = i % 2 ? 1.0f : -1.0f;
    layout.shelves.push_back(
        {{-8.0f + 4.0f * static_cast<float>(line) + 0.26f * side, 0, 4.0f + 2.05f * static_cast<float>(along)},
         -90 * side});
  }
  layout.boxes = {5.0f, 0, 1.0f};
  for (int i = 0; i < counts.people; ++i)
    layout.people.emplace_back(-10.0f + 4.0f * static_cast<float>(i % 6), 0, 3.5f + 3.1f * static_cast<float>(i % 4));
  BuildStock(counts, layout);
}

void BuildStock(const ShopCounts& counts, const StockLayout& layout) {
  Material& goods = Material::Create("goods", ShaderKind::LitColor);
  std::vector<Mesh*> products;
  products.reserve(kProducts);
  for (int i = 0; i < kProducts; ++i) products.push_back(&MakeMesh("product " + std::to_string(i), models::Product(i)));
  Mesh& shelf = MakeMesh("shelf", models::Shelf());
  int shelves = static_cast<int>(layout.shelves.size());
  // Whole division drops the remainder, so 2000 items on 30 shelves give 66 each and 20 are not
  // placed. The test avoids dividing by zero for a layout without shelves.
  int perShelf = shelves > 0 ? counts.items / shelves : 0;
  for (int i = 0; i < shelves; ++i) {
    auto [at, yaw] = layout.shelves[static_cast<size_t>(i)];
    MeshRenderer& unit = Put(shelf, goods, at, {0, yaw, 0});
    Node& back = Node::Create("shelf back", &unit.GetTransform());
    // Repeats the place and size of the back panel in models::Shelf. As a child of the shelf it
    // turns with it.
    back.GetTransform().SetLocalPosition({0, 0.95f, 0.24f});
    back.AddComponent<Occluder>([](Occluder& o) { o.SetSize({1.9f, 1.7f}); });
    // Starting seven products further on each time gives neighbouring shelves different goods; 7
    // and 48 share no factor, so the first 48 shelves all start differently.
    Stock(unit.GetTransform(), products, goods, perShelf, i * 7);
  }
  Mesh& box = MakeMesh("box", models::CardboardBox());
  for (int i = 0; i < counts.boxes; ++i) {
    // Four boxes to a pile and eight piles to a row. Box 37 is in pile 9, level 1, row 1, column
    // 1, so it is offset by (0.7, 0.54, 0.6) and turned by -1 degree.
    int pile = i / 4, level = i % 4, row = pile / 8, column = pile % 8;
    Put(box, goods,
        layout.boxes + Vec3(0.7f * static_cast<float>(column), 0.18f + 0.36f * static_cast<float>(level),
                            0.6f * static_cast<float>(row)),
        {0, static_cast<float>((i * 37) % 20) - 10.0f, 0});
  }
  Mesh& head = MakeMesh("head", models::Head());
  Mesh& hair = MakeMesh("hair", models::Hair());
  Mesh& torso = MakeMesh("torso", models::Torso());
  Mesh& arm = MakeMesh("arm", models::Limb(0.62f, 0.055f));
  Mesh& leg = MakeMesh("leg", models::Limb(0.86f, 0.07f));
  for (size_t i = 0; i < layout.people.size(); ++i)
    BuildPerson(static_cast<int>(i), layout.people[i], static_cast<float>(i * 47 % 360), head, hair, torso, arm, leg,
                goods);
}

}  // namespace bench
