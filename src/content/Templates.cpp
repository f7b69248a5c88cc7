/*
 * Registers the catalogue's templates and makes its icons in two stages. Queueing a picture
 * creates the sprite and its render target at once, so the sprite can be referred to early;
 * DrawIcons later builds the model's mesh and draws it into that same texture. Finish swatches
 * skip the queue and write their pixels directly. Meshes, materials and sprites are looked up by
 * name before they are made, so a name must belong to one recipe.
 */
#include "content/Templates.h"

#include <map>

#include "engine/render/Icons.h"
#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"

namespace content {
namespace {
constexpr int kIconPixels = 128;
// The colour of an icon's background, clear so that it sits on any card.
const engine::IconView kIconView{};

// The pictures waiting to be drawn, by icon name.
std::map<std::string, std::function<engine::MeshBuilder()>>& Pictures() {
  // Built on the first call, so it is ready however early a picture is queued. Entries stay after
  // drawing, so another DrawIcons call goes through them all again.
  static std::map<std::string, std::function<engine::MeshBuilder()>> pictures;
  return pictures;
}

// A finish's icon is a swatch of its colour, darker towards the lower edge.
void Swatches(const engine::Json& colours) {
  for (const auto& [name, hex] : colours.Members()) {
    engine::Color c = kit::ParseColor(hex.AsString());
    std::vector<uint8_t> pixels(static_cast<size_t>(kIconPixels * kIconPixels * 4));
    for (int y = 0; y < kIconPixels; ++y)
      for (int x = 0; x < kIconPixels; ++x) {
        // Row 0 is the darkest at 0.85; row 127 reaches 0.85 + 0.15 × 127 / 128, just under full
        // colour.
        float shade = 0.85f + 0.15f * static_cast<float>(y) / kIconPixels;
        // Four bytes a pixel, row after row: x 3, y 2 starts at (2 × 128 + 3) × 4 = 1036.
        auto i = (static_cast<size_t>(y) * kIconPixels + static_cast<size_t>(x)) * 4;
        // The cast truncates: a full channel in row 0 gives 0.85 × 255 = 216.75, stored as 216.
        pixels[i] = static_cast<uint8_t>(c.r * shade * 255);
        pixels[i + 1] = static_cast<uint8_t>(c.g * shade * 255);
        pixels[i + 2] = static_cast<uint8_t>(c.b * shade * 255);
        pixels[i + 3] = 255;
      }
    kit::Icon(name).GetTexture()->SetPixels(kIconPixels, kIconPixels, pixels);
  }
}
}  // namespace

void RegisterTemplates(const StoreData& data) {
  RegisterProductTemplates(data);
  RegisterBoxTemplates();
  RegisterContainerTemplates(data);
  RegisterFixtureTemplates();
  if (const engine::Json* colours = data.store.Find("finishColours")) Swatches(*colours);
}

void DrawIcons() {
  for (const auto& [name, model] : Pictures()) {
    engine::Texture& target = *kit::Icon(name).GetTexture();
    // One target without a framebuffer ends the whole pass, before a mesh is built for it.
    if (!target.Framebuffer()) return;
    engine::Mesh& mesh = kit::MeshNamed("icon model/" + name, model);
    engine::render::DrawIcon(target, mesh, kit::Painted(), kIconView);
  }
}

namespace kit {

engine::Mesh& MeshNamed(const std::string& name, const std::function<engine::MeshBuilder()>& recipe) {
  // A mesh already stored under the name wins and the recipe is not run, so a different recipe
  // under a used name has no effect.
  if (auto* made = engine::assets::Find<engine::Mesh>(name)) return *made;
  return recipe().Build(name);
}

engine::Material& Painted() {
  if (auto* made = engine::assets::Find<engine::Material>("inventory painted")) return *made;
  return engine::Material::Create("inventory painted", engine::ShaderKind::LitColor);
}

engine::Material& Glass() {
  if (auto* made = engine::assets::Find<engine::Material>("inventory glass")) return *made;
  engine::Material& glass =
      engine::Material::Create("inventory glass", engine::ShaderKind::LitColor, engine::BlendMode::Transparent);
  // Set only when the material is made; later callers share it as it then stands.
  glass.SetColor("_Color", {1, 1, 1, 0.28f});
  return glass;
}

engine::MeshRenderer& Show(engine::Mesh& mesh, engine::Material& material, const std::string& name,
                           engine::Transform& parent, const engine::Placement& at) {
  engine::Node& node = engine::Node::Create(name, &parent);
  node.SetLayer(parent.GetNode().Layer());
  node.GetTransform().SetLocalPosition(at.position);
  node.GetTransform().SetLocalEulerAngles(at.rotation);
  node.GetTransform().SetLocalScale(at.scale);
  return node.AddComponent<engine::MeshRenderer>([&](engine::MeshRenderer& r) {
    r.SetMesh(&mesh);
    r.SetMaterial(&material);
  });
}

engine::Sprite& Icon(const std::string& name) {
  std::string sprite = "icon/" + name;
  if (auto* made = engine::assets::Find<engine::Sprite>(sprite)) return *made;
  engine::Texture& texture = engine::Texture::CreateRenderTarget("icon texture/" + name, kIconPixels, kIconPixels);
  auto& icon = engine::assets::Store().Create<engine::Sprite>(sprite);
  icon.Set(&texture);
  return icon;
}

void PictureOf(const std::string& name, const std::function<engine::MeshBuilder()>& model) {
  Icon(name);
  // Queueing the same name again replaces the earlier model, while the sprite stays the same.
  Pictures()[name] = model;
}

engine::Color ParseColor(const std::string& hex) {
  // A leading '#' is optional: "#FF8000" and "FF8000" both give 0xFF8000. std::stoul throws when
  // it can read no hex number.
  return engine::Color::Hex(static_cast<uint32_t>(std::stoul(hex.substr(hex.starts_with('#') ? 1 : 0), nullptr, 16)));
}

}  // namespace kit
}  // namespace content
