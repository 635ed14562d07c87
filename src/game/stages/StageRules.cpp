/*
 * Computes what follows a battle without touching scene objects: numbers, rows, rewards, button
 * sets and events are returned as plain values. UICompletePanel calls AdvanceAfterWin or
 * NextStreak first, then ResultRows, then ResultEvents, RewardPurse and RewardCells, and draws or
 * sends what they return. AdvanceAfterWin changes the save, KeepBestStars changes the list it is
 * given, and RewardCells uses up random draws. Mission ordinals count from 1 across the stages,
 * ten to a stage.
 */
#include "game/stages/StageRules.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Strings.h"
#include "game/data/SaveData.h"

namespace qm::stages {
namespace {

constexpr std::array<float, 3> kRowDelays{0.1f, 0.4f, 0.7f};
constexpr std::array<float, 3> kRoundDelays{0.1f, 0.2f, 0.3f};
constexpr std::array<float, 3> kHealthBars{0.4f, 0.6f, 0.8f};
constexpr std::array<const char*, 3> kHealthSuffixes{" > 40%", " > 60%", " > 80%"};
constexpr int kFinalRound = 4;
constexpr float kSkillShare = 0.3f;  // of gun-or-skill draws
constexpr float kSkillLift = 0.35f;  // lifts a skill draw of a player without skills into the guns
constexpr float kPartShare = 0.8f;   // of part-or-equipment draws

// With the default rounding mode, halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

std::vector<ResultRow> HealthRows(bool won, const RowFacts& facts) {
    // No maximum gives ratio 0 and so no star. The bars are strict: a win with 70 of 100 health
    // passes 0.4 and 0.6 but not 0.8, which makes two stars.
    const float ratio = facts.maxHealth > 0 ? facts.health / facts.maxHealth : 0;
    std::vector<ResultRow> rows;
    for (int i = 0; i < 3; ++i) {
        const bool star = won && ratio > kHealthBars[i];
        // Only the first row's title ends in a colon when it earns its star; every row of a loss does.
        const bool colon = !won || (i == 0 && star);
        rows.push_back({i, i, "1147", std::string(kHealthSuffixes[i]) + (colon ? ":" : ""), star, kRowDelays[i]});
    }
    return rows;
}

std::vector<ResultRow> StreakRows(bool won, int streak) {
    std::vector<ResultRow> rows;
    // The streak is the value after the match, so a win that ends a losing run has 0 and still
    // earns the first star; a streak of 1 earns two.
    for (int i = 0; i < 3; ++i) rows.push_back({i, i, "1132", Format(" +{}", i), won && streak >= i, kRowDelays[i]});
    return rows;
}

std::vector<ResultRow> RoundRows(bool won, int round) {
    // The single row takes index 2, because the rewards open when the row with that index has been
    // typed.
    if (round == kFinalRound) return {{0, 2, won ? "1143" : "1145", won ? "" : " .... ", false, kRoundDelays[0]}};
    std::vector<ResultRow> rows;
    for (int i = 0; i < 3; ++i) {
        const int number = i + 1;
        std::string outcome;
        // A win in round 2 gives Win, Win and blank. A loss in round 2 gives WIN, LOSE and blank,
        // as rounds before the lost one count as won.
        if (won) {
            outcome = round >= number ? "Win" : "";
        } else if (round == number) {
            outcome = "LOSE";
        } else if (round > number) {
            outcome = "WIN";
        }
        rows.push_back({i, i, "1141", Format(" {} ", number) + outcome, false, kRoundDelays[i]});
    }
    return rows;
}

// A win reports its stars plus one, so a win without stars (1) still differs from a loss (0).
std::string Result(const EventFacts& facts) { return facts.won ? std::to_string(facts.stars + 1) : "0"; }

}  // namespace

int StarRewardAmount(int index, int ordinal) {
    // Mission 1 gives 100 money and 10 gold or cards; mission 11 gives 200 and 20.
    switch (index) {
        case 0:
            return 10 * (ordinal - 1) + 100;
        case 1:
        case 2:
            return ordinal + 9;
        default:
            throw std::out_of_range("star reward index");
    }
}

// Shifting by one before and after the remainder keeps the names at 1 to 6: stage 6 gives Zombie6
// and stage 7 starts again at Zombie1.
std::string StagePictureName(int stage) { return Format("Zombie{}", (stage - 1) % kStagePictures + 1); }

std::vector<int> StageDigits(int stage) {
    if (stage < 10) return {stage};
    if (stage < 100) return {stage / 10, stage % 10};
    return {stage / 100 % 10, stage / 10 % 10, stage % 10};
}

MissionChoice MissionsOf(int stage, int currentStage, int stageMission) {
    if (stage == currentStage) return {stageMission, stageMission};
    return {kMissionsPerStage, kMissionsPerStage};
}

int CellMission(int cellStage, int selectedStage, int selectedMission, int currentStage, int stageMission) {
    // The order matters: a stage not reached yet names mission 1 even when it is selected, and the
    // selection comes before the progress of the current stage.
    if (cellStage > currentStage) return 1;
    if (cellStage == selectedStage) return selectedMission;
    return cellStage == currentStage ? stageMission : kMissionsPerStage;
}

void AdvanceAfterWin(SaveData& save, int stage, int mission, int zombieModeID) {
    if (zombieModeID == save.ZombieStage) ++save.ZombieStage;
    // Replaying an earlier mission changes nothing below. Winning stage 3 mission 10 as the next
    // mission makes the mission 11, which wraps to stage 4 mission 1.
    if (stage != save.CurrentStage || mission != save.StageMission) return;
    if (++save.StageMission > kMissionsPerStage) {
        save.StageMission = 1;
        ++save.CurrentStage;
    }
}

bool KeepBestStars(std::vector<int>& best, int ordinal, int stars) {
    // New entries are filled with 0, so a first win without stars is no improvement. The ordinal
    // must be at least 1, as its entry sits at ordinal - 1.
    int& entry = MissionEntry(best, ordinal, 0);
    if (stars <= entry) return false;
    entry = stars;
    return true;
}

int NextStreak(int streak, bool won) {
    // Wins run -3, 0, 1, 2 and losses 2, 0, -1, -2: turning the streak round takes one match at 0.
    if (won) return streak < 0 ? 0 : streak + 1;
    return streak > 0 ? 0 : streak - 1;
}

std::vector<ResultRow> ResultRows(GameEnum mode, bool won, const RowFacts& facts) {
    switch (mode) {
        case GameEnum::MULTIPLAY_MODE:
            return StreakRows(won, facts.streak);
        case GameEnum::SURVIVAL_MODE:
        case GameEnum::DEATH_MODE:
        case GameEnum::SPDEFENCE_MODE:
        case GameEnum::CHICKEN_MODE:
            return {};
        case GameEnum::ZOMBIE_MODE:
            return HealthRows(won, facts);
        default:
            return RoundRows(won, facts.roundCount);
    }
}

std::string TypedPrefix(const std::string& title, float share) {
    // UTF-8 continuation bytes start with the bits 10, so counting the other bytes counts
    // characters.
    const auto isLead = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
    const auto characters = std::ranges::count_if(title, isLead);
    const auto wanted = static_cast<long>(std::floor(std::clamp(share, 0.f, 1.f) * static_cast<float>(characters)));
    long seen = 0;
    for (std::size_t i = 0; i < title.size(); ++i) {
        // Cuts before the first unwanted character. For "Aé", two characters in three bytes, a
        // share of 0.5 wants 1 and cuts at byte 1, leaving A; a share of 1 wants 2, finds no third
        // character and returns the whole title.
        if (isLead(title[i]) && seen++ == wanted) return title.substr(0, i);
    }
    return title;
}

bool RowsShowWinBackground(GameEnum mode, bool won) {
    return won && (mode == GameEnum::SINGLE_MODE || mode == GameEnum::MATCH_MODE);
}

Purse RewardPurse(GameEnum mode, const RewardFacts& facts) {
    switch (mode) {
        case GameEnum::ZOMBIE_MODE:
            return {facts.moneyRoll * facts.stars * (facts.won ? 10 : 1), 0};
        case GameEnum::MULTIPLAY_MODE:
            return {facts.playerKills * facts.rankLevel * 50 * (facts.mvp ? 2 : 1), 0};
        case GameEnum::SURVIVAL_MODE:
            return {facts.endlessLevel * 50, facts.endlessLevel};
        case GameEnum::DEATH_MODE:
            return {facts.streakKills * 100, facts.streakKills * 3};
        case GameEnum::SPDEFENCE_MODE:
            return {facts.kills * 10, 0};
        case GameEnum::MATCH_MODE:
            return {facts.won ? facts.matchLevel * facts.roundCount * 100 : 0, 0};
        case GameEnum::CHICKEN_MODE: {
            // A loss cuts the kill money to a tenth but not the rank money: 3 kills at rank 2 pay
            // 500 when won and 230 when lost.
            const float share = facts.won ? 1.f : 0.1f;
            const float money =
                share * static_cast<float>(facts.playerKills) * 100.f + static_cast<float>(facts.rankLevel) * 100.f;
            return {RoundHalfEven(money), facts.won ? facts.playerKills : 0};
        }
        default:
            return {};
    }
}

std::vector<CellPlan> RewardCells(GameEnum mode, const RewardFacts& facts, RandomSource& random) {
    switch (mode) {
        case GameEnum::ZOMBIE_MODE: {
            float draw = random.Value();
            // A lost stage moves draws from 0.9 up down by 0.1, into the part band that ends at
            // 0.95, so a loss yields no tattoo.
            if (!facts.won && draw >= 0.9f) draw -= 0.1f;
            if (draw < 0.7f) {
                if (!facts.won) return {{CellDraw::GunOrSkill, 5}};
                // Range leaves out its upper end, so a win gives 2 to 4 cells, each with the
                // ordinal plus ten cards.
                return std::vector<CellPlan>(static_cast<std::size_t>(random.Range(2, 5)),
                                             {CellDraw::GunOrSkill, facts.ordinal + 10});
            }
            if (draw < 0.95f)
                return std::vector<CellPlan>(static_cast<std::size_t>(facts.won ? random.Range(2, 4) : 1),
                                             {CellDraw::PartOrEquip, 1});
            return {{CellDraw::Tattoo, 1}};
        }
        case GameEnum::MULTIPLAY_MODE:
            if (!facts.won) return {};
            return {{CellDraw::GunOrSkill, facts.rankLevel * 10}, {CellDraw::PartOrEquip, 1}};
        case GameEnum::SURVIVAL_MODE:
            return {{CellDraw::GunOrSkill, facts.endlessLevel}};
        case GameEnum::SPDEFENCE_MODE:
            if (facts.kills <= 0) return {};
            return {{CellDraw::GunOrSkill, facts.kills * 5}};
        case GameEnum::CHICKEN_MODE: {
            const float share = facts.won ? 1.f : 0.1f;
            // Ten cards per kill for a win and one per kill for a loss; without kills there is no
            // cell.
            const int cards = RoundHalfEven(share * static_cast<float>(facts.playerKills) * 10.f);
            if (cards <= 0) return {};
            return {{CellDraw::GunOrSkill, cards}};
        }
        default:
            return {};
    }
}

CardEnum GunOrSkill(float draw, bool ownsSkill) {
    // The lift is larger than the skill share, so even a draw of 0 ends at 0.35, above 0.3, and
    // becomes a gun.
    if (draw < kSkillShare && !ownsSkill) draw += kSkillLift;
    return draw < kSkillShare ? CardEnum::SKILL : CardEnum::WEAPON;
}

CardEnum PartOrEquip(float draw) { return draw < kPartShare ? CardEnum::WEAPONEQUIP : CardEnum::EQUIP; }

ButtonShow ButtonsOf(GameEnum mode, bool won) {
    switch (mode) {
        case GameEnum::SINGLE_MODE:
            return ButtonShow::None;
        case GameEnum::SURVIVAL_MODE:
        case GameEnum::DEATH_MODE:
            return ButtonShow::Survive;
        case GameEnum::MATCH_MODE:
            return ButtonShow::Match;
        case GameEnum::CHICKEN_MODE:
            return won ? ButtonShow::Survive : ButtonShow::Normal;
        default:
            return ButtonShow::Normal;
    }
}

std::vector<ResultEvent> ResultEvents(GameEnum mode, const EventFacts& facts) {
    const std::string result = Result(facts);
    switch (mode) {
        case GameEnum::ZOMBIE_MODE: {
            const int next = facts.won ? facts.ordinal + 1 : facts.ordinal;
            return {{"stage_end", std::to_string(facts.ordinal), std::to_string(next), result, "ZOMBIE_MODE"}};
        }
        case GameEnum::MATCH_MODE: {
            // Level 2 round 3 is fight 203, and a win names 204 as the next.
            const int fight = facts.matchLevel * 100 + facts.roundCount;
            return {{"stage_end", "-1", "-1", result, "MATCH_MODE"},
                    {"fight_end", std::to_string(fight), std::to_string(facts.won ? fight + 1 : fight), result,
                     "MATCH_MODE"}};
        }
        case GameEnum::MULTIPLAY_MODE:
            return {{"stage_end", "-2", "-2", result, "MULTIPLAY_MODE"},
                    {"match_end", std::to_string(facts.matchStartTimes), std::to_string(facts.matchStartTimes + 1),
                     result, "MULTIPLAY_MODE"}};
        case GameEnum::DEATH_MODE:
            return {{"stage_end", "-10", "-10", "1", "DEATH_MODE"}};
        case GameEnum::SPDEFENCE_MODE:
            if (facts.teachLevel)
                return {{"stage_end", "0.1", "0.1", result, "MULTIPLAY_MODE"},
                        {"match_end", "0.1", "0.1", result, "MULTIPLAY_MODE"}};
            return {{"stage_end", "-20", "-20", "1", "SPDEFENCE_MODE"}};
        case GameEnum::SURVIVAL_MODE:
            return {{"stage_end", "-30", "-30", "1", "SURVIVAL_MODE"}};
        case GameEnum::CHICKEN_MODE:
            return {{"stage_end", "-100", "-100", facts.won ? "1" : "0", "CHICKEN_MODE"}};
        default:
            return {};
    }
}

}  // namespace qm::stages
