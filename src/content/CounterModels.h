#pragma once
// Private to the counter's builders: the models of the checkout counter and of the
// money that changes hands over it, each in the counter's frame (x along the
// counter, +z the customers' side, the top at kTopHeight).

#include "engine/render/MeshBuilder.h"

namespace content::counter {

inline constexpr engine::Vec3 kBodySize{2.8f, 0.95f, 0.8f};
inline constexpr float kTopHeight = kBodySize.y;
// The till stands at the right end, its screen turned towards the player behind the counter's left half
// (the HUD's drawer and keypad open on the left of the view); its size and its tilt back.
inline constexpr engine::Vec3 kTill{0.66f, kTopHeight, -0.05f};
inline constexpr engine::Vec3 kScreenCentre{0.64f, 1.24f, -0.12f};
// The drawer under the screen stays below the screen's lower edge, so that no line of the screen is hidden in it.
inline constexpr float kDrawerHeight = 0.08f;
inline constexpr engine::Vec2 kScreenSize{0.62f, 0.4f};
inline constexpr float kScreenTilt = -16;
inline constexpr float kScreenYaw = 38;
// The scanner and the card terminal between the goods and the till; the paper bag at the left end.
inline constexpr engine::Vec3 kScanner{0.3f, kTopHeight, -0.2f};
inline constexpr engine::Vec3 kTerminal{0.3f, kTopHeight, 0.22f};
inline constexpr engine::Vec3 kBagMouth{-1.08f, kTopHeight + 0.3f, 0.02f};

// The counter body with its top, front panel, plinth, the till with its drawer and the scanner.
void Body(engine::MeshBuilder& b);
// The card terminal, standing on the origin.
void Terminal(engine::MeshBuilder& b);
// The open paper bag with its handles, hanging from its mouth at the origin.
void PaperBag(engine::MeshBuilder& b);

// A note or a coin of a value, face-on in the xy plane (turned (90, yaw, 0) it lies flat).
void Note(engine::MeshBuilder& b, float value);
void Coin(engine::MeshBuilder& b, float value);
// What a customer holds out: a few notes, or a card.
void CashInHand(engine::MeshBuilder& b);
void Card(engine::MeshBuilder& b);

}  // namespace content::counter
