// The rules of the collect-and-survive bag: what a pickup card says, what the collected items add to the player and
// the gun, how the bonus rows read, how a pickup lies on the ground, and how one item leaves the bag.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/data/PropValues.h"
#include "game/data/RewardCardItem.h"

namespace qm::chicken {

inline constexpr int kBagSize = 20;
/// The share of a piece's stat that it adds in the battle.
inline constexpr float kPieceShare = 0.3f;
inline constexpr int kRows = 8;

/// "DE+12" or "Fi+5.5%"; nothing for a piece of no slot.
std::optional<std::string> CardPropText(const RewardCardItem& card);

struct BagBonus {
    PlayerPropValue player;
    GunPropValue gun;
};
/// Each piece adds its share of its slot's stat, each part its per cent of the gun's stat, each rounded half to even.
/// `gun` is asked for only when the bag holds a part.
BagBonus BonusOf(const std::vector<RewardCardItem>& bag, const std::function<GunPropValue()>& gun);
/// The final stats with the bonus. Defence stays within its bar, since a hit takes (1 - defence %) of its damage.
PlayerPropValue Boosted(const PlayerPropValue& final, const PlayerPropValue& bonus, float maxDefence);

/// Row by row: defence, health, move speed, damage, firepower, ammunition, critical strike, accuracy.
std::array<float, kRows> RowValues(const BagBonus& bonus);
/// "+1.5"; ammunition as a whole number.
std::string RowText(float value);

/// A pickup's rotation on ground of that normal: the turn that brings its up axis onto the normal, before its own.
Quat OnGround(Quat rotation, Vec3 normal);

/// Takes out one card equal to `card`; false when the bag holds none.
bool RemoveCard(std::vector<RewardCardItem>& bag, const RewardCardItem& card);

}  // namespace qm::chicken
