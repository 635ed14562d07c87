/*
 * Checks the preloading of a level's zombies into a queue of inactive objects. The fixture steps
 * the world until the medium manager has loaded, then picks zombie mode and its first level in the
 * shared save data and game manager. Load clears the finished flag, starts the load and steps
 * until the flag is set again; the tests read the queue after that.
 */
#include "game/data/DataModel.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/enemies/InGameObjLoadManager.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

class Preload : public WorldTest {
protected:
    Preload() {
        MediumManager& hub = *Make("MediumManager: {}").Get<MediumManager>();
        for (int i = 0; i < 100 && !hub.IsLoadFinished; ++i) Step();
        // Of the two first-level kinds only one has a template here.
        loader = Make("InGameObjLoadManager: {_zombiePrefabs: [Prefabs/Zombie/Shambler]}").Get<InGameObjLoadManager>();
        SaveData::Instance().GameEnum = static_cast<int>(GameEnum::ZOMBIE_MODE);
        GameManager::Instance().SelectZombieModeID = 1;
    }
    void Load() {
        loader->_isLoadFinished = false;
        loader->LoadInGameEnemyObjs();
        // The cap keeps a load that never ends from hanging the run; the flag then stays false.
        for (int i = 0; i < 200 && !loader->_isLoadFinished; ++i) Step();
    }
    Ref<InGameObjLoadManager> loader;
};

TEST_F(Preload, AMissingTemplateIsSkippedAndTheLoadStillEnds) {
    Load();
    ASSERT_TRUE(loader->_isLoadFinished);
    EXPECT_EQ(loader->EnemyCount, 8);
    EXPECT_FALSE(loader->enemyObjQueue.empty());
    EXPECT_LE(loader->enemyObjQueue.size(), 8U);
    for (const Ref<Object>& zombie : loader->enemyObjQueue) {
        EXPECT_EQ(zombie->Name(), "Shambler");
        EXPECT_FALSE(zombie->IsActiveSelf());
    }
}

TEST_F(Preload, ANewLoadDestroysWhatTheLastOneLeftAndOtherModesFinishAtOnce) {
    Load();
    // Copied first, because the new load empties the queue; these references turn false once their
    // zombies are destroyed.
    const std::deque<Ref<Object>> left = loader->enemyObjQueue;
    SaveData::Instance().GameEnum = static_cast<int>(GameEnum::SINGLE_MODE);
    loader->_isLoadFinished = false;
    loader->LoadInGameEnemyObjs();
    EXPECT_TRUE(loader->_isLoadFinished);
    EXPECT_TRUE(loader->enemyObjQueue.empty());
    Step();
    for (const Ref<Object>& zombie : left) EXPECT_FALSE(zombie);
}

}  // namespace
}  // namespace qm::test
