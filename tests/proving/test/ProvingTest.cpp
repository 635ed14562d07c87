/*
 * Plays the proving scene frame by frame and checks what comes of it: a walker that climbs a stair
 * and slides along a guard, and a horde that gathers round its target. The horde is run twice from
 * the same seed, first without the renderer and then with it, and must end in exactly the same
 * places.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "proving/Horde.h"
#include "proving/RouteWalker.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

std::string Show(Vec3 point) { return Format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z); }

using proving::Horde;
using proving::RouteWalker;

/// The proving ground, loaded and settled for a frame.
class ProvingGround : public WorldTest {
protected:
    ProvingGround() { Open(); }

    // Called again after the world is restarted, since the walker and the horde must then be
    // looked up in the new scene.
    void Open() {
        // Seeded before the scene loads, because the horde draws its scatter from this source as
        // it starts.
        Random = RandomSource(7);
        Scene::Load("Proving");
        Step(2);  // the second frame starts what the first put together
        walker = Scene::Find("Walker");
        horde = Scene::Find("Horde")->Get<Horde>();
        rally = Scene::Find("Rally")->Position();
    }

    /// Where each zombie, one of its bones, and the walker are.
    std::vector<Vec3> Positions() const {
        std::vector<Vec3> positions{walker->Position()};
        for (const Ref<Object>& zombie : horde->Members()) {
            positions.push_back(zombie->Position());
            positions.push_back(zombie->FindBelow("ForearmR")->Position());
        }
        return positions;
    }

    Ref<Object> walker;
    Ref<Horde> horde;
    Vec3 rally;
};

TEST_F(ProvingGround, TheWalkerClimbsTheStairAndSlidesAlongTheGuardWithoutStopping) {
    constexpr float kGuardFace = 27.85f;  // the walkway guard's inner face, in x
    const float radius = walker->Get<CapsuleCollider>()->Radius();
    const float speed = walker->Get<RouteWalker>()->speed;
    bool climbed = false;
    float nearestGuard = kInfinity;
    // The limit of 600 frames ends the test if the walker gets stuck; IsDone() is then checked
    // below.
    for (int frame = 0; frame < 600 && !walker->Get<RouteWalker>()->IsDone(); ++frame) {
        const Vec3 before = walker->Position();
        Step();
        const Vec3 after = walker->Position();
        climbed |= after.y > 3.45f && after.z > -15.5f;
        // The checks that follow hold only on the stretch of the walkway beside the guard, so
        // frames on the stair and near the ends are skipped.
        if (after.y < 3.45f || after.z < -13 || after.z > -4) continue;
        // Sliding costs some speed, but at 3.5 m/s the walker must still make more than 2.1 m/s
        // along z.
        EXPECT_GT(after.z - before.z, 0.6f * speed * Time::kFixedStep) << "stuck at " << Show(after);
        EXPECT_GT(after.x, kGuardFace + radius - 0.05f) << "into the guard";
        // The gap between the capsule's side and the guard. It stays infinite if the walker never
        // came by, which fails the check after the loop.
        nearestGuard = std::min(nearestGuard, after.x - kGuardFace - radius);
    }
    EXPECT_TRUE(climbed);
    EXPECT_LT(nearestGuard, 0.05f) << "it never met the guard";
    EXPECT_TRUE(walker->Get<RouteWalker>()->IsDone());
    EXPECT_NEAR(walker->Position().y, 3.5f, 0.1f);
}

TEST_F(ProvingGround, TheHordeGathersAtTheRallyAroundObstaclesTheSameWayWithAndWithoutVideo) {
    ASSERT_EQ(horde->Members().size(), 30u);
    const LayerMask cover = LayerMask::Of({"Cover"});
    for (int frame = 0; frame < 1000; ++frame) {
        Step();
        for (const Ref<Object>& zombie : horde->Members()) {
            // A small sphere at the middle of the body finds a zombie that has got into cover, but
            // not one that only brushes against it.
            EXPECT_FALSE(Physics::CheckSphere(zombie->Position() + Vec3(0, 0.9f, 0), 0.05f, cover))
                << "inside something at " << Show(zombie->Position()) << " in frame " << frame;
        }
    }
    int attacking = 0;
    for (const Ref<Object>& zombie : horde->Members()) {
        EXPECT_LT(distance(zombie->Position(), rally), 6) << Show(zombie->Position());
        attacking += zombie->Get<Animator>()->IsInState("Attack") ? 1 : 0;
    }
    EXPECT_GE(attacking, 8);
    // Kept before the restart, which replaces the world these zombies belong to.
    const std::vector<Vec3> positions = Positions();

    RestartWorld();
    App::Current().screenSize = {320, 180};
    SystemOf<Renderer>().StartWindowless();
    Open();
    // The same number of frames as in the first run, or the positions could not be compared.
    Step(1000);
    EXPECT_GT(SystemOf<Renderer>().Stats().triangles, 10000) << "it drew";
    // Compared without a tolerance, forearm bones included, so any influence of drawing on the
    // simulation or the animation shows.
    EXPECT_EQ(Positions(), positions);
}

}  // namespace
}  // namespace qm::test
