/*
 * Works out the wheels' results with plain arithmetic and no stored state, so equal input gives
 * equal output.
 */
#include "game/menu/WheelRules.h"

#include <cmath>

namespace qm::wheel {

namespace {

constexpr float kSkillShare = 0.25f;
constexpr float kSkillLift = 0.3f;
constexpr float kGunShare = 0.65f;
constexpr float kPartShare = 0.9f;
constexpr float kEquipShare = 0.95f;
constexpr float kFullTurns = 1440;  // degrees: four turns before the shaping draw

}  // namespace

// The lift exceeds the skill share, so a lifted draw cannot stay a skill: 0.1 becomes 0.4, below
// 0.65, a weapon.
CardEnum RollKind(float draw, bool ownsStarOneSkill) {
    if (draw < kSkillShare && !ownsStarOneSkill) draw += kSkillLift;
    if (draw < kSkillShare) return CardEnum::SKILL;
    if (draw < kGunShare) return CardEnum::WEAPON;
    if (draw < kPartShare) return CardEnum::WEAPONEQUIP;
    if (draw < kEquipShare) return CardEnum::EQUIP;
    return CardEnum::TATTO;
}

// A draw of 240 gives 1680 * 2 / 90, about 37.3 degrees.
float FirstTurn(float draw) { return (draw + kFullTurns) * 2 / 90; }

int SectorOf(float degrees) {
    float angle = std::fmod(degrees, 360.f);
    // fmod keeps the sign: -30 becomes 330, sector 7. The cap below covers a sum rounded up to
    // 360.
    if (angle < 0) angle += 360;
    const int whole = static_cast<int>(angle);
    return std::min(whole / static_cast<int>(kSectorDegrees), kSectors - 1);
}

// Frame by frame as the panels turn, so that rounding is the same.
float RestAngle(float firstTurn) {
    const float step = firstTurn / kSpinFrames;
    float angle = 0;
    for (float turn = firstTurn;;) {
        // The turn is added before it is lowered, so the first frame counts in full.
        angle = std::fmod(angle + turn, 360.f);
        turn -= step;
        if (SpinDone(turn)) return angle;
    }
}

}  // namespace qm::wheel
