// The logic of one gun in the player's hands: its damage values from the player's stats, the trigger and automatic
// fire, the shot with its flash, tracer and impact, aiming, recoil, sway, reloads, the knife and the put-away.
#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "game/combat/WeaponScript.h"

namespace qm {

// AUTO is 0, RAYCAST 1 and RELEASE 2; a new entry put before the end shifts the later ones, which
// matters wherever a value is kept as a number.
enum class ShootType { AUTO, RAYCAST, RELEASE };

class GunScript : public WeaponScript {
public:
    static void Describe(Fields<GunScript>& fields);

    void FreshGunDamage();
    void TakeDown() override;
    void CastShot();
    void DoShot(Vec3 direction, Vec3 hitPoint, Vec3 hitNormal, bool organic, Ref<Object> target, bool playParticle);

    static float GetClipLength(const Ref<Animator>& animator, std::string_view clip);
    float GetClipLength(std::string_view clip) const { return GetClipLength(animator, clip); }
    // `action` comes by value, so the coroutine's frame owns it across the wait; whatever it
    // captures by reference must still live when it runs.
    Routine DelayTimeAction(float time, std::function<void()> action);
    Routine PreWarm();
    Routine ReleaseShot();
    float AnimationTime(std::string_view animName) const;
    Routine DestroyFlash(Ref<Object> flash);

    /// Not reloading, not out of bullets, not taking up and not putting away.
    bool IsReady() const { return !isReloading && !outOfAmmo && !isEquiping && !isUnEquiping; }

    // 1000 lies just below 1001, the first id that SimplePlayerHealth::CreditKill() looks up by
    // participant in the multiplay and death modes, so a hit with this default names no killer
    // there.
    int UID = 1000;
    WeaponStats weaponStats;
    bool isAiming = false;
    // Each of the three flags from here on, like `outOfAmmo`, is enough to make IsReady() false,
    // so code that sets one must clear it on every way out or the gun stays unready.
    bool isReloading = false;
    bool isEquiping = false;
    bool isUnEquiping = false;
    bool outOfAmmo = false;
    bool autoReload = true;
    Ref<Camera> gunSRCamera;
    Ref<Camera> gunCamera;
    float gunFovSpeed = 15;
    float defaultGunFov = 40;
    Ref<Camera> viewCamera;
    float viewFovSpeed = 15;
    float defaultViewFov = 50;
    bool gunFOVLerp = false;
    // Starts equal to `defaultGunFov`, as `viewFOV` does to `defaultViewFov`; a default changed
    // alone makes the pair begin apart.
    float gunFOV = 40;
    bool viewFOVLerp = false;
    float viewFOV = 50;
    bool weaponSway = true;
    float swayAmount = 0.02f;
    float maxSwayAmount = 0.06f;
    float swaySmoothValue = 4;
    Vec3 initialSwayPosition{};
    int shotGunBulletNum = 0;
    float bulletSpawnPointMinRotation = -0.1f;
    float bulletSpawnPointMaxRotation = 0.1f;
    int BulletNumber = 0;
    int currentAmmo = 0;
    bool InfinitiAmmo = false;
    float autoReloadDelay = 0.6f;
    // The same factor that HealthManager::HitCallback() passes: a hit of 20 on a "Head" collider
    // counts as 60 where the receiver applies it. SimplePlayerHealth ignores it.
    float headShotRatio = 3;
    ShootType shootType = ShootType::AUTO;
    float lastFired = 0;
    float fireRate = 1;
    LayerMask shotMask = kAllLayers;
    LayerMask targetMask{};
    Ref<Object> gunMuzzle;
    /// A sniper's full-screen scope, shown once the gun is raised to the eye; the arms are hidden meanwhile.
    Ref<Object> scope;
    float _gunAccuracy = 0;
    bool _isAuToShooting = false;
    float _missTargetTimer = 0;
    float _autoCheckTimer = 0;
    float checkAimTimer = 0;
    float m_PreSpeed = 0;
    float m_Speed = 0;
    float x_Range = 0;
    float y_Range = 0;
    float Max_X_Recoil = 0.15f;
    float Max_Y_Recoil = 0.3f;
    float Y_Recoil = 0;
    float X_Recoil = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;
    void LateUpdate() override;
    void InitData();
    Routine TakeUp();
    void FireOnce();
    void RayShot();
    void ShotgunShot();
    void ShootRay(Vec3 direction, bool playParticle);
    Ray CrossHairRay() const;
    bool IsOrganic(const Object& hit) const;
    void Impact(Vec3 hitPoint, Vec3 hitNormal) const;
    // Takes the target by reference and so needs a real object. DoShot() gets a Ref, which can be
    // empty and has to be tested before it is passed on.
    void Hurt(Vec3 direction, Vec3 hitPoint, Object& target) const;
    void SendTracer(Object& tracer, Vec3 hitPoint, bool hit);
    void Aiming(float dt);
    void StopAiming(float dt);
    void RecoilKick();
    void StoreRestPose() const;
    void RecoilRecovery() const;
    void Sway(float dt);
    void WalkAnimation(float dt);
    void AutoFireCheck(float dt);
    Routine AutoShot();
    Routine Reload();
    Routine AutoReload();
    void Knife();
    Routine KnifeCheckDmg();
    void AimAtEnemyCheck(float dt);
    void PlayFromStart(std::string_view state) const;
    void ShowScope(bool shown) const;

    bool firstStart = true;
    // Keeps hold of a started routine so that it can be stopped before its end.
    RoutineHandle autoReloadRoutine;
};

}  // namespace qm
