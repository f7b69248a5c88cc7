#pragma once
// The one theme of the game's interface: its palette, spacing scale, corner
// radii, text sizes, touch targets, shadows and icons. Every screen and HUD
// widget takes its look from here.

#include "engine/core/Math.h"

namespace content::theme {

// Palette: the shop's warm off-white, oak, teal, coral and charcoal.
inline constexpr engine::Color kPaper = engine::Color::Hex(0xF4EEE4);
inline constexpr engine::Color kCard = engine::Color::Hex(0xFFFCF7);
inline constexpr engine::Color kOak = engine::Color::Hex(0xD2A877);
inline constexpr engine::Color kTeal = engine::Color::Hex(0x1F6F6B);
inline constexpr engine::Color kTealLight = engine::Color::Hex(0x2E8A85);
inline constexpr engine::Color kCoral = engine::Color::Hex(0xEE7B5B);
inline constexpr engine::Color kCharcoal = engine::Color::Hex(0x33383D);
inline constexpr engine::Color kMuted = engine::Color::Hex(0x7A7D80);
inline constexpr engine::Color kLine = engine::Color::Hex(0xE4DCCF);
inline constexpr engine::Color kWhite = engine::Color::White();
inline constexpr engine::Color kGold = engine::Color::Hex(0xE9B949);
// Plates behind text that sits over the world, and the dim behind a modal panel.
inline constexpr engine::Color kPlate{0.2f, 0.22f, 0.24f, 0.82f};
inline constexpr engine::Color kBackdrop{0.1f, 0.11f, 0.12f, 0.45f};
inline constexpr engine::Color kShadow{0, 0, 0, 0.26f};

// The computer's screen: white and its blue, a pale ground for its pages, and its inks.
inline constexpr engine::Color kScreenBlue = engine::Color::Hex(0x395FDA);
inline constexpr engine::Color kScreenBlueDeep = engine::Color::Hex(0x2A4DBF);
inline constexpr engine::Color kScreenGround = engine::Color::Hex(0xF2F5FC);
inline constexpr engine::Color kScreenTint = engine::Color::Hex(0xDDE5FA);
inline constexpr engine::Color kScreenInk = engine::Color::Hex(0x1D2540);
inline constexpr engine::Color kScreenMuted = engine::Color::Hex(0x66708C);
inline constexpr engine::Color kScreenLine = engine::Color::Hex(0xE1E6F2);
inline constexpr engine::Color kScreenGood = engine::Color::Hex(0x22A45D);

// Spacing scale, in reference units (the layout is made at 1920x1080).
inline constexpr float kSpace1 = 8;
inline constexpr float kSpace2 = 16;
inline constexpr float kSpace3 = 24;
inline constexpr float kSpace4 = 32;
inline constexpr float kSpace6 = 48;
inline constexpr float kSpace8 = 64;

// Corner radii.
inline constexpr float kRadiusSmall = 16;
inline constexpr float kRadius = 28;
inline constexpr float kRadiusPill = 48;

// Text sizes; nothing smaller than kTextSmall, and text over the world sits on a plate.
inline constexpr float kTextSmall = 28;
inline constexpr float kText = 34;
inline constexpr float kTextLarge = 44;
inline constexpr float kTitle = 56;
inline constexpr float kNumber = 64;

// Touch targets are at least this big.
inline constexpr float kTouch = 96;
inline constexpr float kTouchLarge = 160;

// Soft shadows: blur, offset and how much larger than the card they are.
inline constexpr float kShadowBlur = 22;
inline constexpr engine::Vec2 kShadowOffset{0, -8};
inline constexpr float kShadowGrowth = 10;

// Icons: glyphs of the icon font.
inline constexpr const char* kIconHand = "\uF2C7";         // hand pointing
inline constexpr const char* kIconOpen = "\uF340";         // open padlock: open the store
inline constexpr const char* kIconClose = "\uF33E";        // padlock: close the store
inline constexpr const char* kIconPC = "\uF1C4";           // desktop
inline constexpr const char* kIconBox = "\uF3D7";          // closed package
inline constexpr const char* kIconCheckout = "\uF116";     // cash
inline constexpr const char* kIconCash = "\uF114";         // banknote
inline constexpr const char* kIconEnergy = "\uF241";       // flash
inline constexpr const char* kIconStar = "\uF4CE";         // star
inline constexpr const char* kIconSettings = "\uF493";     // cog
inline constexpr const char* kIconCloseCross = "\uF156";   // cross
inline constexpr const char* kIconBackspace = "\uF06E";    // backspace
inline constexpr const char* kIconCheck = "\uF12C";        // tick
inline constexpr const char* kIconPencil = "\uF3EB";       // pencil
inline constexpr const char* kIconPlus = "\uF415";         // plus
inline constexpr const char* kIconMinus = "\uF374";        // minus
inline constexpr const char* kIconPrevious = "\uF141";     // chevron left
inline constexpr const char* kIconNext = "\uF142";         // chevron right
inline constexpr const char* kIconMusic = "\uF387";        // music note
inline constexpr const char* kIconSound = "\uF57E";        // speaker
inline constexpr const char* kIconMusicOff = "\uF38A";     // music note, struck through
inline constexpr const char* kIconSoundOff = "\uF581";     // speaker, struck through
inline constexpr const char* kIconGraphics = "\uF4C5";     // gauge
inline constexpr const char* kIconLook = "\uF208";         // eye
inline constexpr const char* kIconDeveloper = "\uF169";    // code braces
inline constexpr const char* kIconStore = "\uF4DC";        // shop front
inline constexpr const char* kIconCart = "\uF110";         // cart
inline constexpr const char* kIconCartPlus = "\uF112";     // cart with a plus
inline constexpr const char* kIconBank = "\uF070";         // bank
inline constexpr const char* kIconLogout = "\uF343";       // leave
inline constexpr const char* kIconBriefcase = "\uF0D6";    // manage
inline constexpr const char* kIconHanger = "\uF2C8";       // hanger
inline constexpr const char* kIconPalette = "\uF3D8";      // palette: decorating
inline constexpr const char* kIconPaint = "\uF27C";        // paint roller
inline constexpr const char* kIconBroom = "\uF0E2";        // broom
inline constexpr const char* kIconAccount = "\uF004";      // person
inline constexpr const char* kIconLock = "\uF33E";         // padlock
inline constexpr const char* kIconCheckCircle = "\uF5E0";  // tick in a circle
inline constexpr const char* kIconTicket = "\uF516";       // voucher
inline constexpr const char* kIconCertificate = "\uF124";  // licence
inline constexpr const char* kIconExpand = "\uF04C";       // arrows outwards: more room
inline constexpr const char* kIconSweep = "\uF5E9";        // clear away
inline constexpr const char* kIconSofa = "\uF4B9";         // furniture
inline constexpr const char* kIconFlower = "\uF24A";       // decor
inline constexpr const char* kIconPlayAd = "\uF40C";       // play in a circle: watch an ad
inline constexpr const char* kIconTexture = "\uF50C";      // floors and walls

}  // namespace content::theme
