/*
 * Checks an enemy's health and what its behaviour tree learns of it. The fixture builds an enemy
 * from template files with 100 of 100 health and a tree that idles, so the tree's variables change
 * through the health component and not through the tree itself. Death runs in two stages: damage
 * marks the enemy dead, and a later call to MonsterAgent's Death marks it killed, after which the
 * body goes.
 */
#include "engine/ai/BehaviourTree.h"
#include "engine/physics/Collider.h"
#include "game/enemies/MonsterAgent.h"
#include "game/enemies/ZombieHealth.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

class EnemyHealth : public WorldTest {
protected:
    EnemyHealth() {
        files.Write("Trees/Watch.tree.yaml", "variables: {Health: float, MaxHealth: float}\nroot: Idle\n");
        files.Write("Enemy.yaml", "ZombieHealth: {}\nMonsterAgent: {}\nBehaviourTree: {tree: Trees/Watch}\n");
        Object& made = Instantiate(Resources::Require<Template>("Enemy"));
        enemy = Ref(&made);
        health = made.Get<ZombieHealth>();
        health->SetMaxHealth(100);
        health->SetHealth(100);
        Step();
    }
    float TreeHealth() const { return enemy->Get<BehaviourTree>()->GetVariable<float>("Health"); }

    Ref<Object> enemy;
    Ref<ZombieHealth> health;
};

TEST_F(EnemyHealth, TheTreeHearsHealthAfterEveryHitAndHeal) {
    health->TakeDamage(0, 30, nullptr);
    EXPECT_FLOAT_EQ(TreeHealth(), 70);
    EXPECT_FLOAT_EQ(enemy->Get<BehaviourTree>()->GetVariable<float>("MaxHealth"), 100);
    health->AddHealth(500);
    EXPECT_FLOAT_EQ(health->Health(), 100) << "a heal stops at the maximum";
    EXPECT_FLOAT_EQ(TreeHealth(), 100);
}

TEST_F(EnemyHealth, AZombieAtZeroIsDeadButStandsUntilItsTreeKillsItOnce) {
    // 100 - 150 leaves -50. The component keeps that negative value, while the tree is told 0.
    health->TakeDamage(0, 150, nullptr);
    EXPECT_TRUE(health->dead);
    EXPECT_FALSE(health->IsKilled()) << "a zombie's death comes from its tree";
    EXPECT_FLOAT_EQ(TreeHealth(), 0);

    health->TakeDamage(0, 10, nullptr);
    health->AddHealth(50);
    EXPECT_FLOAT_EQ(health->Health(), -50) << "once dead, no damage and no healing";

    enemy->Get<MonsterAgent>()->Death();
    EXPECT_TRUE(health->IsKilled());
    // Killing twice must change nothing: Death has already marked it killed.
    health->Kill();
    Pass(5.5f);
    EXPECT_FALSE(enemy) << "the body is removed a few seconds after the death";
}

/// A hit that names a body part sprays the enemy's blood where it struck, for half a second.
TEST_F(EnemyHealth, AHitOnABodyPartSpraysBloodWhereItStruck) {
    files.Write("Spray.yaml", "{}");
    files.Write("Bleeder.yaml",
                "ZombieHealth: {bloodSample: Spray, _isEnemy: true}\nMonsterAgent: {}\n"
                "children: {Part: {SphereCollider: {radius: 0.2}}}\n");
    Object& bleeder = Instantiate(Resources::Require<Template>("Bleeder"));
    ZombieHealth& wounded = *bleeder.Get<ZombieHealth>();
    wounded.SetMaxHealth(100);
    wounded.SetHealth(100);
    Pass(3.1f);  // the spawn shield
    // Counts live top-level objects by name, so a spray that is switched off rather than destroyed
    // drops out as well.
    const auto sprays = [] {
        int live = 0;
        for (const Ref<Object>& top : World::Current().Top().Children())
            live += top->IsActive() && top->Name() == "Spray";
        return live;
    };
    wounded.TakeDamage(1000, {1, 1.5f, 0}, {0, 0, 1}, 10, bleeder.Find("Part")->Get<Collider>().Get(), nullptr, 3);
    EXPECT_EQ(sprays(), 1);
    // The short form carries no body part and no location. The first spray is still live here, so
    // a second one would make 2.
    wounded.TakeDamage(1000, 10, nullptr);
    EXPECT_EQ(sprays(), 1) << "a hit that names no part sprays nothing";
    Pass(0.6f);
    EXPECT_EQ(sprays(), 0);
}

/// The share of health that a tree compares, by each operation.
TEST_F(EnemyHealth, HealthPercentComparesTheShareLeft) {
    // 30 of 100 is exactly the threshold of 0.3, so the operations that admit equality hold and
    // the others fail.
    const std::pair<std::string_view, bool> cases[] = {
        {"LessThan", false},   {"LessThanOrEqualTo", true},    {"EqualTo", true},
        {"NotEqualTo", false}, {"GreaterThanOrEqualTo", true}, {"GreaterThan", false}};
    for (const auto& [operation, holds] : cases) {
        const std::string tree = fmt::format("Trees/{}", operation);
        // A failed comparison ends the sequence before Set, so Held stays false; after a success
        // it is set and the tree goes on to Idle.
        files.Write(tree + ".tree.yaml",
                    fmt::format("variables: {{Now: {{float: 30}}, Most: {{float: 100}}, Held: flag}}\n"
                                "root:\n  Sequence:\n    - HealthPercent: {{operation: {}, nowHealth: <Now>, "
                                "maxHealth: <Most>, percent: 0.3}}\n    - Set: {{Held: true}}\n    - Idle\n",
                                operation));
        Object& judge = Make(fmt::format("BehaviourTree: {{tree: {}}}", tree));
        Step(2);
        EXPECT_EQ(judge.Get<BehaviourTree>()->GetVariable<bool>("Held"), holds) << operation;
        judge.Destroy();
    }
}

}  // namespace
}  // namespace qm::test
