#include <cmath>

#include "BenchShop.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"

// The light of four hours of the day, set the way the day cycle sets it.
namespace bench {
using namespace engine;
namespace {

struct Hour {
  float hour;
  Color sky, equator, ground, light;
  float intensity;
  float skyBlend[4];  // night to sunrise, sunrise to day, day to sunset, sunset to night
  float windows, bright;
};

const Hour kHours[] = {
    {8,
     Color::Hex(0xA9B9D6),
     Color::Hex(0xC9A88E),
     Color::Hex(0x8A7A6A),
     Color::Hex(0xFFD2A8),
     1.0f,
     {1, 0, 0, 0},
     0,
     0.3f},
    {13,
     Color::Hex(0xB5C8E2),
     Color::Hex(0xB9B2A4),
     Color::Hex(0x9A8C7A),
     Color::Hex(0xFFF3E0),
     1.15f,
     {1, 1, 0, 0},
     0,
     0.3f},
    {18.5f,
     Color::Hex(0x8A7FA6),
     Color::Hex(0xC98A6E),
     Color::Hex(0x5A4A46),
     Color::Hex(0xFFA070),
     0.7f,
     {1, 1, 1, 0},
     0.4f,
     0.6f},
    {22,
     Color::Hex(0x27324F),
     Color::Hex(0x343650),
     Color::Hex(0x1E1E26),
     Color::Hex(0x9FB4E0),
     0.25f,
     {1, 1, 1, 1},
     1,
     1},
};

// The day cycle's light angle: 0 at 5:00, a full turn back down to -360 at the next 5:00.
float LightAngle(float hour) { return -360.0f * std::fmod(hour - 5.0f + 24.0f, 24.0f) / 24.0f; }

}  // namespace

void SetHour(float hour) {
  const Hour* h = &kHours[0];
  for (const Hour& candidate : kHours)
    if (std::abs(candidate.hour - hour) < std::abs(h->hour - hour)) h = &candidate;
  LightingSettings& l = render::Lighting();
  l.ambientSky = h->sky;
  l.ambientEquator = h->equator;
  l.ambientGround = h->ground;
  if (Material* sky = l.sky.TryGet()) {
    const char* names[] = {"_NtoSR", "_SRtoD", "_DtoSS", "_SStoN"};
    for (int i = 0; i < 4; ++i) sky->SetFloat(names[i], h->skyBlend[i]);
  }
  Material::SetGlobalFloat("_WinLight", h->windows);
  Material::SetGlobalFloat("_Bright", h->bright);
  Light* sun = Light::Sun();
  if (!sun) return;
  sun->SetColor(h->light);
  sun->SetIntensity(h->intensity);
  // The sun hangs from a pivot that the cycle turns; seen from the pivot it shines along +x.
  Node& pivot = sun->GetNode().Parent() ? *sun->GetNode().Parent() : sun->GetNode();
  if (&pivot == &sun->GetNode()) {
    Node& made = Node::Create("sun pivot");
    sun->GetNode().SetParent(&made, false);
    sun->GetTransform().SetLocalEulerAngles({0, 90, 0});
    return SetHour(hour);
  }
  pivot.GetTransform().SetEulerAngles({0, -60, LightAngle(hour < 5 ? hour + 24 : hour)});
}

}  // namespace bench
