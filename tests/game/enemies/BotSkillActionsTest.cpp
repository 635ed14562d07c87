/*
 * Checks three bot skills, healing, throwing and building, by driving a small state machine
 * instead of a whole fight. An event moves the machine from Ready into a state whose action runs
 * the skill, and the outcome is read from the bot's health or from the grenades and walls then
 * found in the scene. Since those are counted across the whole scene, each round has to clear away
 * what it made. Throws take their target from a tree variable, which a test must set beforehand.
 */
#include "engine/ai/BehaviourTree.h"
#include "engine/ai/StateMachine.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/Building.h"
#include "game/combat/ThrownItems.h"
#include "game/data/MediumManager.h"
#include "game/data/SaveData.h"
#include "game/enemies/MonsterAgent.h"
#include "game/enemies/ZombieHealth.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

/// A bot without a participant record on a floor, facing +z, whose skill machine is asked for a skill by event.
class BotSkills : public WorldTest {
protected:
    // The saved data and the manager come first and get a frame of their own before the floor and
    // the bot are made. Skills run with default data, as the bot has no participant record.
    BotSkills() {
        SaveData::Reset(SaveData::GetDefaultSaveData());
        Make("MediumManager: {}");
        files.Write("Trees/Fight.tree.yaml",
                    "variables: {Health: float, MaxHealth: float, TargetObj: object}\nroot: Idle\n");
        files.Write("Trees/Skill.machine.yaml", R"(
states:
  Ready: {on: {Needle: Heal, Lob: Toss, Build: Raise}}
  Heal: {do: [MyNeedleSkill]}
  Toss: {do: [{MyThrowSkill: {Frag: Ball, Smoke: Ball, Freeze: Ball, Fire: Ball}}]}
  Raise: {do: [{MyBuildSkill: {Shield: Wall, Stair: Wall}}]}
)");
        // The long timer keeps a grenade from going off during a test, and without gravity its
        // launch velocity can still be measured some frames after the release.
        files.Write(
            "Ball.yaml",
            "{RigidBody: {useGravity: false}, CapsuleCollider: {trigger: true}, GrenadeScript: {grenadeTimer: 100}}");
        // The 100 is only a starting value that the building skill is expected to replace.
        files.Write("Wall.yaml", "BuildAutoDestroy: {_durationTime: 100}");
        files.Write("Bot.yaml", R"(
ZombieHealth: {}
MonsterAgent: {}
BehaviourTree: {tree: Trees/Fight}
StateMachine: {machine: Trees/Skill}
children:
  Hand: {tag: ThrowPoint, position: [0.3, 1.4, 0.2]}
)");
        Step();
        // The box is 1 high and centred at -0.5, so its top, on which the bot stands, is at y 0.
        Make("{BoxCollider: {size: [40, 1, 40]}}", {.position = Vec3(0, -0.5f, 0)});
        bot = &Instantiate(Resources::Require<Template>("Bot"));
        health = bot->Get<ZombieHealth>();
        health->SetMaxHealth(100);
        // Leaves 80 points of room below the maximum, so a heal of fifty shows in full.
        health->SetHealth(20);
        Step();
    }
    // SaveData is reached through static calls, so what the constructor set would otherwise
    // outlast this fixture.
    ~BotSkills() override { SaveData::Reset(); }
    void Ask(std::string_view skill) {
        bot->Get<StateMachine>()->SendEvent(skill);
        // The one step lets the machine act on the event; longer skills need more time from the
        // caller.
        Step();
    }

    Ref<Object> bot;
    Ref<ZombieHealth> health;
};

TEST_F(BotSkills, WithoutARecordTheNeedleHealsFifty) {
    EXPECT_EQ(bot->Get<StateMachine>()->CurrentState(), "Ready");
    EXPECT_FLOAT_EQ(health->Health(), 20);
    Ask("Needle");
    EXPECT_FLOAT_EQ(health->Health(), 70);
}

TEST_F(BotSkills, AThrowLeavesTheHandAfterAWindUpAtTheDistanceToTheTargetUpToTwelve) {
    // The launch speed is the distance as a number, capped at 12: 20 m gives 12 and 5 m gives 5.
    for (const auto& [distance, speed] : {std::pair{20.f, 12.f}, std::pair{5.f, 5.f}}) {
        Object& target = Make("{}", {.position = Vec3(0, 0, distance)});
        bot->Get<BehaviourTree>()->SetVariable("TargetObj", &target);
        // Enters the state by name, so the second round does not depend on the machine being back
        // in Ready.
        EXPECT_TRUE(bot->Get<StateMachine>()->Enter("Toss"));
        Step();
        const std::vector<Ref<GrenadeScript>> thrown = Scene::FindComponents<GrenadeScript>();
        ASSERT_EQ(thrown.size(), 1u);
        const Ref<GrenadeScript> grenade = thrown.front();
        EXPECT_TRUE(grenade->_isEnemy);
        EXPECT_EQ(grenade->Owner().Parent(), bot->Find("Hand")) << "held in the throwing hand";
        Pass(0.32f);
        // The grenade loses its parent at the release; while it hangs on the hand it would move
        // along with the bot.
        EXPECT_FALSE(grenade->Owner().Parent());
        const Vec3 velocity = grenade->Get<RigidBody>()->Velocity();
        EXPECT_NEAR(glm::length(velocity), speed, 0.05f);
        // Equal parts up and forward make a climb of 45 degrees towards the target at +z.
        EXPECT_TRUE(Near(glm::normalize(velocity), glm::normalize(Vec3(0, 1, 1)), 1e-2f));
        // A grenade left over from this round would make the next search find two.
        grenade->Owner().Destroy();
        target.Destroy();
        Step();
    }
}

TEST_F(BotSkills, AThrowWhoseTargetIsGoneByTheReleaseDropsTheGrenade) {
    Object& target = Make("{}", {.position = Vec3(0, 0, 10)});
    bot->Get<BehaviourTree>()->SetVariable("TargetObj", &target);
    Ask("Lob");
    // Goes during the wind-up, after the grenade has been put into the hand but before it is let
    // go.
    target.Destroy();
    Pass(0.32f);
    const std::vector<Ref<GrenadeScript>> thrown = Scene::FindComponents<GrenadeScript>();
    ASSERT_EQ(thrown.size(), 1u);
    EXPECT_FALSE(thrown.front()->Owner().Parent()) << "out of the hand";
    const Ref<RigidBody> body = thrown.front()->Get<RigidBody>();
    EXPECT_FALSE(body->IsKinematic()) << "free to fall";
    // The grenade template has gravity off, so a dropped one keeps a speed of zero even though it
    // is free to move.
    EXPECT_LT(glm::length(body->Velocity()), 1e-3f);
}

TEST_F(BotSkills, AThrowWithoutATargetThrowsNothing) {
    Ask("Lob");
    // Longer than the 0.32 s that cover a wind-up in the other tests, so a late throw would still
    // be seen.
    Pass(0.5f);
    EXPECT_TRUE(Scene::FindComponents<GrenadeScript>().empty());
}

TEST_F(BotSkills, ABuildNeedsGroundWithinThreeMetresBelowThePointAhead) {
    Ask("Build");
    Pass(0.6f);
    const std::vector<Ref<BuildAutoDestroy>> built = Scene::FindComponents<BuildAutoDestroy>();
    ASSERT_EQ(built.size(), 1u);
    // The wall stands two metres ahead of the bot, at the height of the floor.
    EXPECT_TRUE(Near(built.front()->Owner().Position(), Vec3(0, 0, 2), 1e-3f));
    const float duration = built.front()->_durationTime;
    // The skill may choose either kind and both use the same template here, so either duration is
    // accepted.
    EXPECT_TRUE(duration == KindSkillValues(SkillTypeEnum::Shield).duration ||
                duration == KindSkillValues(SkillTypeEnum::Platform).duration);

    // The first wall is removed so that the final search can only find one made by the second
    // attempt.
    built.front()->Owner().Destroy();
    bot->SetPosition({0, 2.5f, 0});
    Step();
    Ask("Build");
    Pass(0.6f);
    EXPECT_TRUE(Scene::FindComponents<BuildAutoDestroy>().empty());
}

}  // namespace
}  // namespace qm::test
