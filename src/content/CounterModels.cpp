/*
 * Builds the meshes of the checkout counter and of the things handled at it from boxes, tubes and
 * turned profiles, added to the builder the caller passes in. The counter's body includes the till
 * and the scanner at fixed places in the counter's space, while the terminal, bag, money and card
 * are modelled around their own origin for the caller to place. Notes and coins take their look
 * from constant tables searched by value, and the fan of cash reuses the single note.
 */
#include "content/CounterModels.h"

#include <array>
#include <cmath>
#include <vector>

#include "content/ModelPalette.h"

namespace content::counter {
namespace {
using namespace engine;

constexpr Color kTopStone = Color::Hex(0xEDE6DA);
constexpr Color kScreenGlass = Color::Hex(0x22262B);
constexpr Color kKraft = Color::Hex(0xC89F6E);
constexpr Color kScannerRed = Color::Hex(0xE2574C);
constexpr Color kCopper = Color::Hex(0xC27A4E), kSilver = Color::Hex(0xC9CDD1);

struct NoteLook {
  float value;
  Color paper;
};
// Each value has its own colour, as in a real till.
constexpr std::array<NoteLook, 5> kNotes = {{{1, Color::Hex(0x8FB58A)},
                                             {5, Color::Hex(0x9C8FD1)},
                                             {10, Color::Hex(0xE9A862)},
                                             {20, Color::Hex(0x5FB3AE)},
                                             {50, Color::Hex(0xE07A6A)}}};
// The radius does not follow the value: the 0.1 coin, at 9 mm, is smaller than the 0.05 coin at
// 10.6 mm.
struct CoinLook {
  float value, radius;
  Color metal;
};
constexpr std::array<CoinLook, 5> kCoins = {{{0.01f, 0.0095f, kCopper},
                                             {0.05f, 0.0106f, kSilver},
                                             {0.1f, 0.009f, kSilver},
                                             {0.25f, 0.0121f, kSilver},
                                             {0.5f, 0.0153f, Color::Hex(0xD8C27A)}}};
// Width, height and thickness: a note stands in the xy plane with its printed face towards +z.
constexpr Vec3 kNoteSize{0.156f, 0.066f, 0.0015f};

// The cash drawer's box with its front towards the player, and the screen on a post above it.
void Till(MeshBuilder& b) {
  const Vec3 t = kTill;
  // The drawer's parts step out towards the player so that no faces coincide: the box ends at z
  // -0.19, the front strip at -0.205 and the brass handle at -0.217.
  b.Box({0.5f, kDrawerHeight, 0.38f}, 0.02f, palette::kCharcoal, {t + Vec3(0, kDrawerHeight / 2, 0)});
  b.Box({0.44f, 0.04f, 0.02f}, 0.005f, palette::Shade(palette::kCharcoal, 1.3f),
        {t + Vec3(0, kDrawerHeight / 2, -0.195f)});
  b.Box({0.1f, 0.012f, 0.02f}, 0.004f, palette::kBrass, {t + Vec3(0, kDrawerHeight / 2, -0.207f)});
  b.Box({0.05f, 0.2f, 0.05f}, 0.01f, palette::kCharcoal, {t + Vec3(0, 0.2f, 0.03f)});
  // The bezel, and the glass on its face towards the player (-z).
  const Vec3 turn{kScreenTilt, kScreenYaw, 0};
  // The screen's own z axis after tilt and yaw, pointing away from the player. Moving the bezel
  // along it by half its depth of 0.03 puts its front face through kScreenCentre.
  const Vec3 back = EulerToQuat(turn) * Vec3(0, 0, 1);
  b.Box({kScreenSize.x + 0.04f, kScreenSize.y + 0.04f, 0.03f}, 0.012f, palette::kCharcoal,
        {kScreenCentre + back * 0.015f, turn});
  // The glass reaches 3 mm in front of the screen's centre. The till's canvas lies 4 mm in front,
  // so thicker glass would cover the text unless the canvas moves too.
  b.Box({kScreenSize.x, kScreenSize.y, 0.004f}, 0, kScreenGlass, {kScreenCentre - back * 0.001f, turn});
}

void Scanner(MeshBuilder& b) {
  b.Box({0.24f, 0.03f, 0.2f}, 0.01f, palette::kCharcoal, {kScanner + Vec3(0, 0.015f, 0)});
  // The red plate sinks 1 mm into the base and stands 3 mm above it, which keeps their surfaces
  // from flickering against each other.
  b.Box({0.18f, 0.004f, 0.14f}, 0, kScannerRed, {kScanner + Vec3(0, 0.031f, 0)});
}
}  // namespace

void Body(MeshBuilder& b) {
  const Vec3 s = kBodySize;
  b.Box({s.x, 0.08f, s.z - 0.06f}, 0, palette::kCharcoal, {{0, 0.04f, 0}});
  b.Box({s.x - 0.02f, s.y - 0.12f, s.z - 0.04f}, 0.015f, palette::kOak, {{0, 0.08f + (s.y - 0.12f) / 2, 0}});
  b.Box({s.x - 0.12f, s.y - 0.3f, 0.02f}, 0.01f, palette::kTeal, {{0, 0.1f + (s.y - 0.3f) / 2, s.z / 2 - 0.01f}});
  // The strips stand 12 mm proud of the teal panel on the customers' side. Their x positions are
  // fixed and do not follow the counter's width.
  for (float x : {-0.7f, 0.0f, 0.7f})
    b.Box({0.012f, s.y - 0.34f, 0.024f}, 0, palette::Shade(palette::kTeal, 0.8f),
          {{x, 0.12f + (s.y - 0.34f) / 2, s.z / 2}});
  b.Box({s.x + 0.06f, 0.04f, s.z + 0.06f}, 0.012f, kTopStone, {{0, s.y - 0.02f, 0}});
  Till(b);
  Scanner(b);
}

void Terminal(MeshBuilder& b) {
  // Each part is tilted by the same 8 degrees about its own centre, so changing the tilt also
  // means adjusting the heights of the screen and the keys.
  b.Box({0.1f, 0.035f, 0.17f}, 0.012f, palette::kCharcoal, {{0, 0.0175f, 0}, {-8, 0, 0}});
  b.Box({0.075f, 0.004f, 0.05f}, 0, Color::Hex(0x8FD0C9), {{0, 0.038f, -0.045f}, {-8, 0, 0}});
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      b.Box({0.018f, 0.006f, 0.014f}, 0.002f, palette::kOffWhite,
            {{-0.025f + 0.025f * static_cast<float>(col), 0.037f, 0.015f + 0.022f * static_cast<float>(row)},
             {-8, 0, 0}});
}

// The origin is the middle of the mouth and the bag hangs down to y -0.3, so it can be placed by
// its opening, and scaling it leaves the rim at its height.
void PaperBag(MeshBuilder& b) {
  const Vec3 size{0.34f, 0.3f, 0.2f};
  const float wall = 0.006f;
  b.Box({size.x, wall, size.z}, 0, palette::Shade(kKraft, 0.9f), {{0, -size.y + wall / 2, 0}});
  for (float z : {-1.0f, 1.0f}) b.Box({size.x, size.y, wall}, 0, kKraft, {{0, -size.y / 2, z * (size.z - wall) / 2}});
  for (float x : {-1.0f, 1.0f})
    b.Box({wall, size.y, size.z}, 0, palette::Shade(kKraft, 0.94f), {{x * (size.x - wall) / 2, -size.y / 2, 0}});
  for (float z : {-1.0f, 1.0f}) {
    std::vector<Vec3> handle;
    for (int i = 0; i <= 6; ++i) {
      // Seven points from 0 to half a turn make the arch: it starts on the rim at x 0.07, peaks
      // 0.06 above it at the fourth point and ends at x -0.07, against the wall's inner face.
      float a = kPi * static_cast<float>(i) / 6;
      handle.emplace_back(0.07f * std::cos(a), 0.06f * std::sin(a), z * (size.z / 2 - wall));
    }
    b.Tube(handle, 0.005f, 4, palette::Shade(kKraft, 0.75f), {}, false);
  }
  b.Box({0.14f, 0.08f, 0.002f}, 0, palette::kTeal, {{0, -size.y * 0.55f, size.z / 2 + 0.001f}});
}

// A value without an entry gets the first paper, that of the 1 note.
void Note(MeshBuilder& b, float value) {
  Color paper = kNotes.front().paper;
  for (const NoteLook& n : kNotes)
    if (std::abs(n.value - value) < 0.001f) paper = n.paper;
  b.Box(kNoteSize, 0, paper);
  b.Box({kNoteSize.x - 0.012f, kNoteSize.y - 0.012f, 0.0004f}, 0, palette::Shade(paper, 0.85f),
        {{0, 0, kNoteSize.z / 2 + 0.0002f}});
  // Squashed to a fiftieth of its depth, the sphere becomes a thin disc on the printed face.
  b.Sphere(0.02f, 6, palette::Shade(paper, 1.18f), {{0.035f, 0, kNoteSize.z / 2 + 0.0003f}, {}, {1, 1, 0.02f}});
}

void Coin(MeshBuilder& b, float value) {
  CoinLook look = kCoins.front();
  // Values such as 0.1 have no exact float form, so they are matched within 0.001, far less than
  // the 0.04 between the two closest coins. An unknown value looks like the 0.01 coin.
  for (const CoinLook& c : kCoins)
    if (std::abs(c.value - value) < 0.001f) look = c;
  const float thick = 0.0018f;
  // The profile runs from the axis out to the rim and back to the axis, which closes both faces.
  // The quarter turn about x then makes the coin face along z, as a note does.
  const Vec2 rim[] = {{0, -thick / 2}, {look.radius, -thick / 2}, {look.radius, thick / 2}, {0, thick / 2}};
  b.Lathe(rim, 14, look.metal, {{0, 0, 0}, {90, 0, 0}});
}

// Three notes fanned out.
void CashInHand(MeshBuilder& b) {
  for (int i = 0; i < 3; ++i) {
    MeshBuilder note;
    // Every second entry is used, giving the notes of 1, 10 and 50, which differ in colour. Each
    // is turned 9 degrees further and set 2 mm back, more than a note's thickness of 1.5 mm.
    Note(note, kNotes[static_cast<size_t>(i) * 2].value);
    auto f = static_cast<float>(i);
    b.Append(note.Data(), {{0.006f * f, 0.004f * f, -0.002f * f}, {0, 0, 9 * f}});
  }
}

void Card(MeshBuilder& b) {
  b.Box({0.0856f, 0.054f, 0.0012f}, 0.003f, palette::kCoral);
  // The chip rests on the +z face and the dark stripe on the back: the card's faces are at 0.6 mm
  // from its middle, and both pieces begin there.
  b.Box({0.012f, 0.009f, 0.0004f}, 0, palette::kBrass, {{-0.024f, 0.005f, 0.0008f}});
  b.Box({0.0856f, 0.008f, 0.0004f}, 0, palette::kCharcoal, {{0, -0.018f, -0.0008f}});
}

}  // namespace content::counter
