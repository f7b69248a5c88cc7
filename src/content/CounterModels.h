#pragma once
// Private to the counter's builders: the models of the checkout counter and of the
// money that changes hands over it, each in the counter's frame (x along the
// counter, +z the customers' side, the top at kTopHeight).

#include "engine/render/MeshBuilder.h"

namespace content::counter {

inline constexpr engine::Vec3 kBodySize{2.8f, 0.95f, 0.8f};
inline constexpr float kTopHeight = kBodySize.y;
// The till's screen: its centre on the counter, its size, and its tilt back towards the player.
inline constexpr engine::Vec3 kScreenCentre{-1.02f, 1.28f, -0.12f};
inline constexpr engine::Vec2 kScreenSize{0.42f, 0.27f};
inline constexpr float kScreenTilt = -18;
inline constexpr float kScreenYaw = 14;
// The card terminal on the customers' side, and the paper bag on the player's right.
inline constexpr engine::Vec3 kTerminal{0.62f, kTopHeight, 0.2f};
inline constexpr engine::Vec3 kBagMouth{0.98f, kTopHeight + 0.3f, -0.08f};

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
