/*
 * Checks that GameObjectPool hands released objects out again instead of building new ones, and
 * that it copes with objects that were destroyed meanwhile. Objects are grouped by the template's
 * name, taken with CreateObject and given back at once or after a delay. The tests tell reuse from
 * creation by comparing addresses, and Counted records how often an object was reset.
 */
#include "game/framework/GameObjectPool.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

class Counted : public Component, public IReset {
public:
    void ResetStatus() override { ++resets; }
    int resets = 0;
};
QM_COMPONENT(Counted);

class Pool : public WorldTest {
protected:
    Pool() {
        // Two templates share the name Spark in different folders, and only the one under Effects
        // carries Counted.
        files.Write("Effects/Spark.yaml", "Counted: {}");
        files.Write("Other/Spark.yaml", "{}");
        files.Write("Effects/Smoke.yaml", "{}");
    }
    static Asset<Template> Source(std::string_view path) { return Resources::Require<Template>(path); }
    static Object& Take(std::string_view path, Vec3 at = kZero) {
        return GameObjectPool::Instance().CreateObject(Source(path), at, kNoRotation);
    }
};

TEST_F(Pool, AReleasedObjectIsReusedInItsNewPlaceAndReset) {
    Object& first = Take("Effects/Spark");
    Object& second = Take("Effects/Spark");
    EXPECT_NE(&first, &second);
    GameObjectPool::Instance().CloseGameObjectImmediately(first);
    Object& third = Take("Effects/Spark", {1, 2, 3});
    EXPECT_EQ(&third, &first);
    EXPECT_TRUE(third.IsActive());
    EXPECT_TRUE(Near(third.Position(), {1, 2, 3}));
    // Creation, release and reuse together make one reset, so a fresh object is not reset.
    EXPECT_EQ(third.Get<Counted>()->resets, 1);

    // The object was built from Effects/Spark, yet a request for Other/Spark gets it back.
    GameObjectPool::Instance().CloseGameObjectImmediately(second);
    EXPECT_EQ(&Take("Other/Spark"), &second) << "templates of one name share a group";
    EXPECT_FALSE(GameObjectPool::Instance().GetObjectByName("Smoke"));
}

TEST_F(Pool, ADelayedReleaseComesEvenIfTheObjectWasReusedButNotAfterItIsDropped) {
    Object& spark = Take("Effects/Spark");
    // The delayed release stays pending through the release and the reuse below, and after one
    // second it switches off the object that is in use again.
    GameObjectPool::Instance().CloseGameObjectDelay(spark, 1);
    GameObjectPool::Instance().CloseGameObjectImmediately(spark);
    Take("Effects/Spark");
    Pass(1.1f);
    EXPECT_FALSE(spark.IsActive());

    Object& smoke = Take("Effects/Smoke");
    GameObjectPool::Instance().CloseGameObjectDelay(smoke, 1);
    GameObjectPool::Instance().DropDelayStopCoroutine();
    Pass(1.1f);
    EXPECT_TRUE(smoke.IsActive());
}

TEST_F(Pool, ObjectsDestroyedBehindItsBackOrByRemoveAllAreMadeAnew) {
    // A Ref is held here instead of a plain reference because the object is about to be destroyed.
    Ref<Object> spark = Take("Effects/Spark");
    GameObjectPool::Instance().CloseGameObjectImmediately(spark);
    spark->Destroy();
    // Destruction takes effect with the next frame. After that the pool must no longer offer the
    // dead object.
    Step();
    EXPECT_FALSE(GameObjectPool::Instance().GetObjectByName("Spark"));
    EXPECT_TRUE(Take("Effects/Spark").IsActive());

    GameObjectPool::Instance().RemoveAll();
    Step();
    EXPECT_EQ(Scene::FindComponents<Counted>().size(), 0u);
    EXPECT_TRUE(Take("Effects/Spark").IsActive());
}

}  // namespace
}  // namespace qm::test
