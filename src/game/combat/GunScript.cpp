/*
 * Runs the gun in the player's hands, from input to damage. OnEnable loads the gun's values from
 * the tables, and Update then handles aiming, reloading, the knife and firing. A shot passes from
 * FireOnce through CastShot and ShootRay to DoShot, which sends a tracer and then either hurts the
 * target or marks the surface. The paths share lastFired as their clock, currentAmmo as the clip,
 * and the reloading and equipping flags that keep routines from overlapping. Recoil is pushed into
 * CameraControl's body and arms, and its stored rest pose brings them back.
 */
#include "game/combat/GunScript.h"

#include "engine/ai/BehaviourTree.h"
#include "engine/controls/Controls.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Ports.h"
#include "engine/render/Ribbons.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tween.h"
#include "game/battle/BattleDataModel.h"
#include "game/battle/InitGameManager.h"
#include "game/combat/CameraControl.h"
#include "game/combat/HealthManager.h"
#include "game/combat/Projectiles.h"
#include "game/combat/WeaponManager.h"
#include "game/data/GameManager.h"
#include "game/data/MediumManager.h"
#include "game/enemies/MonsterAgent.h"
#include "game/framework/AudioManager.h"
#include "game/framework/GameObjectPool.h"

namespace qm {

QM_COMPONENT(GunScript);

void GunScript::Describe(Fields<GunScript>& fields) {
    fields.Include<WeaponScript>();
    fields.Add("weaponStats", &GunScript::weaponStats);
    fields.Add("autoReload", &GunScript::autoReload);
    fields.Add("gunSRCamera", &GunScript::gunSRCamera);
    fields.Add("gunCamera", &GunScript::gunCamera);
    fields.Add("viewCamera", &GunScript::viewCamera);
    fields.Add("gunFOVLerp", &GunScript::gunFOVLerp);
    fields.Add("gunFOV", &GunScript::gunFOV);
    fields.Add("viewFOVLerp", &GunScript::viewFOVLerp);
    fields.Add("viewFOV", &GunScript::viewFOV);
    fields.Add("weaponSway", &GunScript::weaponSway);
    fields.Add("shotGunBulletNum", &GunScript::shotGunBulletNum);
    fields.Add("InfinitiAmmo", &GunScript::InfinitiAmmo);
    fields.Add("shootType", &GunScript::shootType);
    fields.Add("shotMask", &GunScript::shotMask);
    fields.Add("targetMask", &GunScript::targetMask);
    fields.Add("gunMuzzle", &GunScript::gunMuzzle);
    fields.Add("scope", &GunScript::scope);
}

namespace {

constexpr float kKnifeDamage = 20;
constexpr float kKnifeReach = 3;
// Counted from lastFired, which shots and knife strokes both set.
constexpr float kKnifePause = 0.5f;
constexpr float kTracerSpeed = 100;  // metres a second toward a hit
constexpr float kMissReach = 500;
constexpr float kKnifeDelay = 0.2f;
constexpr int kKnifeRays = 5;
constexpr float kAutoCheckSeconds = 0.05f;
constexpr float kAutoMissSeconds = 0.2f;

// True lets the held Fire3 button fire; false lets the gun fire by itself through AutoFireCheck.
bool ShootModeAuto() { return SaveData::Instance().ShootModeAuto; }

bool ControlOff() {
    const Ref<InitGameManager>& battle = InitGameManager::instance;
    return battle && battle->disableControl;
}

bool BattleFinished() {
    const Ref<InitGameManager>& battle = InitGameManager::instance;
    return battle && battle->IsGameFinished;
}

AudioType ImpactSound() {
    // Relies on the impact sounds following shootother0 directly in the enum.
    return static_cast<AudioType>(static_cast<int>(AudioType::shootother0) + Random.Range(0, 3));
}

void ClearTrail(Object& tracer) {
    // A pooled tracer is used again elsewhere; a trail left in it would be drawn across the gap.
    if (const Ref<TrailRenderer> trail = tracer.GetBelow<TrailRenderer>(Search::IncludeInactive)) trail->Clear();
}

// The gun object's name must equal the row's GunName exactly; with no such row the result is null,
// and the callers leave their values as they are.
const GunData* GunNamed(const std::string& name) {
    for (const GunData& row : MediumManager::Instance().GetGunDatas()) {
        if (row.GunName == name) return &row;
    }
    return nullptr;
}

}  // namespace

void GunScript::Awake() {
    WeaponScript::Awake();
    if (!viewCamera) viewCamera = Camera::Main();
    // The arms hang below the camera that draws them.
    if (!gunCamera) gunCamera = Owner().GetAbove<Camera>();
    // With one camera for both, the two zooms would pull its field of view to different targets,
    // and ShowScope would switch off the player's whole view.
    if (gunCamera == viewCamera) gunCamera = nullptr;
    // A screen's canvas measures in pixels from the top of the scene, not from the moving arms.
    if (scope) scope->SetParent(nullptr, Keep::Local);
    // Sway offsets from this point, so it must be taken before the gun first sways.
    initialSwayPosition = Owner().LocalPosition();
}

void GunScript::OnEnable() {
    // A reload cut short by putting the gun away is dropped here without filling the clip.
    isUnEquiping = false;
    isReloading = false;
    isEquiping = true;
    StartRoutine(TakeUp());
    if (weaponStats.weaponType == WeaponType::SR && gunSRCamera) gunSRCamera->Owner().SetActive(true);
    FreshGunDamage();
    // Only the first successful load fills the clip, so the bullets left survive a change of
    // weapon, while FreshGunDamage renews the other values each time.
    if (firstStart) InitData();
}

void GunScript::OnDisable() {
    // Awake took the scope out from under the gun, so it does not vanish with the gun and has to
    // be hidden by hand.
    ShowScope(false);
    if (weaponStats.weaponType == WeaponType::SR && gunSRCamera) gunSRCamera->Owner().SetActive(false);
    _isAuToShooting = false;
}

Routine GunScript::TakeUp() {
    // Until the clip has run, isEquiping holds back both the manual and the automatic reload.
    co_await Seconds(GetClipLength("TakeUp"));
    isEquiping = false;
}

void GunScript::InitData() {
    // A gun that comes up before the tables are read tries again each frame.
    const GunData* row = GunNamed(Owner().Name());
    if (!row) return;
    firstStart = false;
    _isAuToShooting = isReloading = isUnEquiping = outOfAmmo = false;
    isEquiping = true;
    const GunPropValue p = MediumManager::Instance().GetGunFinalPropValueByID(row->ID);
    // BulletNumber is the size of the clip, currentAmmo what is left in it.
    BulletNumber = currentAmmo = p.ammunition;
    // shotRate is the seconds between shots: 0.1 gives a fireRate of 10, and Update waits for 1 /
    // fireRate, again 0.1 s. A rate of 0 would divide by zero, so the old fireRate stays.
    if (p.shotRate > 0) fireRate = 1 / p.shotRate;
}

void GunScript::FreshGunDamage() {
    _isAuToShooting = false;
    const GunData* row = GunNamed(Owner().Name());
    if (!row) return;
    GunPropValue p = MediumManager::Instance().GetGunFinalPropValueByID(row->ID);
    const Ref<InitGameManager>& battle = InitGameManager::instance;
    if (battle && battle->battleData) p = p + battle->battleData->ChickenAddGunPropValue;
    BulletNumber = p.ammunition;
    if (p.shotRate > 0) fireRate = 1 / p.shotRate;
    // Firepower counts per second, cut to a whole number first: 200.7 at a shotRate of 0.1 gives
    // 20 a shot, which at ten shots a second is 200.
    weaponStats.bulletDamage = p.shotRate * std::trunc(p.firepower);
    Max_Y_Recoil = p.recoil;
    // A criticalStrike of 0 gives 3, and 50 gives 4.5.
    headShotRatio = (p.criticalStrike * 0.01f + 1) * 3;
    // The seconds AutoShot waits before its first shot. At a shotRate of 0.1, accuracy 0 gives
    // 0.02 s, 50 gives 0.01 s and 100 gives 0.
    _gunAccuracy = p.shotRate * 0.2f - p.accuracy * 0.002f * p.shotRate;
    const float k = 1 - p.accuracy * 0.01f;
    // The upper bound is raised to at least 0.01 because std::clamp requires its low bound not to
    // exceed the high one. A recoil of 2 with accuracy 50 gives 1; with accuracy 100 it gives
    // 0.01.
    Y_Recoil = std::clamp(k * Max_Y_Recoil, 0.01f, std::max(Max_Y_Recoil, 0.01f));
    X_Recoil = std::clamp(k * Max_X_Recoil, 0.01f, std::max(Max_X_Recoil, 0.01f));
    // Each pellet does its own damage, so 20 becomes 4. The 5 is fixed here and does not follow
    // shotGunBulletNum, so another pellet count changes the total.
    if (weaponStats.weaponType == WeaponType::SHOTGUN) weaponStats.bulletDamage /= 5;
    Log::Info("{}: 后坐力 {} 精准 {} 爆头倍率 {} 后坐力范围 {}/{} 子弹伤害 {}", Owner().Name(), p.recoil, p.accuracy,
              headShotRatio, X_Recoil, Y_Recoil, weaponStats.bulletDamage);
}

float GunScript::GetClipLength(const Ref<Animator>& animator, std::string_view clip) {
    // Without an animator the length is 0, so routines that wait on a clip still go through.
    return animator ? animator->ClipLength(clip) : 0.f;
}

void GunScript::PlayFromStart(std::string_view state) const {
    // The explicit start time restarts a state that is already playing, which rapid fire needs. A
    // state the animator lacks is passed over.
    if (animator && animator->HasState(state)) animator->Play(state, 0, 0.f);
}

void GunScript::Update() {
    if (firstStart) {
        FreshGunDamage();
        InitData();
    }
    const float dt = Time::Delta();
    // Only the input handling stops here; routines already started go on, which is why FireOnce
    // checks the control again.
    if (ControlOff()) {
        if (animator) animator->SetFloat("MoveSpeed", 0);
        return;
    }
    // A reload breaks off the aim even while the button is held.
    if (Controls::Button("Fire2").IsHeld() && !isReloading) {
        Aiming(dt);
    } else {
        StopAiming(dt);
    }
    if (currentAmmo <= 0) {
        currentAmmo = 0;
        outOfAmmo = true;
        // AutoReload sets isReloading as it begins, which keeps the following frames from starting
        // another. The handle is kept so that TakeDown can stop it.
        if (autoReload && !isReloading && !isEquiping && !isUnEquiping) autoReloadRoutine = StartRoutine(AutoReload());
    }
    if (Controls::Button(Key::V).WasPressed() && IsReady() && Time::Now() - lastFired > kKnifePause) Knife();
    if (Controls::Button(Key::R).WasPressed() && currentAmmo < BulletNumber && !isReloading && !isEquiping &&
        !isUnEquiping) {
        StartRoutine(Reload());
    }
    const Press fire1 = Controls::Button("Fire1");
    // Stored before this frame's shot can kick, so the view later returns to where the player
    // aimed when the trigger went down.
    if (fire1.WasPressed()) StoreRestPose();
    if (!ShootModeAuto() && IsReady()) AutoFireCheck(dt);
    const bool periodOver = Time::Now() - lastFired > 1 / fireRate;
    if (Controls::Button("Fire3").IsHeld() && IsReady() && periodOver && ShootModeAuto()) FireOnce();
    // The clock is read anew instead of using periodOver: a Fire3 shot just above has moved
    // lastFired, and holding both buttons must not fire twice in one frame.
    if (fire1.IsHeld() && IsReady() && Time::Now() - lastFired > 1 / fireRate) FireOnce();
    // Guns with a second or more between shots recover even while the trigger is held; faster ones
    // climb until it is released.
    if (fireRate <= 1 || !fire1.IsHeld()) RecoilRecovery();
    WalkAnimation(dt);
    AimAtEnemyCheck(dt);
}

void GunScript::AimAtEnemyCheck(float dt) {
    if (GameManager::Instance().IsTeachLevel) return;
    checkAimTimer += dt;
    if (checkAimTimer < 1) return;
    // Reset before the ray is cast, so a miss also waits a full second for the next try.
    checkAimTimer = 0;
    // Only targetMask is tested, so objects on other layers do not block this ray.
    const std::optional<RayHit> hit = Physics::Raycast(CrossHairRay(), kInfinity, targetMask);
    if (!hit) return;
    const Ref<MonsterAgent> agent = hit->collider->Owner().Root().Get<MonsterAgent>();
    if (agent && agent->MainTree()) agent->MainTree()->SendEvent("Aim");
}

void GunScript::LateUpdate() { Sway(Time::Delta()); }

void GunScript::FireOnce() {
    // The clip is checked here as well as by the callers, so that no path fires without a bullet.
    if (currentAmmo <= 0 || ControlOff() || BattleFinished()) return;
    --currentAmmo;
    CastShot();
    if (Ports::Current().vibrator) Ports::Current().vibrator->Vibrate(0.02f);
    // The kick comes after the cast, so it moves the next shot and not this one.
    RecoilKick();
}

// Takes the first aim available: the gun's own forward without a camera, the crosshair's screen
// position, or else the middle of the view.
Ray GunScript::CrossHairRay() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return Ray{Owner().Position(), Owner().Forward()};
    const Ref<WeaponManager>& manager = WeaponManager::Instance;
    if (manager && manager->CrossHair) return camera->ScreenPointToRay(Vec2(manager->CrossHair->Owner().Position()));
    return camera->ViewportPointToRay({0.5f, 0.5f});
}

bool GunScript::IsOrganic(const Object& hit) const {
    // The root's layer decides, so a hit on a limb counts whatever layer the limb itself is on.
    return targetMask.Has(const_cast<Object&>(hit).Root().GetLayer());
}

void GunScript::CastShot() {
    switch (shootType) {
        case ShootType::AUTO:
            // Starts the fire period that Update and AutoShot wait out.
            lastFired = Time::Now();
            PlayFromStart(isAiming ? "AimShoot" : "Shoot");
            weaponStats.weaponType == WeaponType::SHOTGUN ? ShotgunShot() : RayShot();
            break;
        case ShootType::RAYCAST: {
            const Ray ray = CrossHairRay();
            const std::optional<RayHit> hit = Physics::Raycast(ray, kInfinity, shotMask);
            if (!hit) return;
            lastFired = Time::Now();
            PlayFromStart(isAiming ? "AimShoot" : "Shoot");
            Object& target = hit->collider->Owner();
            DoShot(ray.direction, hit->point, hit->normal, IsOrganic(target), &target, true);
            break;
        }
        case ShootType::RELEASE:
            break;
    }
}

void GunScript::RayShot() { ShootRay(CrossHairRay().direction, true); }

void GunScript::ShotgunShot() {
    const Vec3 aim = CrossHairRay().direction;
    for (int pellet = 0; pellet < shotGunBulletNum; ++pellet) {
        Vec3 direction = aim;
        // The first pellet flies exactly along the aim and alone shows the muzzle flash; the
        // others scatter.
        if (pellet > 0) {
            direction += Vec3(Random.Range(bulletSpawnPointMinRotation, bulletSpawnPointMaxRotation),
                              Random.Range(bulletSpawnPointMinRotation, bulletSpawnPointMaxRotation), 0);
        }
        ShootRay(direction, pellet == 0);
    }
}

void GunScript::ShootRay(Vec3 direction, bool playParticle) {
    // The ray starts where the crosshair ray does, not at the muzzle, so the hit is what the
    // player sees under the crosshair.
    const Ray ray{CrossHairRay().origin, direction};
    if (const std::optional<RayHit> hit = Physics::Raycast(ray, kInfinity, shotMask)) {
        Object& target = hit->collider->Owner();
        DoShot(direction, hit->point, hit->normal, IsOrganic(target), &target, playParticle);
    } else {
        // The far point only gives the tracer somewhere to fly. The null target marks the miss,
        // and DoShot returns before it would use the zero normal.
        DoShot(direction, ray.origin + kMissReach * direction, Vec3(0), false, nullptr, playParticle);
    }
}

void GunScript::DoShot(Vec3 direction, Vec3 hitPoint, Vec3 hitNormal, bool organic, Ref<Object> target,
                       bool playParticle) {
    if (WeaponManager::Instance) WeaponManager::Instance->CrossHairUp();
    GameObjectPool& pool = GameObjectPool::Instance();
    if (playParticle && weaponStats.muzzleFlash && gunMuzzle) {
        Object& flash = pool.CreateObject(weaponStats.muzzleFlash, *gunMuzzle);
        flash.SetLocalPosition(Vec3(0));
        flash.SetLocalAngles({0, 0, -90});
        pool.CloseGameObjectDelay(&flash, 0.1f);
    }
    if (weaponStats.shot) {
        const Vec3 from = gunMuzzle ? gunMuzzle->Position() : Owner().Position();
        // The tracer is only for show: the damage or mark below follows at once and does not wait
        // for it to arrive.
        SendTracer(pool.CreateObject(weaponStats.shot, from, LookRotation(direction)), hitPoint, target != nullptr);
    }
    if (!target) return;
    if (organic) {
        Hurt(direction, hitPoint, *target);
    } else {
        Impact(hitPoint, hitNormal);
    }
}

void GunScript::SendTracer(Object& tracer, Vec3 hitPoint, bool hit) {
    const Ref<Object> shot = &tracer;
    if (hit) {
        // A hit 25 m away takes 0.25 s.
        const float seconds = glm::distance(Owner().Position(), hitPoint) / kTracerSpeed;
        TweenPosition(shot, hitPoint, seconds).OnComplete(shot.Get(), [shot] {
            ClearTrail(*shot);
            GameObjectPool::Instance().CloseGameObjectImmediately(shot);
        });
        return;
    }
    const Ref<GravityMove> mover = tracer.Get<GravityMove>();
    // A tracer without a mover stays where it was made and is closed after the same flight time.
    if (!mover) {
        GameObjectPool::Instance().CloseGameObjectDelay(shot, GravityMove::kFlightSeconds);
        return;
    }
    mover->targetPos = hitPoint;
    mover->UpdateDirection();
    mover->SetEnabled(true);
    // The tracer closes itself, so that it ends even when this gun is put away or gone.
    mover->CloseAfterFlight();
}

void GunScript::Impact(Vec3 hitPoint, Vec3 hitNormal) const {
    GameObjectPool& pool = GameObjectPool::Instance();
    const Ref<Object> parent = Scene::Find("Pools/ParticlePools");
    if (weaponStats.bulletHole) {
        // Lifted 1 cm off the surface so that the two do not flicker through each other, and
        // turned so that its up points along the normal.
        Object& hole =
            pool.CreateObject(weaponStats.bulletHole, hitPoint + 0.01f * hitNormal, FromToRotation(kUp, hitNormal));
        if (parent) hole.SetParent(parent);
        pool.CloseGameObjectDelay(&hole, 3);
    }
    if (weaponStats.sparks) {
        Object& sparks = pool.CreateObject(weaponStats.sparks, hitPoint, FromToRotation(kUp, hitNormal));
        if (parent) sparks.SetParent(parent);
        pool.CloseGameObjectDelay(&sparks, 0.5f);
    }
    AudioManager::Instance().PlaySound(ImpactSound(), hitPoint, 1);
}

void GunScript::Hurt(Vec3 direction, Vec3 hitPoint, Object& target) const {
    if (WeaponManager::Instance) WeaponManager::Instance->CrossHairChangeColor();
    // The collider hit may belong to a body part, so the health is looked for upward from it.
    const Ref<HealthManager> receiver = target.GetAbove<HealthManager>();
    if (receiver) {
        // The collider and headShotRatio are handed on unapplied; the damage passed is that of a
        // plain hit.
        receiver->TakeDamage(UID, hitPoint, direction, weaponStats.bulletDamage, target.Get<Collider>().Get(),
                             &const_cast<Object&>(Owner()), headShotRatio);
    }
}

void GunScript::Aiming(float dt) {
    if (WeaponManager::Instance && WeaponManager::Instance->CrossHair) {
        WeaponManager::Instance->CrossHair->Owner().SetActive(false);
    }
    isAiming = true;
    if (CameraControl::Instance) CameraControl::Instance->rotSpeedScalar = 0.5f;
    if (gunFOVLerp && gunCamera) gunCamera->fieldOfView = Lerp(gunCamera->fieldOfView, gunFOV, gunFovSpeed * dt);
    if (viewFOVLerp && viewCamera) {
        viewCamera->fieldOfView = Lerp(viewCamera->fieldOfView, viewFOV, viewFovSpeed * dt);
    }
    if (animator) animator->SetBool("Aim", true);
    // The scope waits for the Aimed state, so it does not cover the screen while the gun is still
    // being raised.
    ShowScope(animator && animator->IsInState("Aimed"));
}

void GunScript::ShowScope(bool shown) const {
    // Aiming and StopAiming call this every frame; only a change gets past here.
    if (!scope || scope->IsActiveSelf() == shown) return;
    scope->SetActive(shown);
    // The arms' camera is off while the scope is up, so the gun is not drawn with it.
    if (gunCamera) gunCamera->SetEnabled(!shown);
}

void GunScript::StopAiming(float dt) {
    if (WeaponManager::Instance && WeaponManager::Instance->CrossHair) {
        WeaponManager::Instance->CrossHair->Owner().SetActive(true);
    }
    isAiming = false;
    ShowScope(false);
    if (CameraControl::Instance) CameraControl::Instance->rotSpeedScalar = 2;
    if (gunCamera) gunCamera->fieldOfView = Lerp(gunCamera->fieldOfView, defaultGunFov, gunFovSpeed * dt);
    if (viewCamera) viewCamera->fieldOfView = Lerp(viewCamera->fieldOfView, defaultViewFov, viewFovSpeed * dt);
    if (!animator) return;
    // Catches an aim given up halfway. At 0.3 of Aim, Back starts at 0.7, which matches the pose
    // if Back is Aim run in reverse. Playing Back leaves the Aim state, so this happens once.
    if (animator->IsInState("Aim") && animator->NormalizedTime() < 1 && animator->HasState("Back")) {
        const float raised = animator->NormalizedTime();
        Log::Info("放下瞄准: {}", raised);
        animator->Play("Back", 0, 1 - raised);
    }
    animator->SetBool("Aim", false);
}

void GunScript::RecoilKick() {
    y_Range = Random.Range(0.1f, Y_Recoil);
    x_Range = Random.Range(-X_Recoil, X_Recoil);
    const Ref<CameraControl>& look = CameraControl::Instance;
    if (!look || !look->arms) return;
    // The kick goes to the arms' pitch and the body's yaw but leaves the rest pose alone, which is
    // what lets Recover undo it.
    look->arms->SetAngles(look->arms->Angles() - Vec3(y_Range, 0, 0));
    look->Owner().SetAngles(look->Owner().Angles() + Vec3(0, x_Range, 0));
}

void GunScript::StoreRestPose() const {
    if (CameraControl::Instance && CameraControl::Instance->arms) CameraControl::Instance->InitRotate();
}

void GunScript::RecoilRecovery() const {
    const Ref<CameraControl>& look = CameraControl::Instance;
    if (!look || !look->arms) return;
    // While the player moves the view, the present pose becomes the rest pose, kick included;
    // otherwise recovery would pull against the mouse.
    if (look->currentXSpeed != 0 || look->currentYSpeed != 0) {
        look->InitRotate();
    } else {
        look->Recover();
    }
}

void GunScript::Sway(float dt) {
    if (ControlOff() || !weaponSway) return;
    // The minus sign makes the gun trail behind the look movement, and the limit keeps fast turns
    // from throwing it out of view.
    const float x = std::clamp(-Controls::Axis("Mouse X") * swayAmount, -maxSwayAmount, maxSwayAmount);
    const float y = std::clamp(-Controls::Axis("Mouse Y") * swayAmount, -maxSwayAmount, maxSwayAmount);
    const Vec3 target = initialSwayPosition + Vec3(x, y, 0);
    Owner().SetLocalPosition(Lerp(Owner().LocalPosition(), target, dt * swaySmoothValue));
}

void GunScript::WalkAnimation(float dt) {
    // Taking the larger axis keeps a diagonal walk at 1.
    m_Speed = std::max(std::abs(Controls::RawAxis("Horizontal")), std::abs(Controls::RawAxis("Vertical")));
    // The smoothed value is also the next frame's start. At dt 0.02, going from rest to a full
    // axis gives 0.2, then 0.36.
    m_Speed = m_PreSpeed = Lerp(m_PreSpeed, m_Speed, dt * 10);
    if (animator) animator->SetFloat("MoveSpeed", m_Speed);
}

void GunScript::AutoFireCheck(float dt) {
    _autoCheckTimer += dt;
    if (_autoCheckTimer < kAutoCheckSeconds) return;
    // Cast with shotMask, as the shots are, so cover on those layers hides a target from the
    // check.
    if (const std::optional<RayHit> hit = Physics::Raycast(CrossHairRay(), kInfinity, shotMask)) {
        if (IsOrganic(hit->collider->Owner())) {
            _missTargetTimer = 0;
            // The flag allows one AutoShot at a time; clearing it is also how the routine is told
            // to stop.
            if (!_isAuToShooting) {
                _isAuToShooting = true;
                StartRoutine(AutoShot());
            }
        } else {
            _missTargetTimer += dt;
            if (_missTargetTimer > kAutoMissSeconds) _isAuToShooting = false;
        }
    }
    _autoCheckTimer = 0;
}

Routine GunScript::AutoShot() {
    co_await Seconds(_gunAccuracy);
    while (true) {
        // Clearing the flag on the way out lets AutoFireCheck start a new routine later, which
        // waits the first delay again.
        if (ShootModeAuto() || !_isAuToShooting || BattleFinished() || !IsReady()) {
            _isAuToShooting = false;
            co_return;
        }
        if (Time::Now() - lastFired > 1 / fireRate) FireOnce();
        co_await NextFrame();
    }
}

Routine GunScript::Reload() {
    isReloading = true;
    PlayFromStart("Reload");
    co_await Seconds(GetClipLength("Reload"));
    // The clip fills only after the animation, so a reload cut short gives no bullets.
    currentAmmo = BulletNumber;
    outOfAmmo = false;
    isReloading = false;
}

Routine GunScript::AutoReload() {
    isReloading = true;
    co_await Seconds(autoReloadDelay);
    // The flag is read after the delay; if the clip was filled meanwhile, the animation is
    // skipped.
    if (outOfAmmo) {
        PlayFromStart("Reload");
        co_await Seconds(GetClipLength("Reload"));
    }
    currentAmmo = BulletNumber;
    outOfAmmo = false;
    isReloading = false;
}

void GunScript::Knife() {
    // Shares the guns' clock, so a stroke also holds back the next shot.
    lastFired = Time::Now();
    PlayFromStart("Knife");
    StartRoutine(KnifeCheckDmg());
}

Routine GunScript::KnifeCheckDmg() {
    co_await Seconds(kKnifeDelay);
    // Looked up after the wait, since the camera may have changed in between.
    const Ref<Camera> camera = Camera::Main();
    if (!camera) co_return;
    // Projects a point 10 m along the aim back to the screen, as the centre for strokes scattered
    // up to 200 pixels each way.
    const Vec2 centre = Vec2(camera->WorldToScreenPoint(CrossHairRay().At(10)));
    for (int ray = 0; ray < kKnifeRays; ++ray) {
        const Vec2 offset(Random.Range(-200, 200), Random.Range(-200, 200));
        const Ray stroke = camera->ScreenPointToRay(centre + offset);
        const std::optional<RayHit> hit = Physics::Raycast(stroke, kKnifeReach, shotMask);
        if (!hit) continue;
        Object& target = hit->collider->Owner();
        if (!IsOrganic(target)) {
            AudioManager::Instance().PlaySound(ImpactSound(), hit->point, 1);
            continue;
        }
        if (const Ref<HealthManager> receiver = target.GetAbove<HealthManager>()) {
            receiver->TakeDamage(UID, hit->point, stroke.direction, kKnifeDamage, hit->collider.Get(), &Owner(),
                                 headShotRatio);
        }
        // The first organic hit ends the stroke, so five rays hurt at most once; rays that meet a
        // surface only make a sound.
        co_return;
    }
}

void GunScript::TakeDown() {
    if (isReloading) {
        // The stopped routine has not filled the clip, so Update starts a new automatic reload
        // once the gun has been taken up again.
        autoReloadRoutine.Stop();
        isReloading = false;
    }
    isUnEquiping = true;
    PlayFromStart("TakeDown");
}

Routine GunScript::DelayTimeAction(float time, std::function<void()> action) {
    co_await Seconds(time);
    // The action must not be empty, and what it refers to must still exist after the wait.
    action();
}

Routine GunScript::PreWarm() {
    // One tracer a frame, so that the cost is spread out; with no tracer asset the loop ends at
    // once.
    for (int frame = 0; frame < 10 && weaponStats.shot; ++frame) {
        Object& tracer = GameObjectPool::Instance().CreateObject(weaponStats.shot, Vec3(0), Quat(1, 0, 0, 0));
        GameObjectPool::Instance().CloseGameObjectImmediately(&tracer);
        co_await NextFrame();
    }
}

Routine GunScript::ReleaseShot() {
    // Unlike FireOnce, this does not ask for a bullet first, so the count is held at 0 from below.
    if (!InfinitiAmmo) currentAmmo = std::max(currentAmmo - 1, 0);
    if (weaponStats.weaponType == WeaponType::SR || weaponStats.weaponType == WeaponType::PISTOL) CastShot();
    co_return;
}

float GunScript::AnimationTime(std::string_view animName) const {
    // -1 means the state is not playing, which cannot be mistaken for a progress from 0 upward.
    return animator && animator->IsInState(animName) ? animator->NormalizedTime() : -1.f;
}

Routine GunScript::DestroyFlash(Ref<Object> flash) {
    co_await Seconds(0.1f);
    // Checked after the wait because the flash may have gone in the meantime.
    if (flash) flash->Destroy();
}

}  // namespace qm
