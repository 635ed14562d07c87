/*
 * Sails ships towards a point while their turrets fight each other, and adds a plain target and a
 * launcher fired by hand. A ship hands its gunnery settings down to its turret and barrel each
 * frame; the turret writes the enemy it has in range to the ship's `NowEnemy`, and the barrel
 * fires while that is set. This needs the barrel directly below the turret and the turret directly
 * below the ship. Shells are told apart by name, which decides whom they hurt. A hit drains health
 * over several frames, and when it is gone each kind of wreck leaves the scene in its own way.
 */
#include "game/demos/ShipController.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "game/framework/GameObjectPool.h"

namespace qm {

QM_COMPONENT(ShipController);
QM_COMPONENT(TargetScript);
QM_COMPONENT(AllPaoTong);
QM_COMPONENT(PaoTongScript);
QM_COMPONENT(PaoTaiManager);
QM_COMPONENT(ShellLauncher);

void Wreckable::Describe(Fields<Wreckable>& fields) {
    fields.Add("HpSlider", &Wreckable::HpSlider);
    fields.Add("Hp", &Wreckable::Hp);
    fields.Add("DieEffect", &Wreckable::DieEffect);
    fields.Add("DieEffectTime", &Wreckable::DieEffectTime);
    fields.Add("CollisionEffect", &Wreckable::CollisionEffect);
    fields.Add("EffectTime", &Wreckable::EffectTime);
}

Routine Wreckable::ChangeHp(int amount) {
    // Takes one point a frame, so that the bar slides down: a hit of 10 is spread over ten frames.
    // Hits that overlap each run their own routine, so two at once drain two points a frame. All
    // of them stop when the health is gone.
    for (int taken = 0;; co_await NextFrame()) {
        if (taken < amount && Hp > 0) {
            Hp -= 1;
            ++taken;
            if (HpSlider) HpSlider->SetValue(Hp / TotalHp);
        }
        // Several routines can find the health at 0, and `Die` lets just the first of them start
        // the end.
        if (Hp <= 0 && !Die) DieOnce();
        if (taken >= amount || Hp <= 0) break;
    }
}

void Wreckable::DieOnce() {
    Log::Error("该死了");
    // EnemyDie is handed the playing effect so that it can remove it along with the wreck.
    if (DieEffect) StartRoutine(EnemyDie(PlayEffect(DieEffect, Owner().Position())));
    Die = true;
}

Routine Wreckable::RecoverEffect(Ref<Object> effect) {
    co_await Seconds(EffectTime);
    if (effect) effect->Destroy();
}

void Wreckable::TakeShell(Object& shell) {
    // The effect takes its place from the shell, so it must start before the shell is destroyed.
    if (CollisionEffect) StartRoutine(RecoverEffect(PlayEffect(CollisionEffect, shell.Position())));
    shell.Destroy();
}

void Wreckable::FaceViewer() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !HpSlider) return;
    const Ref<Canvas> canvas = HpSlider->Owner().GetAbove<Canvas>();
    // Turns the whole canvas where there is one, so that everything drawn with the bar turns too.
    // Copying the camera's rotation keeps the bar parallel to the screen, rather than pointing at
    // the camera.
    Object& bar = canvas ? canvas->Owner() : HpSlider->Owner();
    bar.SetRotation(camera->Owner().Rotation());
}

Object& Wreckable::PlayEffect(const Asset<Template>& effect, Vec3 at, Ref<Object> parent) {
    Object& copy = Instantiate(effect, {.parent = parent, .position = at, .active = true});
    if (const Ref<ParticleSystem> particles = copy.Get<ParticleSystem>()) particles->Play();
    return copy;
}

void ShipController::Describe(Fields<ShipController>& fields) {
    fields.Add("TargetPos", &ShipController::TargetPos);
    fields.Add("MoveSpeed", &ShipController::MoveSpeed);
    fields.Include<Wreckable>();
    fields.Add("radius", &ShipController::radius);
    fields.Add("Bullet", &ShipController::Bullet);
    fields.Add("MaxTime", &ShipController::MaxTime);
    fields.Add("FireStartTime", &ShipController::FireStartTime);
}

void ShipController::Start() {
    // Taken before any hit, as the full health against which ChangeHp sets the bar.
    TotalHp = Hp;
    // Both parts are optional: a ship without them still sails, and HandOnGunnery skips what is
    // missing.
    if (const Ref<Object> turret = Owner().FindBelow(kTurretName)) PaoTai = turret->Get<AllPaoTong>();
    if (const Ref<Object> barrel = Owner().FindBelow(kBarrelName)) PaoGuan = barrel->Get<PaoTongScript>();
    StartRoutine(Sail());
}

Routine ShipController::Sail() {
    if (!TargetPos) co_return;
    // The exact comparison ends the loop because MoveTowards stops on the goal instead of passing
    // it. The goal is read again each frame, so a moving one is followed, but once it is reached
    // the ship stays for good.
    while (TargetPos && Owner().Position() != TargetPos->Position()) {
        const Vec3 goal = TargetPos->Position();
        // Each frame moves the ship by one fixed step's worth, however long the frame took: a
        // speed of 5 with a step of 0.02 s gives 0.1 m a frame.
        Owner().SetPosition(MoveTowards(Owner().Position(), goal, MoveSpeed * Time::kFixedStep));
        // On the goal itself there is no direction left to look in.
        if (Owner().Position() != goal) Owner().LookAt(goal);
        co_await NextFrame();
    }
}

void ShipController::Update() {
    FaceViewer();
    HandOnGunnery();
}

// The ship's values win over those set on the turret and barrel, and a change made to the ship
// while it sails reaches them in the next frame.
void ShipController::HandOnGunnery() const {
    if (PaoTai) {
        if (PaoTai->radius != radius) PaoTai->radius = radius;
        if (PaoTai->FireStartTime != FireStartTime) PaoTai->FireStartTime = FireStartTime;
    }
    if (PaoGuan) {
        if (PaoGuan->Bullet != Bullet) PaoGuan->Bullet = Bullet;
        if (PaoGuan->MaxTime != MaxTime) PaoGuan->MaxTime = MaxTime;
        // The barrel waits a random time between these two, so a `MaxTime` of 4 gives pauses of 2
        // to 4 seconds.
        if (PaoGuan->ShootTime != 0.5f * MaxTime) PaoGuan->ShootTime = 0.5f * MaxTime;
    }
}

void ShipController::OnCollisionEnter(const Collision& collision) {
    Object& other = collision.other.Owner();
    const std::vector<std::string_view> aa = Split(other.Name(), kSeparator);
    // The second part of a shell's name is the ship that fired it, as PaoTongScript::Fire sets it,
    // and a ship ignores its own shells. Ships that are to hurt each other therefore need
    // different names, without the separator in them. The size check comes first because other
    // objects may have a name of a single part.
    if (aa.size() < 2 || aa[0] != "Bullet" || aa[1] == Owner().Name()) return;
    StartRoutine(ChangeHp(10));
    TakeShell(other);
}

Routine ShipController::EnemyDie(Ref<Object> effect) {
    // The bar is hidden at once, so that it does not sink with the wreck.
    if (HpSlider) {
        const Ref<Canvas> canvas = HpSlider->Owner().GetAbove<Canvas>();
        (canvas ? canvas->Owner() : HpSlider->Owner()).SetActive(false);
    }
    for (float sunk = 0;; co_await NextFrame()) {
        // Counts a fixed amount for each frame, not the time that passed, so the frame rate
        // decides how long the sinking lasts.
        sunk += kSinkStep;
        if (sunk >= DieEffectTime) break;
        Owner().Move(-kUp * kSinkDrop);
    }
    if (effect) effect->Destroy();
    Owner().Destroy();
}

void TargetScript::Start() {
    Die = false;
    TotalHp = Hp;
}

void TargetScript::OnCollisionEnter(const Collision& collision) {
    Object& other = collision.other.Owner();
    // Matches the exact name that ShellLauncher::Launch gives its shells.
    if (other.Name() != kShellName) return;
    StartRoutine(ChangeHp(10));
    TakeShell(other);
}

Routine TargetScript::EnemyDie(Ref<Object> effect) {
    // Stays where it is while the effect plays, unlike a ship, which sinks.
    co_await Seconds(DieEffectTime);
    if (effect) effect->Destroy();
    Owner().Destroy();
}

void AllPaoTong::Describe(Fields<AllPaoTong>& fields) {
    fields.Add("FireStartTime", &AllPaoTong::FireStartTime);
    fields.Add("radius", &AllPaoTong::radius);
    fields.Add("rotationAngle", &AllPaoTong::rotationAngle);
}

void AllPaoTong::Start() {
    // The ship's tag decides the side: a turret on a "Player" ship looks for "Enemy" objects, and
    // the other way round.
    const Ref<Object> ship = Owner().Parent();
    if (ship && ship->HasTag("Player")) opposingTag = "Enemy";
    if (ship && ship->HasTag("Enemy")) opposingTag = "Player";
    if (opposingTag.empty()) {
        // With neither tag there is nobody to look for, so Update must not run.
        SetEnabled(false);
        return;
    }
    gos = Scene::FindAllTagged(opposingTag);
    closest = Scene::FindTagged(opposingTag);
}

void AllPaoTong::Update() {
    aaa += Time::Delta();
    // The clock is not set back, so this delays the turret once, not before each target.
    if (aaa < FireStartTime) return;
    const Ref<Object> parent = Owner().Parent();
    const Ref<ShipController> ship = parent ? parent->Get<ShipController>() : nullptr;
    ChooseNearest(ship.Get());
    // The order matters: ChooseNearest may name an enemy that is still too far off, and the lines
    // below take it back in the same frame, before the barrel can go on firing at it. Resetting
    // the distance lets the next search accept whichever target is nearest then.
    if (AimInRange()) return;
    if (ship) ship->NowEnemy = nullptr;
    distance = kInfinity;
}

// The best distance is kept until the target is lost, so a target stays chosen until another comes nearer than it
// ever was.
void AllPaoTong::ChooseNearest(ShipController* ship) {
    gos = Scene::FindAllTagged(opposingTag);
    for (const Ref<Object>& other : gos) {
        const Vec3 offset = other->Position() - Owner().Position();
        const float squared = glm::dot(offset, offset);
        // Compares squares, which order the same way as the distances. A target chosen at 10 m
        // leaves 100 here; if it drifts to 20 m, another at 12 m (144) is not taken, but one at 9
        // m (81) is.
        if (squared >= distance) continue;
        distance = squared;
        closest = other;
        if (ship) ship->NowEnemy = other;
    }
}

// The turret's forward axis points away from the target, so that its barrel, which points back, aims at it.
bool AllPaoTong::AimInRange() {
    // `radius` is in plain metres, so this takes the true distance and not the squared one kept in
    // `distance`. A target that has been destroyed also ends here.
    if (!closest || glm::distance(closest->Position(), Owner().Position()) >= radius) return false;
    const Quat heading = LookRotation(Owner().Position() - closest->Position());
    // The arc is measured from the unrotated direction, half to each side: a `rotationAngle` of
    // 120 allows 60 degrees either way. Outside it the turret holds still, though the target still
    // counts as in range. Each frame turns a fixed share of what remains, so the turn slows as it
    // closes in.
    if (Angle(kNoRotation, heading) < 0.5f * rotationAngle)
        Owner().SetRotation(Slerp(Owner().Rotation(), heading, kTurnShare));
    return true;
}

void PaoTongScript::Describe(Fields<PaoTongScript>& fields) {
    fields.Add("StartPoint", &PaoTongScript::StartPoint);
    fields.Add("Bullet", &PaoTongScript::Bullet);
    fields.Add("TargetPos", &PaoTongScript::TargetPos);
    fields.Add("FireEffect", &PaoTongScript::FireEffect);
    fields.Add("EffectTime", &PaoTongScript::EffectTime);
    fields.Add("ShootTime", &PaoTongScript::ShootTime);
    fields.Add("MaxTime", &PaoTongScript::MaxTime);
    fields.Add("BulletNum", &PaoTongScript::BulletNum);
    fields.Add("ShootSpeed", &PaoTongScript::ShootSpeed);
}

void PaoTongScript::Start() {
    // Kept before the first recoil moves the barrel, as the place to which Move2 brings it back.
    startPos = Owner().LocalPosition();
    StartRoutine(Shoot());
}

ShipController* PaoTongScript::Ship() const {
    const Ref<Object> turret = Owner().Parent();
    const Ref<Object> ship = turret ? turret->Parent() : nullptr;
    // Null when a level of the hierarchy is missing, and then Shoot does not fire.
    return ship ? ship->Get<ShipController>().Get() : nullptr;
}

Routine PaoTongScript::Shoot() {
    while (BulletNum > 0) {
        // Looked up again in each round, because the ship may be gone after the wait and a plain
        // pointer would not show it.
        const ShipController* ship = Ship();
        if (ship && ship->NowEnemy) Fire(*ship);
        StartRoutine(Move1());
        co_await Seconds(Random.Range(ShootTime, MaxTime));
    }
}

void PaoTongScript::Fire(const ShipController& ship) {
    if (!Bullet || !StartPoint) return;
    Object& shell =
        Instantiate(Bullet, {.position = StartPoint->Position(), .rotation = StartPoint->Rotation(), .active = true});
    // Clears away a shell that hits nothing.
    StartRoutine(LimitRecoverObj(shell));
    // The name must be set before the shell can strike, since ShipController::OnCollisionEnter
    // reads the sender from it.
    shell.SetName(std::string(kShellPrefix) + ship.Owner().Name());
    // Pushed against the forward axis of `StartPoint`, in keeping with the turret, whose own
    // forward axis points away from its target.
    if (const Ref<RigidBody> rd = shell.Get<RigidBody>())
        rd->AddForce(-StartPoint->Forward() * kPush * Time::kFixedStep * static_cast<float>(ShootSpeed));
    if (!FireEffect) return;
    // The flash takes the turret's angles with a quarter turn about the vertical: a yaw of 30
    // becomes -60. Its parent is the ship's parent, so it stays behind as the ship sails on.
    const Vec3 angles = Owner().Parent() ? Owner().Parent()->Angles() : Owner().Angles();
    Object& flash = Instantiate(FireEffect, {.parent = ship.Owner().Parent(),
                                             .position = StartPoint->Position(),
                                             .rotation = Euler({angles.x, angles.y - 90, angles.z}),
                                             .active = true});
    if (const Ref<ParticleSystem> particles = flash.Get<ParticleSystem>()) particles->Play();
    StartRoutine(RecoverEffect(flash));
}

Routine PaoTongScript::RecoverEffect(Ref<Object> effect) {
    co_await Seconds(EffectTime);
    if (effect) effect->Destroy();
}

Routine PaoTongScript::LimitRecoverObj(Ref<Object> shell) {
    co_await Seconds(kShellLife);
    // A shell that struck something may already have been destroyed by TakeShell.
    if (shell) shell->Destroy();
}

Routine PaoTongScript::Move1() {
    if (!TargetPos) co_return;
    // Works in local space, so that the barrel slides along with its turret while that turns. The
    // way out and back should be over before the next shot, or two routines would pull the barrel
    // between them.
    const Vec3 out = TargetPos->LocalPosition();
    while (Owner().LocalPosition() != out) {
        Owner().SetLocalPosition(MoveTowards(Owner().LocalPosition(), out, kRecoilOut * Time::Delta()));
        co_await NextFrame();
    }
    co_await Move2();
}

Routine PaoTongScript::Move2() {
    while (Owner().LocalPosition() != startPos) {
        Owner().SetLocalPosition(MoveTowards(Owner().LocalPosition(), startPos, kRecoilBack * Time::Delta()));
        co_await NextFrame();
    }
}

void ShellLauncher::Describe(Fields<ShellLauncher>& fields) {
    fields.Add("shell", &ShellLauncher::shell);
    fields.Add("puff", &ShellLauncher::puff);
    fields.Add("targetTag", &ShellLauncher::targetTag);
    fields.Add("speed", &ShellLauncher::speed);
}

void ShellLauncher::Update() {
    if (!Input::WasPressed(Key::Space) || !shell) return;
    Ref<Object> nearest;
    for (const Ref<Object>& target : Scene::FindAllTagged(targetTag)) {
        const auto distanceTo = [&](const Object& object) {
            return glm::distance(object.Position(), Owner().Position());
        };
        // The first target found is taken as it comes, and a later one must be strictly nearer to
        // replace it.
        if (!nearest || distanceTo(*target) < distanceTo(*nearest)) nearest = target;
    }
    if (nearest) Launch(*nearest);
}

void ShellLauncher::Launch(const Object& target) {
    const Vec3 from = Owner().Position();
    const Ref<Collider> body = target.Get<Collider>();
    // Aims at the middle of the collider where there is one, since an object's position may lie at
    // its foot or edge.
    const Vec3 aim = body ? body->WorldBounds().Center() : target.Position();
    const Vec3 direction = Normalized(aim - from);
    Object& copy = Instantiate(shell, {.position = from, .rotation = LookRotation(direction), .active = true});
    // TargetScript counts a hit by this name alone.
    copy.SetName(std::string(TargetScript::kShellName));
    // Sets the speed outright, so the shell's mass makes no difference to how fast it leaves.
    if (const Ref<RigidBody> shellBody = copy.Get<RigidBody>()) shellBody->SetVelocity(direction * speed);
    if (puff) GameObjectPool::Instance().CreateObject(puff, from, LookRotation(direction));
}

}  // namespace qm
