/*
 * Builds the bots or zombies of the coming battle as sleeping objects and lines them up in
 * `enemyObjQueue`. LoadInGameEnemyObjs first empties the queue, then chooses by game mode between
 * drawing random zombie types, walking the two rosters, or building a single opponent on the spot.
 * All three end in Queue, which finds the template by name, instantiates it and deactivates the
 * copy. The two longer builds are routines that pause after each slot, so `_isLoadFinished` is
 * raised at their end and not when the starting call returns.
 */
#include "game/enemies/InGameObjLoadManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"

namespace qm {
namespace {

/// Seconds between two enemies, so that the loading screen keeps moving.
constexpr float kBuildPause = 0.1f;
// Indexed by the numeric gun type, so the order carries the meaning. The enemy list needs the same
// order and length, since one clamp serves both.
constexpr std::array<std::string_view, 5> kTeamPrefabs{"PistolTeammateNew", "SMGTeammateNew", "RifleTeammateNew",
                                                       "SRTeammateNew", "ShotGunTeammateNew"};
constexpr std::array<std::string_view, 5> kEnemyPrefabs{"PistolEnemyNew", "SMGEnemyNew", "RifleEnemyNew", "SREnemyNew",
                                                        "ShotGunEnemyNew"};

}  // namespace

// A participant without gun data counts as Psitol. Types past the last name share it: type 6
// becomes index 4, "ShotGunTeammateNew" for a teammate.
std::string_view InGameObjLoadManager::BotPrefabName(const SportPlayerInfo& info, bool teamMate) {
    const auto type = static_cast<size_t>(info.GunData ? info.GunData->WeaponTypeEnum : WeaponTypeEnum::Psitol);
    return (teamMate ? kTeamPrefabs : kEnemyPrefabs).at(std::min(type, kTeamPrefabs.size() - 1));
}

void InGameObjLoadManager::Describe(Fields<InGameObjLoadManager>& fields) {
    fields.Add("_zombiePrefabs", &InGameObjLoadManager::_zombiePrefabs);
    fields.Add("_teamPrefabs", &InGameObjLoadManager::_teamPrefabs);
    fields.Add("_enemyPrefabs", &InGameObjLoadManager::_enemyPrefabs);
}

// The result points into `list`, so it holds only until that vector changes. Empty assets are
// skipped, and of two equal names the first wins.
const Asset<Template>* InGameObjLoadManager::FindPrefab(const std::vector<Asset<Template>>& list,
                                                        std::string_view name) {
    const auto found =
        std::ranges::find_if(list, [&](const Asset<Template>& one) { return one && one->Name() == name; });
    return found == list.end() ? nullptr : &*found;
}

void InGameObjLoadManager::ClearQueue() {
    // Enemies of a battle left early must not pile up under a service that outlives scenes.
    for (const Ref<Object>& left : enemyObjQueue) {
        if (left) left->Destroy();
    }
    enemyObjQueue.clear();
}

void InGameObjLoadManager::LoadInGameEnemyObjs() {
    ClearQueue();
    const auto mode = static_cast<GameEnum>(SaveData::Instance().GameEnum);
    GameManager& game = GameManager::Instance();
    switch (mode) {
        case GameEnum::ZOMBIE_MODE:
            // Kept in a member because ZombieBuild reads `Type` from it after this call has
            // returned.
            zombieModeData = MediumManager::Instance().GetZombieModeDataByID(game.SelectZombieModeID);
            if (Scene::Name() == "ZombieDebug") break;
            EnemyCount = static_cast<int>(std::floor(zombieModeData.Number));
            StartRoutine(ZombieBuild());
            return;
        case GameEnum::MULTIPLAY_MODE:
            // A count for each side: index 0 gives three slots per roster, six in all.
            EnemyCount = SaveData::Instance().MatchPlayerCountIndex + 3;
            StartRoutine(RosterBuild());
            return;
        case GameEnum::DEATH_MODE:
            EnemyCount = 5;
            StartRoutine(RosterBuild());
            return;
        case GameEnum::MATCH_MODE:
            EnemyCount = 1;
            if (game.FightPlayerInfo) BuildBot(*game.FightPlayerInfo, false);
            break;
        default:
            break;
    }
    _isLoadFinished = true;
}

Routine InGameObjLoadManager::ZombieBuild() {
    co_await NextFrame();
    std::vector<int> levels;
    std::string line = "生成的僵尸类型";
    // Repeats weigh the draw: "1&3&3" picks level 3 two times in three. Text that is no number
    // becomes 0 and is turned down below.
    for (const std::string_view part : Split(zombieModeData.Type, '&')) {
        line += " " + std::string(part);
        levels.push_back(std::atoi(std::string(part).c_str()));
    }
    Log::Info("{}", line);
    const auto& names = MediumManager::Instance().zombieTypeList;
    for (int i = 0; i < EnemyCount && !levels.empty(); ++i) {
        const int level = levels[Random.Range(0, static_cast<int>(levels.size()))];
        // Levels count from 1, so level 3 reads names[2]. A rejected level still uses up its turn,
        // which leaves the queue shorter than EnemyCount.
        if (level < 1 || level > std::ssize(names) || names[level - 1].empty()) {
            Log::Error("没有等级 {} 的僵尸", level);
        } else {
            const auto& ofLevel = names[level - 1];
            Queue(_zombiePrefabs, ofLevel[Random.Range(0, static_cast<int>(ofLevel.size()))]);
        }
        co_await Seconds(kBuildPause);
    }
    _isLoadFinished = true;
}

Routine InGameObjLoadManager::RosterBuild() {
    co_await NextFrame();
    // Teammates go first and therefore stand at the front of the queue. Empty slots pause too:
    // five a side take about one second.
    for (const bool teamMate : {true, false}) {
        const GameManager& game = GameManager::Instance();
        const auto& roster = teamMate ? game.OneSportPlayerList : game.TwoSportPlayerList;
        for (int i = 0; i < EnemyCount; ++i) {
            if (i < std::ssize(roster) && roster[i]) BuildBot(*roster[i], teamMate);
            co_await Seconds(kBuildPause);
        }
    }
    _isLoadFinished = true;
}

void InGameObjLoadManager::BuildBot(const SportPlayerInfo& info, bool teamMate) {
    // The player fills a roster slot but gets no bot.
    if (info.IsPlayer) return;
    Queue(teamMate ? _teamPrefabs : _enemyPrefabs, BotPrefabName(info, teamMate));
}

void InGameObjLoadManager::Queue(const std::vector<Asset<Template>>& list, std::string_view name) {
    const Asset<Template>* prefab = FindPrefab(list, name);
    if (!prefab) {
        Log::Error("没有敌人模板 {}", name);
        return;
    }
    // Made awake and then put to sleep, so that the spawner may set it up before it first appears.
    Object& made = Instantiate(*prefab, {.parent = Ref(&Owner())});
    made.SetActive(false);
    enemyObjQueue.push_back(Ref(&made));
}

QM_COMPONENT(InGameObjLoadManager);

}  // namespace qm
