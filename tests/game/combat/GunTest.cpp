/*
 * Fires the player's guns at the counting target of the Arms fixture and checks ammo, hits,
 * reloads, pooled tracers and the scope. Most guns here come from Gun(), which has no animation
 * clips, so taking up and reloading by hand need no waiting; the sniper uses its shipped prefab
 * instead. A test first runs a frame or more, so that the gun has set itself up, and only then
 * overwrites currentAmmo or fires.
 */
#include "ArmsFixture.h"
#include "engine/scene/Resources.h"
#include "game/combat/Projectiles.h"
#include "game/framework/GameObjectPool.h"
#include "game/framework/UIBase.h"

namespace qm::test {

// Empty panel behind the two prefabs that the fixture writes, UIReadyPanel and UIQuitTipsPanel.
// They name this component, so it must be registered under exactly this name.
class ArmsPanel : public UIBase {};
QM_COMPONENT(ArmsPanel);

namespace {

TEST_F(Arms, HeldFireSpendsTheClipAndNeverGoesBelowEmpty) {
    GunScript& gun = Gun("SparrowS5");
    Step();
    gun.currentAmmo = 3;
    // The trigger is held much longer than three bullets last, so a shot from an empty clip would
    // show up as a fourth hit.
    HoldFire(1);
    EXPECT_EQ(target->hits, 3) << "one hit for each bullet, none after the last";
    EXPECT_EQ(gun.currentAmmo, 0);
    EXPECT_TRUE(gun.outOfAmmo);
    EXPECT_EQ(target->lastUID, 1000);
    EXPECT_FLOAT_EQ(target->total, 3 * gun.weaponStats.bulletDamage);
    EXPECT_GT(gun.weaponStats.bulletDamage, 0);
}

TEST_F(Arms, NoShotWithoutControlOrAfterTheEndAlsoByAutomaticFire) {
    SaveData::Instance().ShootModeAuto = false;  // an enemy under the crosshair fires by itself
    GunScript& gun = Gun("SparrowS5");
    Step();
    gun.currentAmmo = 30;
    Pass(0.5f);
    const int fired = target->hits;
    // Proves that automatic fire works at all; without it, the unchanged counts below would mean
    // nothing.
    ASSERT_GT(fired, 0) << "automatic fire at the enemy ahead";

    battle->disableControl = true;  // as under the quit panel
    Pass(0.5f);
    HoldFire(0.5f);
    EXPECT_EQ(target->hits, fired);
    EXPECT_EQ(gun.currentAmmo, 30 - fired);

    battle->disableControl = false;
    battle->IsGameFinished = true;
    // Control is back and the clip is full again, so only the finished battle can hold the fire
    // now.
    gun.currentAmmo = 30;
    Pass(0.5f);
    EXPECT_EQ(target->hits, fired) << "the end stops automatic fire";
}

TEST_F(Arms, AShotgunSpreadsItsPelletsAndShowsOneFlash) {
    files.Write("Flash.yaml", "{}");
    GunScript& gun = Gun("BoarS12", ", shotGunBulletNum: 8, weaponStats: {weaponType: SHOTGUN, muzzleFlash: Flash}");
    // A gun made by Gun() has no muzzle of its own, so its own object serves as one, and the flash
    // is then searched for below it.
    gun.gunMuzzle = &gun.Owner();
    Pass(1);
    HoldFire(0.1f);
    EXPECT_EQ(target->hits, 8) << "the spread is small enough for all to hit 5 m ahead";
    EXPECT_EQ(gun.currentAmmo, gun.BulletNumber - 1);
    int flashes = 0;
    // Inactive objects are included, so a flash that has already been switched off still counts.
    gun.Owner().ForEach(Search::IncludeInactive, [&](Object& object) { flashes += object.Name() == "Flash"; });
    EXPECT_EQ(flashes, 1);
}

TEST_F(Arms, AMissedTracerClosesItselfEvenWhenItsGunIsGone) {
    // With the enemy out of the way the shot hits nothing, and the tracer has to end by its own
    // time.
    target->Owner().SetActive(false);
    files.Write("Tracer.yaml", "{GravityMove: {enabled: false}}");
    GunScript& gun = Gun("HarrierR4", ", weaponStats: {shot: Tracer}");
    Pass(1);
    HoldFire(0.02f);
    ASSERT_EQ(gun.currentAmmo, gun.BulletNumber - 1);
    EXPECT_FALSE(GameObjectPool::Instance().GetObjectByName("Tracer")) << "the only tracer is in flight";
    // The gun goes while its tracer is still flying, so the return to the pool cannot depend on
    // anything that runs on the gun.
    gun.Owner().Destroy();
    Pass(1.1f);
    const Ref<Object> back = GameObjectPool::Instance().GetObjectByName("Tracer");
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->IsActive());
    EXPECT_FALSE(back->Get<GravityMove>()->IsEnabled()) << "a reused tracer starts with its mover off";
}

TEST_F(Arms, AReloadFillsTheClipAndAnEmptyClipReloadsByItselfAfterItsDelay) {
    GunScript& gun = Gun("HarrierR4");
    Step();
    gun.currentAmmo = 5;
    // Without clips a reload by hand is done within a few frames. The reload of an empty clip
    // below keeps its delay even so.
    Tap(Key::R);
    Step();
    EXPECT_EQ(gun.currentAmmo, gun.BulletNumber);

    gun.autoReload = true;
    gun.currentAmmo = 1;
    HoldFire(0.1f);
    EXPECT_EQ(gun.currentAmmo, 0);
    EXPECT_TRUE(gun.isReloading);
    Tap(Key::R);
    // About 0.4 s have passed since the last bullet after this wait, and about 0.7 s after the
    // next one, so the two checks lie on either side of the 0.6 s.
    Pass(0.3f);
    EXPECT_EQ(gun.currentAmmo, 0) << "0.6 s before the clip is full, and R does not hurry it";
    Pass(0.3f);
    EXPECT_EQ(gun.currentAmmo, gun.BulletNumber);
    EXPECT_FALSE(gun.outOfAmmo || gun.isReloading);
}

}  // namespace
}  // namespace qm::test

namespace qm::test {
namespace {

TEST_F(Arms, ASniperShowsItsScopeOnceRaisedAndHidesItWhenLowered) {
    Object& eye = Make("Camera: {}");
    Object& gun =
        Instantiate(Resources::Require<Template>("Prefabs/3DWeapon/HeronL7"), {.parent = &eye, .active = false});
    // The gun is created inactive so that its name, which picks its row in the table, is set
    // before it wakes.
    gun.SetName("HeronL7");
    gun.SetActive(true);
    const Ref<Camera> arms = eye.Get<Camera>();
    const Ref<Object> scope = gun.Get<GunScript>()->scope;
    ASSERT_TRUE(scope);
    Pass(1);
    Input::Push(KeyEvent{Key::MouseRight, true});
    // The scope may appear only when the gun is fully up: not yet after 0.1 s, but by 0.5 s.
    // Lowering is not delayed in this way, as two frames are enough below.
    Pass(0.1f);
    EXPECT_FALSE(scope->IsActive()) << "not while the gun is still rising";
    Pass(0.4f);
    EXPECT_TRUE(scope->IsActive());
    EXPECT_FALSE(arms->IsEnabled()) << "the arms are out of sight behind the scope";
    Input::Push(KeyEvent{Key::MouseRight, false});
    Step(2);
    EXPECT_FALSE(scope->IsActive());
    EXPECT_TRUE(arms->IsEnabled());
}

}  // namespace
}  // namespace qm::test
