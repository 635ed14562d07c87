// What the benchmarks that fill a battle with zombies share: how many are up, and a player who outlives them.
#pragma once

#include "engine/scene/Scene.h"
#include "game/battle/InitGameManager.h"
#include "game/combat/SimplePlayerHealth.h"
#include "game/enemies/ZombieHealth.h"

namespace qm::bench {

inline int ZombiesAlive() {
    int alive = 0;
    for (const Ref<ZombieHealth>& zombie : World::Current().Top().GetAllBelow<ZombieHealth>()) {
        if (!zombie->IsKilled()) ++alive;
    }
    return alive;
}

/// A measurement that wants every zombie on the field keeps up the player's spawn shield, so that the player outlives
/// their claws: a choice of the benchmarks alone.
inline void ShieldPlayer() {
    const Ref<InitGameManager> battle = InitGameManager::instance;
    if (!battle || !battle->FPSController) return;
    if (const Ref<SimplePlayerHealth> health = battle->FPSController->GetBelow<SimplePlayerHealth>())
        health->_isWuDi = true;
}

}  // namespace qm::bench
