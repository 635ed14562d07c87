/*
 * Checks how an agent finds a foe, first through the SpotFoe task in a small tree and then through
 * MonsterAgent's own line of sight. The fixture writes the tree and a body template as files
 * before a test builds objects from them. The tree leaves its answers in two variables, Target for
 * the foe and Seen for the task's success, and the tests read both.
 */
#include "engine/ai/BehaviourTree.h"
#include "game/combat/HealthManager.h"
#include "game/enemies/MonsterAgent.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

/// A lookout on one side whose tree notes the foe it sees, and bodies of either side to show it.
class Sight : public WorldTest {
protected:
    Sight() {
        // Seen is set anew on either branch, so it can differ from Target: a remembered shooter
        // fills Target while Seen stays false.
        files.Write("Trees/Look.tree.yaml", R"(
variables: {Target: object, HitOrigin: object, Seen: flag}
root:
  Selector:
    - Sequence:
        - SpotFoe: {range: 30, into: <Target>, hitOrigin: <HitOrigin>, memory: 2}
        - Set: {Seen: true}
    - Set: {Seen: false}
)");
        files.Write("Body.yaml", R"(
params: {layer: Enemy}
layer: $layer
CapsuleCollider: {center: [0, 0.9, 0], radius: 0.3, height: 1.8}
children:
  Part: {position: [0, 1.2, 0]}
)");
    }
    Object& Lookout(std::string_view layer) {
        return Make(Format("{{layer: {}, BehaviourTree: {{tree: Trees/Look}}}}", layer));
    }
    static Object& Body(std::string_view layer, Vec3 at) {
        return Make(Format("{{extends: Body, with: {{layer: {}}}}}", layer), {.position = at});
    }
    static BehaviourTree& Tree(Object& lookout) { return *lookout.Get<BehaviourTree>(); }
    static Object* Target(Object& lookout) { return Tree(lookout).GetVariable<Ref<Object>>("Target").Get(); }
};

TEST_F(Sight, ATeamMateSeesTheNearestEnemyAndAnOpponentSeesThePlayerAndTheTeam) {
    Object& mate = Lookout("Team");
    Body("Team", {0, 0, 3});
    Body("Player", {0, 0, 4});
    Object& far = Body("Enemy", {0, 0, 20});
    // About 12.2 m away, against 20 m for the other enemy in range.
    Object& near = Body("Enemy", {2, 0, 12});
    Body("Enemy", {0, 0, 40});  // beyond its sight
    Step(2);
    EXPECT_TRUE(Tree(mate).GetVariable<bool>("Seen"));
    EXPECT_EQ(Target(mate), &near);
    near.SetActive(false);
    Pass(0.3f);
    EXPECT_EQ(Target(mate), &far);

    Object& opponent = Lookout("Enemy");
    Step(2);
    EXPECT_TRUE(Target(opponent) && Target(opponent)->GetLayer() != Layer::Named("Enemy"));
}

/// A wall hides a foe; one that hits from behind it is gone after for a while all the same, and then forgotten.
TEST_F(Sight, AWallHidesAFoeButAShooterIsRememberedForAWhile) {
    Object& mate = Lookout("Team");
    Make("{layer: Cover, position: [0, 1, 6], BoxCollider: {size: [4, 2, 0.5]}}");
    Object& hidden = Body("Enemy", {0, 0, 12});
    Step(2);
    EXPECT_FALSE(Tree(mate).GetVariable<bool>("Seen"));
    EXPECT_EQ(Target(mate), nullptr);

    Tree(mate).SetVariable("HitOrigin", Ref<Object>(hidden.Find("Part")));
    Step();
    EXPECT_EQ(Target(mate), &hidden) << "the shooter's body, not the part that was named";
    EXPECT_FALSE(Tree(mate).GetVariable<bool>("Seen"));
    // 1.5 s after the hit lies within the tree's memory of 2, and the further second brings it to
    // 2.5.
    Pass(1.5f);
    EXPECT_EQ(Target(mate), &hidden);
    Pass(1);
    EXPECT_EQ(Target(mate), nullptr) << "forgotten after its memory";
}

/// The agent's own test: within the gun's reach, and with nothing but the target itself on the line.
TEST_F(Sight, TheAgentSeesItsTargetWithinReachAndInTheOpen) {
    // The wall on the Cover layer does block the view below, so ignoreRaycast lists layers that
    // the ray meets, not ones it passes through.
    Object& bot = Make("{MonsterAgent: {ignoreRaycast: [Cover, Enemy]}, PistolShootAttack: {attackDistance: 20}}");
    Make("{layer: Cover, position: [0, 1, 5], BoxCollider: {size: [10, 3, 0.5]}}");
    MonsterAgent& agent = *bot.Get<MonsterAgent>();
    Object& open = Body("Enemy", {12, 0, 10});
    Object& hidden = Body("Enemy", {0, 0, 10});
    Object& far = Body("Enemy", {14, 0, 20});
    Object& mark = Make("{}", {.position = Vec3(12, 0, 8)});
    Object& hiddenMark = Make("{}", {.position = Vec3(-3, 0, 10)});
    Step();
    // The reach is 20 and the wall spans x -5 to 5 at z 5. The line to open is 15.6 m long and
    // passes z 5 at x 6, clear of the wall; the one to hiddenMark passes at x -1.5 and is blocked.
    // far is 24.4 m away, and its line meets the wall too, at x 3.5.
    const std::pair<Object*, bool> cases[] = {
        {&open, true}, {&hidden, false}, {&far, false}, {&mark, true}, {&hiddenMark, false}};
    for (const auto& [target, seen] : cases) {
        agent.SetTargetTransform(target);
        EXPECT_EQ(agent.CanSeeTarget(), seen) << target->Position().x << " " << target->Position().z;
    }
}

}  // namespace
}  // namespace qm::test
