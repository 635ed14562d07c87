// The roster rules, and the game-state manager's mode launches and bot generators that use them.
#include "game/data/SportPlayerInfo.h"

#include "engine/core/Random.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/menu/GetRewardCommon.h"

namespace qm {
namespace {

constexpr float kPoolNameChance = 0.7f;
constexpr float kRivalChance = 0.3f;
/// Rank matches started before a team mate stops getting extra health.
constexpr int kNewPlayerMatches = 12;
constexpr float kNewPlayerHealth = 10;
constexpr int kMostBotSkills = 3;

/// From `low` to `high`, both included.
int Between(int low, int high) { return Random.Range(low, high + 1); }

bool Contains(const auto& list, const auto& value) { return std::ranges::find(list, value) != list.end(); }

std::shared_ptr<SportPlayerInfo> NewRecord(int uid) {
    auto record = std::make_shared<SportPlayerInfo>();
    record->UID = uid;
    record->Score = 0;
    return record;
}

// Gives a copy of the first row with this id, or none when the table lacks it, so callers must
// allow for a record without a gun.
std::optional<GunData> FirstGunRow(int id) {
    const auto& rows = MediumManager::Instance().GetGunDatas();
    const auto found = std::ranges::find(rows, id, &GunData::ID);
    if (found == rows.end()) return std::nullopt;
    return *found;
}

void SetLooks(SportPlayerInfo& bot) {
    bot.Avatar = Between(1, Roster::kAvatarCount);
    bot.Country = Between(1, Roster::kCountryCount);
}

}  // namespace

namespace Roster {

// Grows by one skill for each three rank levels: level 1 gives 1, level 3 gives 2, level 20 gives
// 7. From level 21 it stays at 8.
int SkillPoolSize(int rankLevel) { return rankLevel > 20 ? 8 : rankLevel / 3 + 1; }

// Each rank level has its own band of four: level 1 gives 1 to 4, level 2 gives 6 to 9, level 3
// gives 11 to 14.
int BotLevel(int rankLevel) { return Between(1, 4) + rankLevel * 5 - 5; }

void SetCommonBotStats(SportPlayerInfo& bot, int rankLevel, int rankPoint, const std::vector<SkillData>& skills) {
    const auto level = static_cast<float>(rankLevel);
    const auto points = static_cast<float>(rankPoint);
    // At rank level 10 with 50 points the damage is 10 + 200 - 15 = 195, the accuracy value about
    // 4.67, the skill range 0.7 and the cover range 0.4.
    bot.Damage = points * 0.2f + level * 20 - 15;
    bot.Accurate = 5 - level / 30;
    bot.SkillRange = level * 0.05f + 0.2f;
    bot.coverRange = level * 0.02f + 0.2f;
    bot.SkillList.clear();
    const int poolSize = SkillPoolSize(rankLevel);
    // Never more than the pool holds. Otherwise the redraw below could not find an unused skill
    // and would not end; it also relies on the pool's rows having different ids.
    const int count = Between(1, std::min(poolSize, kMostBotSkills));
    for (int i = 0; i < count; ++i) {
        int id = 0;
        do {
            // The pool is the first rows of the table, so the order of the rows decides which
            // skills appear at low ranks. A table shorter than the pool makes this throw.
            id = skills.at(Between(0, poolSize - 1)).ID;
        } while (Contains(bot.SkillList, id));
        bot.SkillList.push_back(id);
    }
}

// Needs a save that has a profile; value() throws without one.
std::shared_ptr<SportPlayerInfo> PlayerRecord(const SaveData& save) {
    const PlayerData& player = save.PlayerData.value();
    const std::shared_ptr<SportPlayerInfo> self = NewRecord(kPlayerUid);
    self->Name = player.PlayerName;
    self->Avatar = player.PlayerAvatar;
    self->GunData = FirstGunRow(player.MainWeapon);
    self->Level = player.PlayerLevel;
    self->RankPoint = save.RankPoint;
    self->IsPlayer = true;
    self->IsWin = true;
    self->Country = player.PlayerFlag;
    return self;
}

}  // namespace Roster

void GameManager::MatchStart() {
    IsStageMode = IsChickenMode = IsTaskMode = IsFinished = false;
    IsMatching = true;
    RoundCount = 1;
    OneSportPlayerList.clear();
    TwoSportPlayerList.clear();
    ThreeSportPlayerList.clear();
    FinalSportPlayerList.clear();
    OneLightList.clear();
    TwoLightList.clear();
    ThreeLightList.clear();
    MatchRewardList.clear();
}

void GameManager::RankMatchStart() {
    IsStageMode = IsChickenMode = IsMatching = IsFinished = false;
    IsRankMatching = true;
    // Just the first team's list is emptied here; SetRankMatchPlayersInfos clears both before
    // filling them.
    OneSportPlayerList.clear();
}

void GameManager::ChickenModeStart() {
    IsTaskMode = IsStageMode = IsRankMatching = IsMatching = IsFinished = false;
    IsChickenMode = true;
}

std::string GameManager::PoolName() {
    // The other three draws in ten give "Player", which is also the name that a save without one
    // receives.
    if (Random.Value() < kPoolNameChance) return MediumManager::Instance().GetARandomName();
    return "Player";
}

// A pool name already given is drawn again, at most once for each name of the pool; then the last draw stands.
std::string GameManager::UnusedPoolName() {
    std::string name = PoolName();
    // "Player" is a shared name: it is not recorded, and several bots may bear it at once.
    if (name == "Player") return name;
    const size_t poolSize = MediumManager::Instance().array_Name.size();
    // The limit ends the search when the pool's names are used up. A retry can also come up as
    // "Player", hence the second test before recording.
    for (size_t retry = 0; retry < poolSize && Contains(SportPlayersNameList, name); ++retry) {
        name = PoolName();
    }
    if (name != "Player") SportPlayersNameList.push_back(name);
    return name;
}

void GameManager::SetRankMatchPlayersInfos() {
    // Must be emptied before the bots are made, since TeamMate and Opponent both add to it to keep
    // names apart.
    SportPlayersNameList.clear();
    OneSportPlayerList.clear();
    TwoSportPlayerList.clear();

    const std::shared_ptr<SportPlayerInfo> self = Roster::PlayerRecord(*save);
    OneSportPlayerList.push_back(self);
    // Starts at 1 because offset 0 from kPlayerUid is the player's own. The opponents count from
    // kOtherTeamUid instead, so they start at 0.
    for (int i = 1; i < 5; ++i) OneSportPlayerList.push_back(TeamMate(i));
    for (int j = 0; j < 5; ++j) TwoSportPlayerList.push_back(Opponent(j));
}

std::shared_ptr<SportPlayerInfo> GameManager::TeamMate(int index) {
    const int rankLevel = save->RankLevel;
    const int rankPoint = save->RankPoint;
    const std::shared_ptr<SportPlayerInfo> bot = NewRecord(Roster::kPlayerUid + index);
    bot->Name = UnusedPoolName();
    bot->IsBadGuy = false;
    SetLooks(*bot);
    bot->GunData = GetRewardCommon::Instance().GetARandomAlreadyHasGunData();
    // Spreads the points around the player's: with 3 points the result is -2 to 7, which is why it
    // is raised to at least 0 further down.
    bot->RankPoint = rankPoint + Between(-5, 4);
    bot->Level = Roster::BotLevel(rankLevel);
    const float newPlayerHealth = save->MatchGameStartTimes < kNewPlayerMatches ? kNewPlayerHealth : 0;
    // At rank level 2 with 30 points this is 3 + 20 = 23, or 33 while the extra health lasts.
    bot->Health = newPlayerHealth + static_cast<float>(rankPoint) * 0.1f + static_cast<float>(rankLevel) * 10;
    // Takes the player's points, not the bot's own varied ones, so the spread above does not
    // change its damage.
    Roster::SetCommonBotStats(*bot, rankLevel, rankPoint, MediumManager::Instance().GetSkillDatas());
    bot->RankPoint = std::max(bot->RankPoint, 0);
    return bot;
}

std::shared_ptr<SportPlayerInfo> GameManager::Opponent(int index) {
    const int rankLevel = save->RankLevel;
    const int rankPoint = save->RankPoint;
    const std::shared_ptr<SportPlayerInfo> bot = NewRecord(Roster::kOtherTeamUid + index);
    if (Random.Value() < kRivalChance) {
        TakeRival(*bot);
    } else {
        bot->Name = UnusedPoolName();
        bot->IsBadGuy = false;
        SetLooks(*bot);
    }
    bot->GunData = GetRewardCommon::Instance().GetARandomAlreadyHasGunData();
    bot->Level = Roster::BotLevel(rankLevel);
    // The team mates' formula without the extra health for new players.
    bot->Health = static_cast<float>(rankPoint) * 0.1f + static_cast<float>(rankLevel) * 10;
    Roster::SetCommonBotStats(*bot, rankLevel, rankPoint, MediumManager::Instance().GetSkillDatas());
    return bot;
}

// A rival already given is replaced by the first one not given yet, or by the last when all are.
void GameManager::TakeRival(SportPlayerInfo& bot) {
    // SetBadGuys has to leave a filled list behind, because the lines below read it without
    // another test.
    if (!save->BadGuysList || save->BadGuysList->empty()) MediumManager::Instance().SetBadGuys();
    const std::vector<std::string>& rivals = save->BadGuysList.value();
    const int count = static_cast<int>(rivals.size());
    int chosen = Between(0, count - 1);
    if (Contains(SportPlayersNameList, rivals[chosen])) {
        // Stands if the loop finds no free name. With rivals A, B and C, where A and C are given,
        // drawing C again leads to B.
        chosen = count - 1;
        for (int k = 0; k < count; ++k) {
            if (!Contains(SportPlayersNameList, rivals[k])) {
                chosen = k;
                break;
            }
        }
    }
    bot.Name = rivals[chosen];
    // Rivals come from the same pool as other bots' names, so recording this one also keeps
    // UnusedPoolName away from it.
    SportPlayersNameList.push_back(bot.Name);
    bot.IsBadGuy = true;
    // The three rival lists run in parallel, so the index that chose the name also picks the
    // avatar and the country.
    bot.Avatar = save->BadGuysAvater.value().at(chosen);
    bot.Country = save->BadGuysCountry.value().at(chosen);
}

std::shared_ptr<SportPlayerInfo> GameManager::GetASportPlayerInfo(int uid) {
    Log::Info("获取吃鸡模式玩家信息");
    MediumManager& hub = MediumManager::Instance();
    const int rankLevel = save->RankLevel;
    const std::shared_ptr<SportPlayerInfo> bot = NewRecord(uid);
    bot->Name = PoolName();
    if (bot->Name != "Player") SportPlayersNameList.push_back(bot->Name);
    bot->IsBadGuy = false;
    SetLooks(*bot);
    bot->GunData = GetRewardCommon::Instance().GetARandomAlreadyHasGunData();
    bot->Level = Roster::BotLevel(rankLevel);
    // Scaled from the player's own final values instead of the rank: 200 health gives the bot 100,
    // and a firepower of 50 gives a damage of 20.
    bot->Health = hub.GetPlayerFinalPropValue().health * 0.5f;
    bot->Damage = hub.GetGunFinalPropValueByID(save->PlayerData.value().MainWeapon).firepower * 0.4f;
    bot->Accurate = 3.5f - static_cast<float>(rankLevel) / 30;

    // As many skills as the player carries, each among the first rows up to the number of skills owned.
    const int owned = static_cast<int>(save->SaveSkillDataDic.value().size());
    const auto& skills = hub.GetSkillDatas();
    for (size_t slot = 0; slot < save->PlayerData.value().PlayerSelectSkill.size(); ++slot) {
        // Throws when more skills are owned than the table has rows.
        int id = skills.at(Between(0, owned - 1)).ID;
        // Replaces a repeated skill by the first unused one, searching from row 0. With 3 owned
        // and rows 0 and 2 taken, it settles on row 1. If all are taken, the last owned row is
        // repeated, so the loop ends even when more slots are filled than skills are owned.
        for (int k = 0; k < owned && Contains(bot->SkillList, id); ++k) id = skills.at(k).ID;
        bot->SkillList.push_back(id);
    }
    bot->coverRange = 0.5f;
    Log::Info("获取信息完成");
    return bot;
}

}  // namespace qm
