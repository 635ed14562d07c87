// The rules of the two prize wheels, apart from any screen: what a roll of the lucky wheel's cards gives, how far a
// spin turns, and which sector stands under the pointer when it stops.
#pragma once

#include "game/data/RewardCardItem.h"

namespace qm::wheel {

inline constexpr int kSectors = 8;
inline constexpr float kSectorDegrees = 45;
inline constexpr int kSpinPrice = 20;  // gold
/// The mini wheel's one prize, in gold.
inline constexpr int kMiniPrize = 1999;
/// The frames over which a spin's turn runs down to nothing.
inline constexpr int kSpinFrames = 200;

/// The kind of card that a draw in [0, 1] gives. A player who owns no star-1 skill gets a gun in place of a skill.
CardEnum RollKind(float draw, bool ownsStarOneSkill);

/// The turn of a spin's first frame, in degrees, for the draw that shapes it.
float FirstTurn(float draw);

/// Whether the per-frame turn, just lowered, has run out.
inline bool SpinDone(float turn) { return turn <= 0; }

/// The bounds of the lucky wheel's shaping draw for a drawn number from 1 to 8.
inline float ShapeLow(int number) { return 44.f * static_cast<float>(number) + 3; }
inline float ShapeHigh(int number) { return 44.f * static_cast<float>(number) + 41; }
/// The mini wheel's, which bring it to rest on its prize.
inline constexpr float kMiniLow = 240;
inline constexpr float kMiniHigh = 250;

/// The sector under the pointer for a turn about z in degrees, taken in [0, 360) first.
int SectorOf(float degrees);

/// The angle at which a spin of this first turn comes to rest, in [0, 360), as the frames add it up.
float RestAngle(float firstTurn);

}  // namespace qm::wheel
