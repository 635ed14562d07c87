/*
 * Runs agents over the navigation mesh of a yard and checks paths, crowding, obstacles and traces
 * by where the agents end up. The fixture sets up the yard and lets one second pass. Runner places
 * an agent, and Rest swaps it between walking and being an obstacle. Tests then give destinations,
 * step the world and compare positions with tolerances. Several also measure the longest way made
 * in a single step, since a jump would not show in the final position.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Navigation.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

class Yard : public WorldTest {
protected:
    Yard() { Open(); }

    void Open() {
        yard = Instantiate(Resources::Require<Template>("Crowd/Yard"));
        Pass(1);
    }
    static NavAgent& Runner(Vec3 position) {
        return *Instantiate(Resources::Require<Template>("Crowd/Runner"), {.position = position}).Get<NavAgent>();
    }
    static Vec3 Where(const NavAgent& agent) { return agent.Owner().Position(); }
    // Agent and obstacle are switched in opposite directions, so that one of the two is on. An
    // agent does not have to find its way around its own obstacle.
    static void Rest(NavAgent& agent, bool rests) {
        agent.SetEnabled(!rests);
        agent.Get<NavObstacle>()->SetEnabled(rests);
    }
    /// The longest way that it made in one frame.
    float LongestLeap(const NavAgent& agent, float seconds) {
        float longest = 0;
        for (int i = 0; i < RoundToInt(seconds / Time::kFixedStep); ++i) {
            const Vec3 before = Where(agent);
            Step();
            longest = std::max(longest, distance(before, Where(agent)));
        }
        return longest;
    }

    /// For 1,000 frames. As enemies do, each is sent anew in every frame and becomes an obstacle when it is close.
    std::vector<Vec3> RunThirtyTo(Vec3 target) {
        std::vector<Ref<NavAgent>> runners;
        // Three rows of ten, 2 apart: x runs from -9 to 9 and z is -12, -14 or -16. Runner 23, for
        // example, starts at x -3 and z -16.
        for (int i = 0; i < 30; ++i) runners.emplace_back(Runner({i % 10 * 2 - 9, 0, -12 - i / 10 * 2}));
        for (int frame = 0; frame < 1000; ++frame) {
            for (const Ref<NavAgent>& runner : runners) {
                EXPECT_LT(length(runner->Velocity()) * Time::kFixedStep, 0.3f) << "a leap";
                runner->speed = 5;
                // An agent rests within 2.5 of the target and walks again if it is pushed out. The
                // destination is set on resting agents too, so a disabled one has to accept it.
                Rest(*runner, distance(Where(*runner), target) < 2.5f);
                runner->SetDestination(target);
                const Vec3 at = Where(*runner);
                // The barrier covers x from -15 to 15 and z from 1.5 to 2.5.
                EXPECT_FALSE(std::abs(at.x) < 15 && std::abs(at.z - 2) < 0.5f) << "inside the barrier";
            }
            Step();
        }
        std::vector<Vec3> positions;
        for (const Ref<NavAgent>& runner : runners) positions.push_back(Where(*runner));
        return positions;
    }

    // A reference and not a plain pointer, as tests destroy the yard or restart the world under
    // it.
    Ref<Object> yard;
};

TEST_F(Yard, ThirtyAgentsGatherAroundATargetBehindObstaclesTheSameWayEachTime) {
    const Vec3 target{0, 0, 18};
    const std::vector<Vec3> positions = RunThirtyTo(target);
    for (const Vec3& position : positions) {
        EXPECT_LT(distance(position, target), 6);
        // Comparing addresses leaves out the agent itself, whose distance would be 0.
        for (const Vec3& other : positions) EXPECT_TRUE(&other == &position || distance(position, other) > 0.4f);
    }
    RestartWorld();
    Open();
    // Positions are compared exactly, so anything left over from the first run, or an order that
    // varies between runs, would show after 1,000 frames.
    EXPECT_EQ(RunThirtyTo(target), positions);
}

TEST_F(Yard, AnAgentKeepsItsSpeedFollowsTheGroundAndStopsWithinItsStoppingDistance) {
    NavAgent& agent = Runner({22, 0, 6});
    agent.SetDestination({22, 2, 22});
    // The path is not found within the call itself, so it is still pending here.
    EXPECT_TRUE(agent.IsPathPending());
    Pass(1);
    EXPECT_NEAR(length(agent.Velocity()), agent.speed, 0.01);
    EXPECT_NEAR(agent.RemainingDistance(), distance(Where(agent), Vec3(22, 2, 22)), 0.3);

    // Stopping keeps the destination: once the flag is cleared, the agent goes on without being
    // sent again.
    agent.isStopped = true;
    Pass(1);
    EXPECT_EQ(agent.Velocity(), kZero);
    agent.isStopped = false;
    for (int i = 0; i < 250; ++i) {
        Step();
        // The ramp rises from z 12 to z 16 up to a height of 2, so at z 14 the agent must stand at
        // 1.
        ASSERT_NEAR(Where(agent).y, Clamp((Where(agent).z - 12) / 2, 0.f, 2.f), 0.01);
    }
    EXPECT_NEAR(distance(Where(agent), agent.Destination()), 0.85f, 0.15);
}

TEST_F(Yard, AnAgentChasesAMovingTargetAndTurnsOnlyIfItMay) {
    NavAgent& agent = Runner({-14, 0, -20});
    // Without turning speed the agent still moves in any direction but keeps facing forward.
    agent.angularSpeed = 0;
    Vec3 target{-14, 1, -10};
    for (int i = 0; i < 600; ++i) {
        // At 0.08 a frame the target covers its first 6 units in 75 frames and the 18 sideways
        // from frame 100 to about 325, which leaves the agent the remaining frames to catch up.
        target = MoveTowards(target, i < 100 ? Vec3(-14, 1, -4) : Vec3(4, 1, -4), 0.08f);
        agent.SetDestination(target);
        Step();
    }
    EXPECT_LT(length(Flat(Where(agent) - target)), 1.1f);
    EXPECT_EQ(agent.Owner().Forward(), kForward);
    agent.angularSpeed = 120;
    agent.SetDestination({-20, 0, -4});
    Pass(2);
    EXPECT_LT(Angle(agent.Owner().Forward(), -kRight), 2);
}

TEST_F(Yard, TopsAndInsidesOfBoxesTrapNobody) {
    for (const Vec3& trap : {Vec3(-20, 4, 20), Vec3(-20, 0, 20), Vec3(6, 1, 12)}) {
        // The nearest point must be on the ground and reachable from the yard, while the trap
        // itself must not be.
        const Vec3 nearest = Navigation::NearestPoint(trap).value();
        EXPECT_NEAR(nearest.y, 0, 0.01);
        EXPECT_TRUE(Navigation::CanReach({0, 0, 20}, nearest));
        EXPECT_FALSE(Navigation::CanReach({0, 0, 20}, trap));
    }
    NavAgent& agent = Runner({6, 1, 12});
    agent.SetDestination({-20, 4, 20});
    EXPECT_LT(LongestLeap(agent, 12), 0.25f);
    // The agent stands on the ground, so a distance below 1 means that Destination gives the
    // reachable point chosen for it and not the box top at height 4.
    EXPECT_LT(distance(Where(agent), agent.Destination()), 1);
    EXPECT_LT(distance(Where(agent), Vec3(-20, 0, 20)), 7);
}

TEST_F(Yard, AnAnchorChoosesTheGroundThatIsKept) {
    NavSurface& surface = *yard->Get<NavSurface>();
    surface.SetEnabled(false);
    // The anchors are changed while the surface is off, so they are in place when it is switched
    // on. With the anchor on top of a box, the ground below is dropped and even the origin finds
    // its nearest point at height 4.
    surface.anchors = {Make("position: [-20, 4, 20]")};
    surface.SetEnabled(true);
    EXPECT_NEAR(Navigation::NearestPoint(kZero).value().y, 4, 0.01);
}

TEST_F(Yard, TracesStopAtWallsAndHolesButNotAtOnesOwn) {
    // An empty result means a free way. Otherwise it tells where the trace was stopped.
    EXPECT_FALSE(Navigation::Trace({0, 0, -20}, {5, 0, -12}));
    EXPECT_NEAR(Navigation::Trace({0, 0, -12}, {0, 0, -5}).value().distance, 3.1f, 0.25);
    NavAgent& agent = Runner({0, 0, -20});
    Rest(agent, true);
    Pass(1);
    EXPECT_NEAR(Navigation::Trace({-4, 0, -20}, {4, 0, -20}).value().position.x, -0.8f, 0.25);
    // These traces start inside the agent's own obstacle and must still get out on four sides.
    for (const Vec3& side : {kRight, -kRight, kForward, -kForward})
        EXPECT_FALSE(Navigation::Trace(Where(agent), Where(agent) + side * 3.f));
}

TEST_F(Yard, AnAgentWaitsAtAClosedWayAndGoesOnWhenItOpens) {
    // The gate is 60 wide and fills z from 1.5 to 2.5, so no way leads around it.
    Object& gate = Make("{position: [0, 1, 2], NavObstacle: {size: [60, 2, 1]}}");
    NavAgent& agent = Runner({17, 0, -6});
    agent.SetDestination({17, 0, 9});
    Pass(8);
    EXPECT_LT(Where(agent).z, 1.5f);
    EXPECT_FALSE(Navigation::FindPath(Where(agent), {17, 0, 9}).isComplete);
    // The agent is not sent again. It has to notice by itself that the way has opened.
    gate.Destroy();
    Pass(6);
    EXPECT_LT(distance(Where(agent), Vec3(17, 0, 9)), 1);
}

TEST_F(Yard, AnAgentSwitchedOnWhereItsObstacleStoodDoesNotJump) {
    const Vec3 spot{2.03f, 0, -17.2f};  // on the corner of four tiles
    NavAgent& agent = Runner(spot);
    Rest(agent, true);
    Pass(1);
    // Makes sure that the obstacle has really cut the mesh away here, as the test would prove
    // nothing otherwise.
    ASSERT_FALSE(Navigation::NearestPoint(spot, 0.4f));
    Rest(agent, false);
    EXPECT_LT(LongestLeap(agent, 1), 1e-3);
    EXPECT_TRUE(agent.IsOnMesh());
}

TEST_F(Yard, APositionSetFromOutsideHoldsAndOneOffTheMeshIsLeftSmoothly) {
    NavAgent& agent = Runner({0, 0, -20});
    Step();
    agent.Owner().SetPosition({0, 0, -4});
    EXPECT_LT(LongestLeap(agent, 0.5f), 1e-3);
    // The move ends at the edge of the mesh, at about z -7.1 instead of -14.
    agent.Move({0, 0, -10});
    EXPECT_NEAR(Where(agent).z, -7.1f, 0.25);

    // This spot lies off the mesh. The agent has to walk back in small steps instead of being
    // snapped to the edge.
    agent.Warp({33, 0, -20});
    EXPECT_LT(LongestLeap(agent, 2), 0.1f);
    EXPECT_LT(Where(agent).x, 30);
    EXPECT_TRUE(agent.IsOnMesh());
}

TEST_F(Yard, AnAgentGetsPastOneThatStandsInItsWay) {
    Runner({0, 0, -20});
    NavAgent& agent = Runner({-3, 0, -20});
    agent.SetDestination({4, 0, -20});
    Pass(5);
    EXPECT_GT(Where(agent).x, 3);
}

TEST_F(Yard, AgentsSpawnedOnOneSpotSpreadOut) {
    // Agents on the very same point have no direction between them from which to push apart, so
    // one has to be found in another way.
    const std::array agents{&Runner({0, 0, -20}), &Runner({0, 0, -20}), &Runner({0, 0, -20})};
    Pass(1);
    for (int i = 0; i < 3; ++i) EXPECT_GT(distance(Where(*agents[i]), Where(*agents[(i + 1) % 3])), 0.7f);
}

TEST_F(Yard, WithoutAMeshAgentsAreHarmless) {
    NavAgent& agent = Runner({0, 0, -20});
    agent.SetDestination({9, 0, -20});
    Pass(0.5f);
    // The agent still has a destination when the mesh goes. Moving it, sending a new one and
    // asking for paths must then do nothing.
    yard->Destroy();
    Step();
    agent.Move(kRight);
    Runner(kZero).SetDestination(kOne);
    EXPECT_EQ(LongestLeap(agent, 0.5f), 0);
    EXPECT_FALSE(agent.IsOnMesh());
    EXPECT_FALSE(Navigation::Trace(kZero, kOne) || Navigation::NearestPoint(kZero) ||
                 Navigation::CanReach(kZero, kOne));
}

}  // namespace
}  // namespace qm::test
