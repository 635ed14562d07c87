#include "engine/ai/BehaviourTree.h"
#include "engine/animation/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "game/battle/InitGameManager.h"
#include "game/combat/HealthManager.h"
#include "game/data/GameManager.h"
#include "game/enemies/MonsterAgent.h"
#include "game/enemies/ZombieAttacks.h"
#include "game/enemies/ZombieHealth.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

/// Stands in for the player's health: it only adds up what it takes.
class Taker : public HealthManager {
public:
    void TakeDamage(int /*UID*/, Vec3 /*location*/, Vec3 /*direction*/, float damage, Collider* /*bodyPart*/,
                    Object* /*origin*/, float /*headShotRatio*/) override {
        taken += damage;
    }
    void TakeDamage(int UID, float damage, Object* origin) override {
        TakeDamage(UID, kZero, kZero, damage, nullptr, origin, 3);
    }
    float taken = 0;
};
QM_COMPONENT(Taker);

/// A walled yard with the player at its north end, and the battle under way.
class Hunt : public WorldTest {
protected:
    Hunt() {
        // The floor's top lies at y 0. The crate is 6 m wide and 1.5 m high and stands on the
        // straight line from a spawn at z -8 to the player at z 10, so a zombie has to find a way
        // round it.
        Make(
            "{NavSurface: {}, children: {Floor: {layer: Floor, BoxCollider: {size: [40, 1, 40], center: [0, -0.5, 0]}},"
            " Crate: {layer: Cover, position: [0, 0.75, 0], BoxCollider: {size: [6, 1.5, 1]}}}}");
        player =
            Ref(&Make("{tag: Player, layer: Player, position: [0, 0, 10], Taker: {},"
                      " CapsuleCollider: {center: [0, 0.9, 0], radius: 0.4, height: 1.8}}"));
        GameManager::Instance().IsStart = true;
        Step();
    }
    // The manager is shared and outlives the fixture, so a flag left set would leak into the next
    // test.
    ~Hunt() override { GameManager::Instance().IsStart = false; }

    Object& Spawn(std::string_view kind, Vec3 at, float reach) {
        Object& zombie = Instantiate(Resources::Require<Template>(kind), {.position = at});
        zombie.Get<MonsterAgent>()->AttackAgent()->SetAttackData(10, 1, reach, nullptr);
        // The tree's range is kept half a metre beyond the reach, the same margin a melee attack
        // adds for itself: a reach of 1.5 gives 2 in both places.
        zombie.Get<BehaviourTree>()->SetVariable("AtkRange", reach + 0.5f);
        zombie.Get<ZombieHealth>()->SetMaxHealth(100);
        zombie.Get<ZombieHealth>()->SetHealth(100);
        return zombie;
    }
    float Taken() const { return player->Get<Taker>()->taken; }

    Ref<Object> player;
};

TEST_F(Hunt, AClawerRunsRoundTheCrateToThePlayerAndClaws) {
    Object& zombie = Spawn("Prefabs/Zombie/Clawer", {0, 0, -8}, 1.5f);
    Pass(12);
    EXPECT_LT(distance(Flat(zombie.Position()), Flat(player->Position())), 2.5f);
    EXPECT_GT(Taken(), 0);
}

TEST_F(Hunt, EveryKindReachesThePlayerAndHurtsIt) {
    const std::pair<std::string_view, float> kinds[] = {
        {"Prefabs/Zombie/Leaper", 6},      {"Prefabs/Zombie/Spitter", 12},  {"Prefabs/Zombie/Healer", 1.5f},
        {"Prefabs/Zombie/Summoner", 1.5f}, {"Prefabs/Zombie/小蜘蛛", 1.2f}, {"Prefabs/Zombie/Behemoth", 2.2f}};
    for (const auto& [kind, reach] : kinds) {
        // The damage taken is a running total over the kinds, so each is measured against the sum
        // before it.
        const float before = Taken();
        Ref<Object> zombie = Ref(&Spawn(kind, {0, 0, -8}, reach));
        Pass(15);
        EXPECT_GT(Taken(), before) << kind;
        // The zombie may have gone by itself within the 15 s; otherwise it must go now, or it
        // could hurt the player while the next kind is measured.
        if (zombie) zombie->Destroy();
        Step();
    }
}

/// Held up on its way, any body hops: its tree plays the animator's Jump and carries it off the ground and down again.
TEST_F(Hunt, EveryBodyHopsWhenHeldUp) {
    for (const std::string_view kind :
         {"Prefabs/Zombie/Clawer", "Prefabs/Zombie/Leaper", "Prefabs/Zombie/Spitter", "Prefabs/Zombie/Healer",
          "Prefabs/Zombie/Summoner", "Prefabs/Zombie/Exploder", "Prefabs/Zombie/小蜘蛛"}) {
        SCOPED_TRACE(kind);
        Ref<Object> zombie = Ref(&Spawn(kind, {-12, 0, -12}, 1.5f));
        Step();
        BehaviourTree& tree = *zombie->Get<BehaviourTree>();
        const float ground = zombie->Position().y;
        // Raising the flag by hand stands in for being held up; the tree lowers it when the hop is
        // over, which also ends the loop below.
        tree.SetVariable("IsJumping", true);
        bool jumped = false;
        float peak = 0;
        for (int frame = 0; frame < 50 && tree.GetVariable<bool>("IsJumping"); ++frame) {
            Step();
            jumped |= zombie->GetBelow<Animator>()->IsInState("Jump");
            peak = std::max(peak, zombie->Position().y);
        }
        EXPECT_TRUE(jumped);
        EXPECT_GT(peak, ground + 0.05f) << "it left the ground";
        EXPECT_FALSE(tree.GetVariable<bool>("IsJumping")) << "the hop ended within a second";
        EXPECT_NEAR(zombie->Position().y, ground, 0.05f) << "and came down";
        EXPECT_THAT(TakeFaults(), IsEmpty());
        zombie->Destroy();
        Step();
    }
}

TEST_F(Hunt, AZombieWhoseHealthIsGoneDiesThroughItsTree) {
    Object& zombie = Spawn("Prefabs/Zombie/Clawer", {0, 0, -8}, 1.5f);
    Ref<ZombieHealth> health = zombie.Get<ZombieHealth>();
    // 500 against 100 health marks it dead at once; the killing is left to the tree, which is why
    // a few steps follow.
    health->TakeDamage(1000, 500, nullptr);
    Step(3);
    EXPECT_TRUE(health->IsKilled());
    EXPECT_FALSE(zombie.Get<MonsterAgent>()) << "what thinks and walks is gone from the body";
}

TEST_F(Hunt, AnExploderBurstsBesideThePlayerAndIsGone) {
    Ref<InitGameManager> battle = Make("InitGameManager: {}").Get<InitGameManager>();
    Step();
    // Read beforehand, so the check below finds one kill for the burst and would show a second one
    // from the death.
    const int kills = battle->battleData->KillCount();
    Ref<Object> zombie = Ref(&Spawn("Prefabs/Zombie/Exploder", {0, 0, 5}, 1.5f));
    // The blast is figured from this field and not from the 10 that Spawn gives the attack: 3 * 20
    // = 60.
    zombie->Get<MonsterAgent>()->_damage = 20;
    Pass(10);
    EXPECT_FLOAT_EQ(Taken(), 60) << "the blast hands the player three times the zombie's damage";
    EXPECT_TRUE(!zombie || zombie->Get<ZombieHealth>()->IsKilled());
    EXPECT_EQ(battle->battleData->KillCount(), kills + 1) << "credited as it bursts, and not again at its death";
}

/// With their skills set from the table, a healer that is hurt mends and a summoner calls up one spider a cast.
TEST_F(Hunt, AHurtHealerMendsAndASummonerCallsUpASpider) {
    Object& healer = Spawn("Prefabs/Zombie/Healer", {-12, 0, -12}, 1.5f);
    Ref<ZombieHealth> health = healer.Get<ZombieHealth>();
    healer.Get<BehaviourTree>()->SetVariable("CanHeal", true);
    health->SetHealth(40);
    // The tree holds its own copy of the health, so the 40 goes to the component and to the tree.
    healer.Get<MonsterAgent>()->SetBTHealth(40);
    Pass(2.5f);
    EXPECT_FLOAT_EQ(health->Health(), 100) << "the mending's first beat already makes it whole";

    const auto spiders = [] {
        return std::ranges::count_if(World::Current().Top().Children(),
                                     [](const Ref<Object>& top) { return top->Name().starts_with("小蜘蛛"); });
    };
    Object& summoner = Spawn("Prefabs/Zombie/Summoner", {12, 0, -12}, 1.5f);
    summoner.Get<BehaviourTree>()->SetVariable("CanSummon", true);
    // At 30 s no call can fall within the 4 s below. Lowered to 1 on the running tree, it leaves
    // room for more than one in 3 s, so the last count is a lower bound.
    summoner.Get<BehaviourTree>()->SetVariable("SummonCD", 30.f);
    Pass(4);
    EXPECT_EQ(spiders(), 0) << "the first call waits for the cooldown";
    summoner.Get<BehaviourTree>()->SetVariable("SummonCD", 1.f);
    Pass(3);
    EXPECT_GE(spiders(), 1);
    EXPECT_THAT(TakeFaults(), IsEmpty());
}

/// Frozen, a zombie wears frosted twins of its meshes; thawed, its own again. The twins are made once.
TEST_F(Hunt, AFrozenZombieWearsFrostAndThawsBack) {
    Object& zombie = Spawn("Prefabs/Zombie/Clawer", {-12, 0, -12}, 1.5f);
    Step();
    MonsterAgent& body = *zombie.Get<MonsterAgent>();
    const size_t own = zombie.GetAllBelow<SkinnedMeshRenderer>().size();
    ASSERT_GT(own, 0u);
    // Counts skins that are both enabled and drawn with the shader, so a twin that is switched off
    // does not count.
    const auto shown = [&](std::string_view shader) {
        return std::ranges::count_if(zombie.GetAllBelow<SkinnedMeshRenderer>(), [&](const auto& skin) {
            return skin->IsEnabled() && skin->SharedMaterial()->GetShader() == Shader::Named(shader);
        });
    };
    body.Freeze();
    Step();
    EXPECT_EQ(shown("RimLight"), static_cast<long>(own));
    // The twins are added beside the zombie's own skins and stay there after thawing, so the total
    // is twice the first count from here on.
    EXPECT_EQ(zombie.GetAllBelow<SkinnedMeshRenderer>().size(), 2 * own);
    body.UnFreeze();
    Step();
    EXPECT_EQ(shown("RimLight"), 0);
    body.Freeze();
    body.UnFreeze();
    EXPECT_EQ(zombie.GetAllBelow<SkinnedMeshRenderer>().size(), 2 * own) << "the twins are made once";
}

/// Reach is measured in three dimensions: from a walkway above the player a zombie must come down to claw.
TEST_F(Hunt, AZombieAboveThePlayerIsNotWithinReach) {
    files.Write("Trees/Reach.tree.yaml",
                "variables: {Target: object, Near: flag}\n"
                "root:\n  Selector:\n    - Sequence: [WithinReach: {target: <Target>, range: 2}, Set: {Near: true}]\n"
                "    - Set: {Near: false}\n");
    Object& zombie = Make("BehaviourTree: {tree: Trees/Reach}", {.position = Vec3(0, 3.5f, 0)});
    // The level distance alone is 0.5 m, within the range of 2, but the height makes it about 3.5
    // m. The other mark, on the zombie's own level, is about 0.7 m away.
    Object& below = Make("{}", {.position = Vec3(0.5f, 0, 0)});
    Object& beside = Make("{}", {.position = Vec3(0.5f, 3.5f, 0.5f)});
    BehaviourTree& tree = *zombie.Get<BehaviourTree>();
    tree.SetVariable("Target", Ref(&below));
    Step(2);
    EXPECT_FALSE(tree.GetVariable<bool>("Near"));
    tree.SetVariable("Target", Ref(&beside));
    Step(2);
    EXPECT_TRUE(tree.GetVariable<bool>("Near"));
}

/// A patrol that starts on a waypoint walks on to the others; a route of one point ends.
TEST_F(Hunt, APatrolLeavesTheWaypointItStandsOnAndARouteOfOneEnds) {
    // Done is set once MyPatrol succeeds, so it tells a patrol that ended from one still under
    // way.
    files.Write("Trees/Patrol.tree.yaml",
                "variables: {Agent: component, Pace: float, Route: objects, Done: flag}\n"
                "root:\n  Sequence:\n    - MyPatrol: {agent: <Agent>, waypoints: <Route>, navSpeed: 4}\n"
                "    - Set: {Done: true}\n    - Idle\n");
    // The walker starts on the first point. The second is 20 m from there and the third 25 m, so
    // getting farther than 15 m means it left for another point.
    const std::vector<Vec3> spots = {{-10, 0, -10}, {10, 0, -10}, {10, 0, 5}};
    std::vector<Ref<Object>> route;
    for (const Vec3& at : spots) route.push_back(Ref(&Make("{}", {.position = at})));
    for (const size_t count : {size_t{3}, size_t{1}}) {
        files.Write("Walker.yaml", "extends: Prefabs/Zombie/Clawer\nBehaviourTree: {tree: Trees/Patrol}\n");
        Object& walker = Instantiate(Resources::Require<Template>("Walker"), {.position = spots[0]});
        BehaviourTree& tree = *walker.Get<BehaviourTree>();
        tree.SetVariable("Route", Value(std::vector<Ref<Object>>(route.begin(), route.begin() + count)));
        float farthest = 0;
        // Sampled each second, since the round can bring the walker back to its start before the
        // time is up.
        for (int i = 0; i < 20; ++i) {
            Pass(1);
            farthest = std::max(farthest, distance(walker.Position(), spots[0]));
        }
        if (count == 3) {
            EXPECT_GT(farthest, 15) << "it walked on to the other points";
            EXPECT_FALSE(tree.GetVariable<bool>("Done"));
        } else {
            EXPECT_TRUE(tree.GetVariable<bool>("Done"));
        }
        walker.Destroy();
        Step();
    }
}

}  // namespace
}  // namespace qm::test
