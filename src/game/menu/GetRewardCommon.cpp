/*
 * Rolls rewards in two steps: a uniform draw picks a band from a table of rising bounds, and a
 * second draw picks a place within that band. The resulting roll, at most 50, then decides the
 * star, the name and the stat of a copied table row, and the finished name finds the ID. Weapon
 * parts store the roll itself as their stat, while equipment maps it onto the range of its slot.
 * Templates and table rows are copied before they are changed.
 */
#include "game/menu/GetRewardCommon.h"

#include <array>

#include "engine/core/Random.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"

namespace qm {
namespace {

// One quality band: `below` is an exclusive upper bound for the draw, and `start` is the lowest
// roll of the band.
struct Band {
    float below;
    int start;
};

// Read from the top: the first bound above the draw gives the band.
constexpr std::array<Band, 9> kHighBands{{{0.005f, 46},
                                          {0.02f, 41},
                                          {0.05f, 36},
                                          {0.09f, 31},
                                          {0.15f, 26},
                                          {0.3f, 21},
                                          {0.6f, 16},
                                          {0.85f, 11},
                                          {0.95f, 6}}};
// The same starts as above under tighter bounds. A draw of 0.1 gives 26 in the high table, being
// under 0.15, but 11 here, being under 0.12. From 0.3 upwards no bound matches and the roll starts
// at 1.
constexpr std::array<Band, 9> kNormalBands{{{0.0005f, 46},
                                            {0.002f, 41},
                                            {0.005f, 36},
                                            {0.01f, 31},
                                            {0.02f, 26},
                                            {0.04f, 21},
                                            {0.07f, 16},
                                            {0.12f, 11},
                                            {0.3f, 6}}};
// Both the cap of a roll and the divisor that turns it into a share of the stat range.
constexpr int kBestRoll = 50;

// `low` corresponds to a roll of 0 and `high` to a roll of 50, so a roll of 1 already lies
// slightly above `low`.
struct StatBounds {
    float low;
    float high;
};

/// Uniform in [0, 1): the engine's draw includes 1, which would fall in no band's bound and so in the lowest.
float Draw() { return Random.Value(); }

// Returns a reference into `rows`, so callers must copy the row before that vector goes away, as
// they do here.
template <class Row>
const Row& RandomRow(const std::vector<Row>& rows) {
    if (rows.empty()) throw std::runtime_error("there is nothing to draw a reward from");
    // The upper bound is exclusive, which keeps the index within the vector.
    return rows[Random.Range(0, static_cast<int>(rows.size()))];
}

/// The id of the row of that name, for the one row per slot and star that the tables hold.
template <class Row>
int IdOfRowNamed(const std::vector<Row>& rows, const std::string& name) {
    // Rolled names are built from the enum name and the star, so a table without a row for that
    // combination ends in this exception and not in a wrong ID.
    const auto found = std::ranges::find(rows, name, &Row::Name);
    if (found == rows.end()) throw std::runtime_error(Format("no table row is named {}", name));
    return found->ID;
}

// Points into the piece passed in, so the pointer must not outlive it. The slots must be grouped
// as in EquipStatOf, or a value would be scaled for one stat and stored in another. None gives
// null.
float* StatOf(EquipData& piece) {
    switch (piece.EquipEnum) {
        case EquipEnum::Helmet:
        case EquipEnum::Glass:
            return &piece.Defence;
        case EquipEnum::Shoe:
            return &piece.MoveSpeed;
        case EquipEnum::BodyArmor:
        case EquipEnum::Medicine:
            return &piece.Health;
        case EquipEnum::Glove:
            return &piece.Damage;
        case EquipEnum::None:
            break;
    }
    return nullptr;
}

}  // namespace

// Throws when no gun is owned, unlike the skill version below, which reports that case with an
// empty optional.
GunData GetRewardCommon::GetARandomAlreadyHasGunData() const {
    return RandomRow(MediumManager::Instance().GetAlreadyHasGunList());
}

std::optional<SkillData> GetRewardCommon::GetARandomAlreadyHasSkillData() const {
    const std::vector<SkillData> owned = MediumManager::Instance().GetAlreadyHasSkillDatas();
    if (owned.empty()) return std::nullopt;
    return RandomRow(owned);
}

RewardCardItem GetRewardCommon::GetAGunOrSkillCard(bool skill, int count) const {
    RewardCardItem card;
    const std::optional<SkillData> owned = skill ? GetARandomAlreadyHasSkillData() : std::nullopt;
    // A gun is drawn only when there is no skill to give, so a skill card does not need an owned
    // gun.
    owned ? card.Init(CardEnum::SKILL, *owned, count)
          : card.Init(CardEnum::WEAPON, GetARandomAlreadyHasGunData(), count);
    return card;
}

// The bounds rise through the table, so the first one above the draw is the right band; reordering
// the rows would change the odds.
int GetRewardCommon::QualityBandStart(float draw, bool isHigh) {
    for (const Band& band : isHigh ? kHighBands : kNormalBands) {
        if (draw < band.below) return band.start;
    }
    return 1;
}

// The bounds grow in proportion to the level. At level 20 they are 0.002, 0.008, 0.02 and 0.1, so
// a draw of 0.01 gives 21. At level 0 they are all 0 and the result is 1.
int GetRewardCommon::MatchBandStart(float draw, int matchLevel) {
    const auto level = static_cast<float>(matchLevel);
    if (draw < level * 0.0001f) return 41;
    if (draw < level * 0.0004f) return 31;
    if (draw < level * 0.001f) return 21;
    if (draw < level * 0.005f) return 11;
    return 1;
}

// Ten rolls to a star: 10 is still one star, 11 is two, and everything above 40 is five.
int GetRewardCommon::StarOf(int roll) {
    if (roll <= 10) return 1;
    if (roll <= 20) return 2;
    if (roll <= 30) return 3;
    if (roll <= 40) return 4;
    return 5;
}

// Interpolates without rounding: a helmet with a roll of 25 gets 1 + 34 * 25 / 50 = 18, and a
// glove with 50 gets the full 1500. None has no stat and gives 0.
float GetRewardCommon::EquipStatOf(EquipEnum slot, int roll) {
    StatBounds bounds{};
    switch (slot) {
        case EquipEnum::Helmet:
        case EquipEnum::Glass:
            bounds = {1, 35};
            break;
        case EquipEnum::Shoe:
            bounds = {10, 100};
            break;
        case EquipEnum::BodyArmor:
        case EquipEnum::Medicine:
            bounds = {10, 800};
            break;
        case EquipEnum::Glove:
            bounds = {50, 1500};
            break;
        case EquipEnum::None:
            return 0;
    }
    return bounds.low + (bounds.high - bounds.low) * static_cast<float>(roll) / kBestRoll;
}

int GetRewardCommon::GetEquipPropRandom(bool isHigh, int increase) const {
    const int start = QualityBandStart(Draw(), isHigh);
    // Bands are five wide, so the top one reaches 46 + 4 = 50 by itself. The clamp is for
    // `increase`: 48 with an increase of 5 stays at 50, and a negative increase cannot go below 1.
    return Clamp(start + Random.Range(0, 5) + increase, 1, kBestRoll);
}

int GetRewardCommon::GetMatchEquipPropRandom() const {
    // Match bands are ten wide; the highest result is 41 + 9 = 50, so no clamp is needed.
    return MatchBandStart(Draw(), SaveData::Instance().MatchLevel) + Random.Range(0, 10);
}

WeaponEquipData GetRewardCommon::GetAWeaponEquipData(const WeaponEquipData* source, bool isHigh, int increase) const {
    const auto& rows = MediumManager::Instance().GetWeaponEquipDatas();
    WeaponEquipData part = source ? *source : RandomRow(rows);
    const int roll = GetEquipPropRandom(isHigh, increase);
    const auto value = static_cast<float>(roll);
    // The roll goes unscaled into the one field that belongs to this kind of part. The other stats
    // keep the values of the copied row.
    switch (part.WeaponEquipEnum) {
        case WeaponEquipEnum::Bullet:
            part.Damage = value;
            break;
        case WeaponEquipEnum::Clip:
            part.Bullet = roll;
            break;
        case WeaponEquipEnum::Barrel:
            part.Critc = value;
            break;
        case WeaponEquipEnum::Mirror:
            part.Accurate = value;
            break;
    }
    // The order matters: the name is built from the star, and the ID is found by the name.
    part.Star = StarOf(roll);
    part.Name = EnumName(part.WeaponEquipEnum) + std::to_string(part.Star);
    part.RadioValue = value;
    part.ID = IdOfRowNamed(rows, part.Name);
    Log::Info("{}", part.Name);
    return part;
}

EquipData GetRewardCommon::GetAEquipData(const EquipData* source, bool isHigh, int increase) const {
    // The roll is passed as a function, so the match version can share the whole build and differ
    // only in its odds.
    return RolledEquipData(source, [this, isHigh, increase] { return GetEquipPropRandom(isHigh, increase); });
}

EquipData GetRewardCommon::GetAMatchEquipData(const EquipData* source) const {
    return RolledEquipData(source, [this] { return GetMatchEquipPropRandom(); });
}

EquipData GetRewardCommon::RolledEquipData(const EquipData* source, const std::function<int()>& roll) const {
    const auto& rows = MediumManager::Instance().GetEquipDatas();
    EquipData piece = source ? *source : RandomRow(rows);
    // A piece without a slot is not rolled: it keeps its star, name and stats. The test also keeps
    // the null that StatOf returns for None from being dereferenced.
    if (piece.EquipEnum != EquipEnum::None) {
        const int value = roll();
        piece.Star = StarOf(value);
        piece.Name = EnumName(piece.EquipEnum) + std::to_string(piece.Star);
        piece.RadioValue = static_cast<float>(value);
        *StatOf(piece) = EquipStatOf(piece.EquipEnum, value);
    }
    piece.ID = IdOfRowNamed(rows, piece.Name);
    Log::Info("{}", piece.Name);
    return piece;
}

// The upper bound is exclusive, hence the + 1: with 12 tattoos the ids run from 1 to 12.
int GetRewardCommon::GetARandomTattoCardID() const { return Random.Range(1, MediumManager::Instance().TattoCount + 1); }

}  // namespace qm
