// The rules of the zombie stages and of the end-of-battle screen, as plain functions: mission numbers, the three star
// rewards of a mission, the progress that a win makes, the stars that a battle earns, its result rows, money, gold and
// reward cells by mode, and the analytics events sent when the rewards open.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/data/DataModel.h"
#include "game/data/RewardCardItem.h"

namespace qm {
class SaveData;
}

namespace qm::stages {

inline constexpr int kMissionsPerStage = 10;
inline constexpr int kStageCells = 100;
/// Stage pictures repeat after this many stages.
inline constexpr int kStagePictures = 6;

/// 1 for stage 1 mission 1, 11 for stage 2 mission 1.
constexpr int MissionOrdinal(int stage, int mission) { return stage * kMissionsPerStage + mission - kMissionsPerStage; }

/// The money (0), gold (1) and cards (2) of a mission's star rewards.
int StarRewardAmount(int index, int ordinal);
/// The stars that open a star reward.
constexpr int StarsToOpen(int index) { return index + 1; }
/// "Zombie1" to "Zombie6".
std::string StagePictureName(int stage);
/// The digit sprites of a stage cell, most significant first.
std::vector<int> StageDigits(int stage);

/// A per-mission save list grown with `fill` until it holds `ordinal` entries; the entry of the ordinal.
template <class T>
T& MissionEntry(std::vector<T>& list, int ordinal, const T& fill) {
    if (static_cast<int>(list.size()) < ordinal) list.resize(static_cast<std::size_t>(ordinal), fill);
    return list[static_cast<std::size_t>(ordinal - 1)];
}

/// What a stage's mission buttons show: the one selected, and how many are open.
struct MissionChoice {
    int selected = 1;
    int open = kMissionsPerStage;
};
MissionChoice MissionsOf(int stage, int currentStage, int stageMission);
/// The mission that a stage cell names.
int CellMission(int cellStage, int selectedStage, int selectedMission, int currentStage, int stageMission);

/// A zombie win: the wave counter and, for the mission to be played next, the stage and mission move on.
void AdvanceAfterWin(SaveData& save, int stage, int mission, int zombieModeID);
/// Keeps the best stars of a mission; true when the battle improved it.
bool KeepBestStars(std::vector<int>& best, int ordinal, int stars);
/// Rank streak after a match: a win after losses starts again from 0, and a loss after wins too.
int NextStreak(int streak, bool won);

/// One animated row of the result screen. Its title is the text of `textId` followed by `suffix`.
struct ResultRow {
    int row = 0;
    /// 2 for the row whose typing opens the rewards.
    int index = 0;
    std::string textId;
    std::string suffix;
    bool star = false;
    float delay = 0;
};
/// What the rows read of the battle.
struct RowFacts {
    float health = 0;
    float maxHealth = 0;
    /// The streak after the match.
    int streak = 0;
    int roundCount = 1;
};
/// The rows of a mode and result, none when the rewards open at once.
std::vector<ResultRow> ResultRows(GameEnum mode, bool won, const RowFacts& facts);
/// Row routines that show every row on its winning background.
bool RowsShowWinBackground(GameEnum mode, bool won);

/// The first `share` (0 to 1) of a title's characters, for typing it in; whole characters only.
std::string TypedPrefix(const std::string& title, float share);

/// What decides the money, gold and cells of the reward step.
struct RewardFacts {
    bool won = false;
    int stars = 0;
    /// From 10 to 29, drawn for a zombie stage.
    int moneyRoll = 10;
    int ordinal = 1;
    int rankLevel = 1;
    int playerKills = 0;
    bool mvp = false;
    int endlessLevel = 1;
    int streakKills = 0;
    int kills = 0;
    int matchLevel = 1;
    int roundCount = 1;
};
struct Purse {
    int money = 0;
    int gold = 0;
};
Purse RewardPurse(GameEnum mode, const RewardFacts& facts);

/// How one reward cell chooses its kind.
enum class CellDraw { GunOrSkill, PartOrEquip, Tattoo };
struct CellPlan {
    CellDraw draw = CellDraw::GunOrSkill;
    int count = 1;
};
/// The cells of a battle; draws what a zombie stage's plan needs from `random`.
std::vector<CellPlan> RewardCells(GameEnum mode, const RewardFacts& facts, RandomSource& random);
CardEnum GunOrSkill(float draw, bool ownsSkill);
CardEnum PartOrEquip(float draw);
/// Which buttons follow the cells.
enum class ButtonShow { None, Normal, Survive, Match };
ButtonShow ButtonsOf(GameEnum mode, bool won);

/// An analytics event sent when the rewards open.
struct ResultEvent {
    std::string name;
    std::string id;
    std::string nextId;
    std::string result;
    std::string reason;
};
struct EventFacts {
    int ordinal = 1;
    bool won = false;
    int stars = 0;
    int matchLevel = 1;
    int roundCount = 1;
    int matchStartTimes = 0;
    bool teachLevel = false;
};
std::vector<ResultEvent> ResultEvents(GameEnum mode, const EventFacts& facts);

}  // namespace qm::stages
