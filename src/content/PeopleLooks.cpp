/*
 * Keeps the appearance of every customer and of the cashier as compile-time tables and hands them
 * out read-only. The tables have static storage, so the span and the reference returned stay valid
 * for the whole run and callers may hold on to them. The mesh builders read the colours and style
 * choices from these entries.
 */
#include <array>

#include "content/ModelPalette.h"
#include "content/People.h"

namespace content::people {
namespace {
using engine::Color;

// Skin tones from fair to deep.
constexpr Color kFair = Color::Hex(0xF3D2BC), kLight = Color::Hex(0xE6B896), kTan = Color::Hex(0xC98E64),
                kBrown = Color::Hex(0x9A6644), kDeep = Color::Hex(0x6B432C);

// Entries are filled by position, in the order of Look's members. Six colours stand in a row
// (skin, hair, top, trim, bottom, shoes), so swapping two still compiles and just dresses the
// person wrongly. The array's size is fixed: a ninth entry needs the 8 raised, and raising it
// alone would add a look with an empty name.
constexpr std::array<Look, 8> kCustomers = {{
    {"CustomerLookMaya", kLight, Color::Hex(0x3B2A22), palette::kCoral, Color::Hex(0xF6E3D8), Color::Hex(0x34476B),
     Color::Hex(0xF4F1EC), Hair::Long, Top::Blouse, Bottom::Trousers, 0.95f},
    {"CustomerLookTheo", kBrown, Color::Hex(0x1E1A19), palette::kTeal, Color::Hex(0xE8F0EE), Color::Hex(0xC8B48E),
     Color::Hex(0x6E4A32), Hair::Short, Top::Tee, Bottom::Trousers, 1.05f},
    {"CustomerLookIris", kFair, Color::Hex(0xE2BD6B), Color::Hex(0xF3F0E6), Color::Hex(0xE9B949), Color::Hex(0xE9B949),
     Color::Hex(0x2C2A2B), Hair::Bob, Top::Tee, Bottom::Skirt, 0.93f},
    {"CustomerLookKofi", kDeep, Color::Hex(0x15120F), Color::Hex(0x8C9399), Color::Hex(0xE4E6E8), Color::Hex(0x27324F),
     Color::Hex(0xEDEDED), Hair::Curly, Top::Hoodie, Bottom::Trousers, 1.08f},
    {"CustomerLookLena", kTan, Color::Hex(0x8A3B22), Color::Hex(0xA99AD6), Color::Hex(0xF4EEE4), Color::Hex(0xF4EEE4),
     Color::Hex(0xB5835A), Hair::Bun, Top::Blouse, Bottom::Trousers, 0.94f},
    {"CustomerLookWalt", kLight, Color::Hex(0xC9C6C0), palette::kOak, Color::Hex(0xF6F1E7), palette::kCharcoal,
     Color::Hex(0x3A2A20), Hair::Balding, Top::Cardigan, Bottom::Trousers, 1.02f},
    {"CustomerLookSam", kBrown, Color::Hex(0x2B201A), Color::Hex(0x5FA36B), palette::kCoral, Color::Hex(0x2E3A4A),
     Color::Hex(0xEE7B5B), Hair::Cap, Top::Tee, Bottom::Shorts, 1.0f},
    {"CustomerLookNora", kDeep, Color::Hex(0x241915), Color::Hex(0xD9566B), Color::Hex(0xF7D7DD), Color::Hex(0x1F2430),
     Color::Hex(0xD9566B), Hair::Bob, Top::Hoodie, Bottom::Skirt, 0.96f},
}};

// The trim colour paints the apron, so this is a teal apron over a white top. Apron counts as
// short-sleeved in the mesh builder, which leaves the forearms bare.
constexpr Look kCashier{"CashierLook",
                        kTan,
                        Color::Hex(0x2E211B),
                        Color::White(),
                        palette::kTeal,
                        palette::kCharcoal,
                        Color::Hex(0x2C2A2B),
                        Hair::Short,
                        Top::Apron,
                        Bottom::Trousers,
                        1.0f};

}  // namespace

std::span<const Look> CustomerLooks() { return kCustomers; }
const Look& CashierLook() { return kCashier; }

}  // namespace content::people
