/*
 * Works from its arguments and fixed constants and keeps nothing between calls. Most functions
 * only compute a result, but adding or settling experience, choosing the first panel and taking a
 * rate turn also write to the object passed in, so calling them twice is not the same as calling
 * them once.
 */
#include "game/menu/MenuRules.h"

#include <algorithm>
#include <array>

#include "engine/core/Strings.h"
#include "game/data/GameManager.h"

namespace qm::menu {
namespace {

constexpr int kColdLimit = 10;
constexpr float kHotSpan = 50;
constexpr float kPowerScale = 9000;
constexpr float kLevelBase = 5;
constexpr float kLevelGrowth = 1.16f;
// A part's roll of 50 counts for 100 power.
constexpr float kPartScale = 100.f / 50;

int Rounded(float value) { return RoundToInt(value); }

// A stat at its maximum gives 9000 and one at half gives 4500. `max` must not be 0.
int Share(float value, float max) { return Rounded(value / max * kPowerScale); }

// Each level adds a rounded step that is 1.16 times the last: level 3 gives 5 + 6 + 7 = 18, from
// 5, 5.8 and 6.728. The step itself stays unrounded, so rounding errors do not build up. Empty
// part slots add nothing.
int GunPower(const SaveGunData& gun) {
    int power = 0;
    float step = kLevelBase;
    for (int k = 0; k < gun.GunLevel; ++k, step *= kLevelGrowth) power += Rounded(step);
    for (const auto& [slot, part] : gun.WeaponEquipEquipDic) {
        if (part) power += Rounded(part->RadioValue * kPartScale);
    }
    return power;
}

}  // namespace

// A heat of 35 reads "HOT (-25%)" with the arrows half faded in, as 25 / 50 = 0.5; from 60 they
// are fully white. A heat of 4 reads "COLD (+6%)", with the text four tenths of the way from green
// to red.
HeatLook HeatOf(int wastage, Color green, Color red) {
    HeatLook look;
    look.hot = wastage > kColdLimit;
    if (look.hot) {
        const int excess = wastage - kColdLimit;
        look.text = Format("HOT (-{}%)", excess);
        look.textColor = red;
        look.arrowColor = Lerp(kClear, kWhite, Clamp01(static_cast<float>(excess) / kHotSpan));
    } else {
        look.text = Format("COLD (+{}%)", kColdLimit - wastage);
        look.textColor = Lerp(green, red, Clamp01(static_cast<float>(wastage) / kColdLimit));
        look.arrowColor = kClear;
    }
    return look;
}

int PowerOf(const PlayerPropValue& final, const PlayerPropValue& max, const OrderedMap<int, SaveGunData>& guns,
            int rankPower) {
    int power = Share(final.damage, max.damage) + Share(final.defence, max.defence) + Share(final.health, max.health) +
                Share(final.moveSpeed, max.moveSpeed);
    for (const auto& [id, gun] : guns) power += GunPower(gun);
    return power + rankPower;
}

ExpStep AddExpPoint(PlayerData& player) {
    ExpStep step;
    // Taken before the point is added: with 9 stored, pip 9 lights and the count then wraps to 0.
    step.litPip = Clamp(player.PlayerExp, 0, kPipCount - 1);
    player.PlayerExp = std::max(player.PlayerExp, 0) + 1;
    if (player.PlayerExp >= kPipCount) {
        // Division also covers an oversized stored count: 23 becomes 24, which is two levels and 4
        // points.
        player.PlayerLevel += player.PlayerExp / kPipCount;
        player.PlayerExp %= kPipCount;
        step.levelledUp = true;
    }
    return step;
}

// A count of 23 gives two levels and leaves 3; a negative count becomes 0 and gives none.
int SettleStoredExp(PlayerData& player) {
    if (player.PlayerExp < kPipCount) {
        player.PlayerExp = std::max(player.PlayerExp, 0);
        return 0;
    }
    const int levels = player.PlayerExp / kPipCount;
    player.PlayerLevel += levels;
    player.PlayerExp %= kPipCount;
    return levels;
}

// Star 4 with 8 pips filled lands on (4 + 8) % 10 = 2.
int StarTargetPip(int index, int exp) { return (index + Clamp(exp, 0, kPipCount - 1)) % kPipCount; }

FirstPanel ChooseFirstPanel(GameManager& state) {
    using Tab = FirstPanel::Tab;
    if (state.IsMatching) return {UIPanelType::UIFightPanel, Tab::Tournament};
    if (state.IsChickenMode) return {UIPanelType::UIChickenPanel, Tab::None};
    if (state.IsTaskMode) {
        // Left set, this flag would open the match panel on a later call once task mode is off.
        state.IsRankMatching = false;
        return {UIPanelType::UIMissionPanel, Tab::None};
    }
    if (state.IsRankMatching) return {UIPanelType::UIMatchPanel, Tab::None};
    if (state.IsStageMode) return {UIPanelType::UIStagePanel, Tab::None};
    return {UIPanelType::UIMainContentPanel, Tab::Home};
}

std::vector<GunData> FreeGunCandidates(const std::vector<GunData>& table, const OrderedMap<int, SaveGunData>& owned) {
    std::vector<GunData> candidates;
    for (const GunData& gun : table) {
        if (gun.Star != 1 || std::ranges::find(kSignInGuns, gun.ID) != kSignInGuns.end() || owned.Contains(gun.ID))
            continue;
        candidates.push_back(gun);
    }
    return candidates;
}

std::optional<GunData> PickFreeGun(const std::vector<GunData>& candidates, int drawn, int lastOfferedId) {
    if (candidates.empty()) return std::nullopt;
    const int count = static_cast<int>(candidates.size());
    int index = Clamp(drawn, 0, count - 1);
    // Wraps from the last candidate to the first. With a single candidate it comes back to the
    // same gun, which is then offered again.
    if (candidates[index].ID == lastOfferedId) index = (index + 1) % count;
    return candidates[index];
}

// The gap grows by one each time: due at 3 with an interval of 2, the next turns are 5, 8 and 12.
// Only an exact match counts, and a nonzero IsShowRate leaves the schedule where it is.
bool TakeRateTurn(SaveData& save) {
    if (save.GamePlayTotal != save.ShowRateLevel || save.IsShowRate != 0) return false;
    save.ShowRateLevel += save.RateShowInterval;
    save.RateShowInterval += 1;
    return true;
}

}  // namespace qm::menu
