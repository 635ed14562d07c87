// One named fighter of a match: the player, a bot of a rank or death match, a tournament opponent or a
// collect-and-survive bot. Kills are credited by `UID`: 1000 is the player, 1001 to 1999 the player's side, 2000 and
// above the other side, 0 zombies, the environment and tournament opponents, and -1000 every collect-and-survive bot.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/data/ArmoryData.h"

namespace qm {

class SaveData;

struct SportPlayerInfo {
    int UID = 0;
    std::string Name;
    int Avatar = 0;   // 1 to 24
    int Country = 0;  // 1 to 42
    int Level = 0;
    int RankPoint = 0;
    std::optional<qm::GunData> GunData;
    /// Skill ids that a bot may use.
    std::vector<int> SkillList;
    bool IsPlayer = false;
    /// One of the save's rivals.
    bool IsBadGuy = false;
    /// Still in the running.
    bool IsWin = false;
    int Died = 0;
    int Score = 0;
    float coverRange = 0;
    /// The most health a bot has.
    float Health = 0;
    float Damage = 0;
    /// The shot error: larger is less accurate.
    float Accurate = 0;
    float SkillRange = 0;
};

namespace Roster {

inline constexpr int kPlayerUid = 1000;
inline constexpr int kOtherTeamUid = 2000;
inline constexpr int kChickenBotUid = -1000;
inline constexpr int kAvatarCount = 24;
inline constexpr int kCountryCount = 42;

/// How many of the first skill rows a bot of a rank match may use at that rank level.
int SkillPoolSize(int rankLevel);
/// Damage, accuracy, skill and cover range as a rank level and rank points give them. The skills are drawn from the
/// first `SkillPoolSize` rows, one to three of them, no id twice.
void SetCommonBotStats(SportPlayerInfo& bot, int rankLevel, int rankPoint, const std::vector<SkillData>& skills);
/// The level shown for a bot: a little around the rank level's.
int BotLevel(int rankLevel);
/// The player as a participant: name, avatar, flag, level, rank points and main gun, still in the running.
std::shared_ptr<SportPlayerInfo> PlayerRecord(const SaveData& save);

}  // namespace Roster
}  // namespace qm
