// Builds the coming battle's enemies while the loading screen runs, in the order the spawner will take them, and
// holds the templates from which the spawner makes more.
#pragma once

#include <deque>

#include "engine/scene/Template.h"
#include "game/data/BattleData.h"
#include "game/framework/MonoSingleton.h"

namespace qm {

struct SportPlayerInfo;

class InGameObjLoadManager : public MonoSingleton<InGameObjLoadManager> {
public:
    static void Describe(Fields<InGameObjLoadManager>& fields);

    /// Returns at once; `_isLoadFinished` tells when the queue is full.
    void LoadInGameEnemyObjs();
    /// The name of the bot template for the gun type of a participant, of its side.
    static std::string_view BotPrefabName(const SportPlayerInfo& info, bool teamMate);
    /// The template of that name in `list`, or null.
    static const Asset<Template>* FindPrefab(const std::vector<Asset<Template>>& list, std::string_view name);

    /// Inactive enemies under this object, front first.
    std::deque<Ref<Object>> enemyObjQueue;
    std::vector<Asset<Template>> _zombiePrefabs;
    std::vector<Asset<Template>> _teamPrefabs;
    std::vector<Asset<Template>> _enemyPrefabs;
    ZombieModeData zombieModeData;
    bool _isLoadFinished = false;
    int EnemyCount = 0;

private:
    void ClearQueue();
    Routine ZombieBuild();
    Routine RosterBuild();
    /// Queues a bot for `info` unless it is the player.
    void BuildBot(const SportPlayerInfo& info, bool teamMate);
    void Queue(const std::vector<Asset<Template>>& list, std::string_view name);
};

}  // namespace qm
