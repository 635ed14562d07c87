/*
 * Checks how the singleton bases find, make and replace their one instance, and how
 * MultiKeyDictionary treats absent keys. MonoSingleton looks for a component in the scene first
 * and makes an object named after the type when there is none. Its own Awake marks that object as
 * kept across scenes, so a type that overrides Awake loses this.
 */
#include "game/framework/MonoSingleton.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

// Without an Awake of its own, it gets the behaviour of the base.
class Keeper : public MonoSingleton<Keeper> {};
QM_COMPONENT(Keeper);

class Clock : public MonoSingleton<Clock> {
protected:
    // The base's Awake is not called from here, which is why the clock's object is not kept.
    void Awake() override { ++awakenings; }

public:
    static inline int awakenings = 0;
};

using Singletons = WorldTest;

TEST_F(Singletons, OneIsMadeAndKeptWhenTheSceneHasNone) {
    Keeper& keeper = Keeper::Instance();
    EXPECT_EQ(keeper.Owner().Name(), "Keeper");
    EXPECT_TRUE(keeper.Owner().IsKept());
    EXPECT_EQ(&Keeper::Instance(), &keeper);

    files.Write("Scenes/Next.yaml", "children: {}");
    Scene::Load("Next");
    Step(2);
    EXPECT_EQ(&Keeper::Instance(), &keeper) << "it survived the change of scene";
}

TEST_F(Singletons, TheSceneOneServesAndOneThatDiedIsReplaced) {
    // Both exist at once, and the first one made is served. When it is destroyed, the second is
    // found in the scene, so no new one is needed.
    Make("Keeper: {}").SetName("First");
    Make("Keeper: {}").SetName("Second");
    EXPECT_EQ(Keeper::Instance().Owner().Name(), "First");
    EXPECT_THAT(TakeFaults(), IsEmpty()) << "two of them are an error in the log, not a fault";

    Keeper::Instance().Owner().Destroy();
    Step();
    EXPECT_EQ(Keeper::Instance().Owner().Name(), "Second");
}

TEST_F(Singletons, AServiceWithItsOwnComingUpIsNotKeptByTheBase) {
    // The count is static and would otherwise carry over from earlier use.
    Clock::awakenings = 0;
    Clock& clock = Clock::Instance();
    EXPECT_EQ(Clock::awakenings, 1);
    EXPECT_FALSE(clock.Owner().IsKept());
    clock.Owner().Destroy();
    Step();
    Clock::Instance();
    EXPECT_EQ(Clock::awakenings, 2) << "a new one came up";
}

TEST(MultiKeyDictionary, AsksWithoutMakingAndMakesOnIndexing) {
    MultiKeyDictionary<std::string, int, float> map;
    EXPECT_FALSE(map.ContainsKey("a", 1));
    EXPECT_TRUE(map.empty());
    // Indexing with the outer key alone adds an entry with nothing in it, so the size is 1 while
    // the pair is still absent.
    map["a"];
    EXPECT_EQ(map.size(), 1u);
    EXPECT_FALSE(map.ContainsKey("a", 1));
    map["a"][1] = 2.f;
    EXPECT_TRUE(map.ContainsKey("a", 1));
}

class Counter {
    // The constructor is private, so the singleton needs friendship to build the object.
    friend class Singleton<Counter>;
    Counter() = default;

public:
    int count = 0;
};

TEST(Singleton, MakesOneOnFirstUse) {
    // The increment is visible through the second call only if both calls return the same object.
    ++Singleton<Counter>::Instance().count;
    EXPECT_EQ(Singleton<Counter>::Instance().count, 1);
}

}  // namespace
}  // namespace qm::test
