/*
 * Plays small sea fights to check how ships take damage, sail, aim, fire and sink, and how a
 * launcher shoots at dummies. The fixture writes shell, effect and ship templates, and each test
 * overrides the ship's parameters to silence or delay what it does not want to see. A ship's tag
 * gives its side, and its name goes into the names of its shells, which in turn decide whom a
 * shell can hurt. So the name and tag are set right after a ship is made, before the world steps.
 */
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "game/demos/ShipController.h"
#include "game/framework/GameObjectPool.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

class Warships : public WorldTest {
protected:
    // The `$` entries in the ship template are filled from `params` unless a test passes its own
    // in `with`. The barrel's Recoil point lies 0.4 m behind it, opposite to the muzzle at z -2.
    Warships() {
        files.Write("Prefabs/Shell.yaml", "RigidBody: {mass: 0.01, useGravity: false}\nSphereCollider: {radius: 0.2}");
        files.Write("Prefabs/Bang.yaml", "ParticleSystem: {burst: 1, life: 0.1}");
        // A ship is a box of 4 x 2 x 10 m; its turret's barrel points back along -z, its muzzle 2 m out.
        files.Write("Prefabs/Ship.yaml", R"(
params: {hp: 100, radius: 80, start: 0, effect: Prefabs/Bang, maxTime: 0.4}
BoxCollider: {size: [4, 2, 10]}
ShipController: {Hp: $hp, radius: $radius, FireStartTime: $start, MaxTime: $maxTime, Bullet: Prefabs/Shell, DieEffect: $effect, DieEffectTime: 1}
children:
  整个炮台:
    position: [0, 2, 0]
    AllPaoTong: {}
    children:
      Recoil: {position: [0, 0, 0.4]}
      炮管xxxxxxxxxxxxxxxxxxxxx1:
        PaoTongScript: {StartPoint: Muzzle, TargetPos: Recoil, BulletNum: 1, ShootSpeed: 20}
        children: {Muzzle: {position: [0, 0, -2]}}
)");
    }

    static Object& Ship(std::string_view name, std::string_view tag, Vec3 at, std::string_view with = "{}") {
        Object& ship = Make(Format("extends: Prefabs/Ship\nwith: {}", with), {.position = at});
        ship.SetName(std::string(name));
        ship.SetTag(std::string(tag));
        return ship;
    }
    /// A shell of this name flying at the object from 5 m to its left.
    static Ref<Object> Shoot(Object& at, std::string_view name) {
        // At 40 m/s the five metres take 0.125 s, so the shell has met its mark well within the
        // half second the caller waits. The returned Ref turns empty once the shell is destroyed,
        // which is how a spent shell is told from one that flew on.
        Object& shell = Make("extends: Prefabs/Shell", {.position = at.Position() + Vec3(-5, 0, 0)});
        shell.SetName(std::string(name));
        shell.Get<RigidBody>()->SetVelocity({40, 0, 0});
        return shell;
    }
    static Object& Turret(Object& ship) { return *ship.FindBelow(ShipController::kTurretName); }
    /// Shells of the scene now in flight, whatever their names.
    static std::vector<Ref<Object>> Shells() {
        std::vector<Ref<Object>> shells;
        World::Current().Top().ForEach(Search::ActiveOnly, [&](Object& object) {
            // A sphere collider is what tells a shell here: the fixture's ships carry boxes, and
            // only the shell template has a sphere.
            if (object.Get<SphereCollider>()) shells.emplace_back(object);
        });
        return shells;
    }
};

// The two hits overlap and ask for 20 points of a ship that has 15, so both routines are still
// counting when it reaches zero. Hp must stop at 0 and the death must be noted only once.
TEST_F(Warships, AHitTakesTenPointsOneAFrameAndTheShipDiesOnceHoweverManyHitsAreCounted) {
    Object& ship = Ship("Red", "Enemy", kZero, "{hp: 15, effect: null}");
    Step();
    ShipController& controller = *ship.Get<ShipController>();
    int deaths = 0;
    // Adds one for each log line equal to this text, which stands for a death; the listener is a
    // local, so it lasts as long as the test.
    const Log::Listener listener([&](LogLevel, std::string_view line) { deaths += line == "该死了"; });
    controller.StartRoutine(controller.ChangeHp(10));
    // The first point goes within StartRoutine itself, before a frame has passed: 15 becomes 14,
    // and four steps later 10.
    EXPECT_EQ(controller.Hp, 14);
    Step(4);
    EXPECT_EQ(controller.Hp, 10);
    controller.StartRoutine(controller.ChangeHp(10));
    Step(12);
    EXPECT_EQ(controller.Hp, 0);
    EXPECT_TRUE(controller.Die);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(ship.IsActive()) << "without a death effect it is marked dead and stays afloat";
    EXPECT_NEAR(controller.HpSlider ? controller.HpSlider->Value() : 0, 0, 1e-6f);
}

TEST_F(Warships, OnlyAnotherShipsShellsHurtAShipAndOnlyPlainShellsHurtADummy) {
    Object& ship = Ship("Red", "Enemy", kZero, "{effect: null}");
    Object& dummy = Make("BoxCollider: {size: [3, 3, 1]}\nTargetScript: {Hp: 30}", {.position = Vec3(0, 0, 30)});
    Step();
    struct Case {
        Object* target;
        std::string_view shell;
        float hpAfter;
    };
    // Hp carries over from one case to the next, so the order matters: the ship keeps its 100
    // through three harmless shells and loses ten only to the fourth. The dummy takes the opposite
    // rule, hurt by the plain name and not by a ship's.
    const Case cases[] = {{&ship, "Bullet-Red", 100}, {&ship, "Bullet", 100},      {&ship, "Rock-Blue", 100},
                          {&ship, "Bullet-Blue", 90}, {&dummy, "Bullet-Blue", 30}, {&dummy, "Bullet", 20}};
    for (const Case& hit : cases) {
        const Ref<Object> shell = Shoot(*hit.target, hit.shell);
        Pass(0.5f);
        EXPECT_EQ(hit.target->Get<Wreckable>()->Hp, hit.hpAfter) << hit.shell;
        // Compares with the full Hp of each target. For "Bullet-Blue" on the ship 90 differs from
        // 100, so the shell must be gone; on the dummy 30 equals 30, so it must still be there.
        EXPECT_EQ(!shell, hit.hpAfter != (hit.target == &ship ? 100.f : 30.f)) << "a shell that hurts is spent";
        // A shell that did no harm still exists and could meet a target in a later case.
        if (shell) shell->Destroy();
        Step();
    }
}

TEST_F(Warships, AShipSailsToItsMarkAndStopsThereWhileOneWithoutAMarkStays) {
    Object& mark = Make("{}", {.position = Vec3(0, 0, 20)});
    Object& sailing = Ship("Blue", "Player", kZero);
    sailing.Get<ShipController>()->TargetPos = mark;
    sailing.Get<ShipController>()->MoveSpeed = 10;
    Object& moored = Ship("Grey", "Player", {50, 0, 0});
    Pass(1);
    EXPECT_NEAR(sailing.Position().z, 10, 0.5f);
    EXPECT_NEAR(Angle(sailing.Forward(), kForward), 0, 1);
    // The mark is 20 m off, which 10 m/s covers in two of the three seconds. The exact comparison
    // after it shows that the ship ends on the mark itself and does not run past it.
    Pass(2);
    EXPECT_EQ(sailing.Position(), mark.Position());
    EXPECT_EQ(moored.Position(), Vec3(50, 0, 0));
}

// Near at 30 m and Far at 60 m are both inside the radius of 80, so distance alone decides between
// them. The check at 0.8 s falls before the start at 1 s, and the one at 1.8 s leaves 0.8 s for
// turning.
TEST_F(Warships, ATurretTurnsItsBarrelOnTheNearestFoeInRangeAfterItsDelay) {
    Object& blue = Ship("Blue", "Player", kZero, "{start: 1}");
    Object& near = Ship("Near", "Enemy", {30, 0, 0});
    Ship("Far", "Enemy", {0, 0, -60});
    Pass(0.8f);
    EXPECT_EQ(Turret(blue).Rotation(), kNoRotation) << "it waits for its start";
    EXPECT_FALSE(blue.Get<ShipController>()->NowEnemy);
    Pass(1);
    EXPECT_EQ(blue.Get<ShipController>()->NowEnemy, &near);
    const Object& muzzle = *blue.FindBelow("Muzzle");
    // The barrel points along its own -z, so the way a shell leaves is the muzzle's negated
    // forward.
    EXPECT_LT(Angle(-muzzle.Forward(), near.Position() - muzzle.Position()), 3.f) << "the shell's way leads to it";
}

TEST_F(Warships, ATurretWithoutSideOrRangeNeverTurnsAndItsBarrelNeverFires) {
    Object& neutral = Ship("Tug", "Untagged", kZero);
    Object& blind = Ship("Blind", "Player", {0, 0, 40}, "{radius: 0}");
    // Red lies about 36 m from both ships (30 across and 20 along), well within the default radius
    // of 80. What keeps Tug still is its missing side, and what keeps Blind still is its radius of
    // 0.
    Ship("Red", "Enemy", {30, 0, 20});
    Pass(3);
    for (Object* ship : {&neutral, &blind}) {
        EXPECT_EQ(Turret(*ship).LocalRotation(), kNoRotation) << ship->Name();
        EXPECT_FALSE(ship->Get<ShipController>()->NowEnemy) << ship->Name();
    }
    // Red may have shells of its own in the air, so the names are checked instead of asking for an
    // empty list.
    for (const Ref<Object>& shell : Shells()) {
        EXPECT_NE(shell->Name(), "Bullet-Tug");
        EXPECT_NE(shell->Name(), "Bullet-Blind");
    }
}

TEST_F(Warships, ABarrelFiresNamedShellsAtTheFoeAndRecoilsEvenWhenItHasNone) {
    Object& blue = Ship("Blue", "Player", kZero);
    Object& idle = Ship("Idle", "Player", {0, 0, 100}, "{maxTime: 4}");
    Object& barrel = *idle.FindBelow(ShipController::kBarrelName);
    Step(9);
    EXPECT_NEAR(barrel.LocalPosition().z, 0.32f, 0.05f) << "out towards the recoil point at 2 m/s";
    // The barrel needs 0.2 s for 0.4 m out at 2 m/s and 0.4 s for the way back at 1 m/s, so it is
    // at rest well before this second is over.
    Pass(1);
    EXPECT_NEAR(barrel.LocalPosition().z, 0, 1e-4f) << "and back at 1 m/s";
    // With radius 0 Red does not shoot back, which keeps Blue at 100 Hp. Idle is about 108 m from
    // Red, beyond its range of 80, so the shells found can only be Blue's.
    Object& red = Ship("Red", "Enemy", {40, 0, 0}, "{radius: 0}");
    Pass(0.45f);
    const std::vector<Ref<Object>> fired = Shells();
    ASSERT_FALSE(fired.empty());
    for (const Ref<Object>& shell : fired) {
        EXPECT_EQ(shell->Name(), "Bullet-Blue");
        // Worked out, 0.04 x 20 / 0.01 = 80 m/s; a change to the shell's mass in the template
        // changes this speed too.
        EXPECT_NEAR(length(shell->Get<RigidBody>()->Velocity()), 80, 0.5f) << "0.04 x ShootSpeed / mass";
    }
    Pass(1.5f);
    EXPECT_LT(red.Get<ShipController>()->Hp, 100);
    EXPECT_EQ(blue.Get<ShipController>()->Hp, 100);
}

TEST_F(Warships, ASunkShipGoesDownForItsDeathTimeAndIsThenDestroyedWithItsEffect) {
    // With one point of Hp the first point of the hit sinks the ship, so its death time starts at
    // once.
    Object& ship = Ship("Red", "Enemy", kZero, "{hp: 1}");
    Step();
    ShipController& controller = *ship.Get<ShipController>();
    controller.StartRoutine(controller.ChangeHp(10));
    Step(25);
    // The ship goes down 0.15 m a frame: 25 frames make 3.75 m.
    EXPECT_NEAR(ship.Position().y, -0.15f * 25, 0.2f);
    // Taken while the ship still exists; after the next steps only a Ref can be asked whether it
    // is gone, as the plain reference would dangle.
    const Ref<Object> sunk = ship;
    Step(30);
    EXPECT_FALSE(sunk) << "DieEffectTime 1 is 50 frames";
}

TEST_F(Warships, TheLauncherLobsAPlainShellAtTheNearestDummyAndItsPuffGoesBackToThePool) {
    files.Write("Prefabs/Puff.yaml", "ParticleRecyle: {}\nParticleSystem: {burst: 1, life: 0.2}");
    Object& near =
        Make("tag: Target\nBoxCollider: {size: [3, 3, 1]}\nTargetScript: {Hp: 30}", {.position = Vec3(0, 0, 20)});
    Make("tag: Target\nBoxCollider: {size: [3, 3, 1]}\nTargetScript: {Hp: 30}", {.position = Vec3(0, 0, -40)});
    Make("ShellLauncher: {shell: Prefabs/Shell, puff: Prefabs/Puff}");
    // The key goes down, one frame sees it, and the release waits in the queue for the next step.
    // Without the release a second press would not count as a new one.
    const auto press = [&] {
        Input::Push(KeyEvent{Key::Space, true});
        Step();
        Input::Push(KeyEvent{Key::Space, false});
    };
    press();
    // The pool hands out only what is free, so an empty answer means that the one puff is still
    // playing.
    EXPECT_FALSE(GameObjectPool::Instance().GetObjectByName("Puff")) << "the pool's puff is in use";
    Pass(1);
    EXPECT_EQ(near.Get<TargetScript>()->Hp, 20);
    const Ref<Object> freed = GameObjectPool::Instance().GetObjectByName("Puff");
    ASSERT_TRUE(freed) << "back in the pool once its particles have died";
    press();
    EXPECT_TRUE(freed->IsActive()) << "and used again";
}

}  // namespace
}  // namespace qm::test
