/*
 * Turns the cards of the bag into stat bonuses and their texts. BonusOf walks the bag and hands
 * each piece to AddPiece and each part to AddPart; Boosted then adds the sum to the player's final
 * stats, and RowValues lays it out for display. These functions keep no state of their own: what
 * they need comes in as arguments, and only RemoveCard changes its input.
 */
#include "game/battle/ChickenRules.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "game/armory/EquipItem.h"

namespace qm::chicken {
namespace {

// A defence of 12 gives 3.6, so 4; a stat of 1 gives 0.3, so 0.
float Share(float stat) { return static_cast<float>(RoundToInt(stat * kPieceShare)); }

// A stat of 80 with 5.5 per cent gives 4.4, so 4.
float PerCent(float stat, float perCent) { return static_cast<float>(RoundToInt(stat * perCent * 0.01f)); }

void AddPiece(PlayerPropValue& bonus, const EquipData& piece) {
    switch (piece.EquipEnum) {
        case EquipEnum::Helmet:
        case EquipEnum::Glass:
            bonus.defence += Share(piece.Defence);
            break;
        case EquipEnum::Shoe:
            bonus.moveSpeed += Share(piece.MoveSpeed);
            break;
        case EquipEnum::BodyArmor:
        case EquipEnum::Medicine:
            bonus.health += Share(piece.Health);
            break;
        case EquipEnum::Glove:
            bonus.damage += Share(piece.Damage);
            break;
        case EquipEnum::None:
            break;
    }
}

// The percentages are taken from the gun's own stats, not from the bonus so far, so the order of
// the cards doesn't matter: two 10 per cent parts on 50 add 5 each.
void AddPart(GunPropValue& bonus, const WeaponEquipData& part, const GunPropValue& gun) {
    switch (part.WeaponEquipEnum) {
        case WeaponEquipEnum::Bullet:
            bonus.firepower += PerCent(gun.firepower, part.Damage);
            break;
        case WeaponEquipEnum::Clip:
            bonus.ammunition += RoundToInt(static_cast<float>(gun.ammunition * part.Bullet) * 0.01f);
            break;
        case WeaponEquipEnum::Barrel:
            bonus.criticalStrike += PerCent(gun.criticalStrike, part.Critc);
            break;
        case WeaponEquipEnum::Mirror:
            bonus.accuracy += PerCent(gun.accuracy, part.Accurate);
            break;
    }
}

}  // namespace

std::optional<std::string> CardPropText(const RewardCardItem& card) {
    if (card.Type == CardEnum::EQUIP && card.EquipData) {
        // The card shows the stat as the piece was found, before any strengthening.
        EquipData piece = *card.EquipData;
        piece.Strengthen = 0;
        return armory::PieceStatText(piece);
    }
    if (card.WeaponEquipData) return armory::PartStatText(*card.WeaponEquipData);
    return std::nullopt;
}

BagBonus BonusOf(const std::vector<RewardCardItem>& bag, const std::function<GunPropValue()>& gun) {
    BagBonus bonus;
    std::optional<GunPropValue> gunStats;
    for (const RewardCardItem& card : bag) {
        // An EQUIP card without its data adds nothing and is not tried as a part.
        if (card.Type == CardEnum::EQUIP) {
            if (card.EquipData) AddPiece(bonus.player, *card.EquipData);
        } else if (card.WeaponEquipData) {
            // Kept after the first part, so one bag's parts scale from the same gun stats.
            if (!gunStats) gunStats = gun();
            AddPart(bonus.gun, *card.WeaponEquipData, *gunStats);
        }
    }
    return bonus;
}

PlayerPropValue Boosted(const PlayerPropValue& final, const PlayerPropValue& bonus, float maxDefence) {
    PlayerPropValue stats = final + bonus;
    // Defence 90 with a bonus of 20 and a bar of 100 ends at 100; the other stats have no bar
    // here.
    stats.defence = std::min(stats.defence, maxDefence);
    return stats;
}

std::array<float, kRows> RowValues(const BagBonus& bonus) {
    const PlayerPropValue& p = bonus.player;
    const GunPropValue& g = bonus.gun;
    // The order is the contract with the rows on screen, which are told apart by index alone.
    return {p.defence,        p.health,  p.moveSpeed, p.damage, g.firepower, static_cast<float>(g.ammunition),
            g.criticalStrike, g.accuracy};
}

std::string RowText(float value) { return Format("+{}", value); }

Quat OnGround(Quat rotation, Vec3 normal) {
    const Vec3 up = rotation * kUp;
    // Level ground gives no axis: the turn is none, never a rotation about a made-up one.
    return AngleAxis(Angle(up, normal), cross(up, normal)) * rotation;
}

bool RemoveCard(std::vector<RewardCardItem>& bag, const RewardCardItem& card) {
    const FieldList& fields = FieldsOf<RewardCardItem>();
    // Cards are compared by the JSON of their described fields, so a field left out of the
    // description can't tell two cards apart. Of several equal cards the first goes.
    const std::string wanted = fields.Write(&card).ToJson();
    const auto found =
        std::ranges::find_if(bag, [&](const RewardCardItem& held) { return fields.Write(&held).ToJson() == wanted; });
    if (found == bag.end()) return false;
    bag.erase(found);
    return true;
}

}  // namespace qm::chicken
