/*
 * Moves two kinds of flying object by hand, step by step. GravityMove adds a growing fall to a
 * straight flight and resets itself when disabled, because its object goes back to a pool and is
 * used again. FlyingProjectile computes a grenade's path in FixedUpdate() until a small sphere
 * around it touches something; its end is Explosion(), which destroys the object.
 */
#include "game/combat/Projectiles.h"

#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/render/Ribbons.h"
#include "game/framework/GameObjectPool.h"

namespace qm {

QM_COMPONENT(GravityMove);
QM_COMPONENT(FlyingProjectile);

void GravityMove::Describe(Fields<GravityMove>& fields) { fields.Add("gravity", &GravityMove::gravity); }

void GravityMove::UpdateDirection() {
    const Vec3 toTarget = targetPos - Owner().Position();
    // Normalizing a zero vector would give NaN, so a target at the tracer's own position leaves
    // the old direction.
    if (glm::length(toTarget) > 0) direction = glm::normalize(toTarget);
}

void GravityMove::CloseAfterFlight() {
    // One second at `kSpeed` is about 300 metres of flight. The trail is cleared before the object
    // is closed, so that its next use does not start with the old streak.
    After(kFlightSeconds, [this] {
        if (const Ref<TrailRenderer> trail = Owner().GetBelow<TrailRenderer>(Search::IncludeInactive)) trail->Clear();
        GameObjectPool::Instance().CloseGameObjectImmediately(&Owner());
    });
}

void GravityMove::Update() {
    const float dt = Time::Delta();
    Owner().Move(direction * dt * kSpeed);
    // `velocity` counts downward and grows before the move: with steps of 0.1 s the first drop is
    // 0.098 m, the second 0.196 m.
    velocity += gravity * dt;
    Owner().Move(Vec3(0, -velocity * dt, 0));
}

void GravityMove::OnDisable() {
    // Leaves the mover off when the pooled object is activated again, until its owner has aimed it
    // and enables it.
    SetEnabled(false);
    velocity = 0;
    if (Owner().ChildCount() > 0) {
        if (const Ref<TrailRenderer> trail = Owner().Child(0).Get<TrailRenderer>()) trail->Clear();
    }
    targetPos = Vec3(0);
}

void FlyingProjectile::Describe(Fields<FlyingProjectile>& fields) {
    fields.Add("isGrenade", &FlyingProjectile::isGrenade);
    fields.Add("m_CurrentVelocity", &FlyingProjectile::m_CurrentVelocity);
    fields.Add("stickOnObject", &FlyingProjectile::stickOnObject);
    fields.Add("explosion", &FlyingProjectile::explosion);
    fields.Add("GrenadeExplosionTime", &FlyingProjectile::GrenadeExplosionTime);
    fields.Add("isRocket", &FlyingProjectile::isRocket);
    fields.Add("isRaycast", &FlyingProjectile::isRaycast);
    fields.Add("isEnemy", &FlyingProjectile::isEnemy);
    fields.Add("OriginalCameraPosition", &FlyingProjectile::OriginalCameraPosition);
    fields.Add("FlashExplosion", &FlyingProjectile::FlashExplosion);
}

void FlyingProjectile::UpdateProjectile(Vec3& currentPosition, Vec3& currentVelocity, float gravityNegative,
                                        float deltaTime) {
    // The position moves with the old velocity first: from (1, 0, 0), a step of 0.02 s moves x by
    // 0.02 and leaves y alone, and only then does y velocity change.
    currentPosition += currentVelocity * deltaTime;
    currentVelocity.y += gravityNegative * deltaTime;
}

void FlyingProjectile::Start() {
    if (isGrenade) _rigidbody = Owner().Get<RigidBody>();
}

void FlyingProjectile::Update() { timeout += Time::Delta(); }

void FlyingProjectile::FixedUpdate() {
    if (!isGrenade) return;
    const LayerMask notGrass = ~LayerMask::Of({"Grass"});
    if (Physics::CheckSphere(Owner().Position(), kTouchRadius, notGrass)) {
        touchGround = true;
        // A sticking grenade is not handed over; the return below also skips the flight step, so
        // this code leaves it where it touched.
        if (!stickOnObject && _rigidbody) {
            _rigidbody->useGravity = true;
            _rigidbody->SetKinematic(false);
        }
        return;
    }
    // One touch ends the computed flight for good, even if the body later bounces clear; otherwise
    // two movers would drive it.
    if (touchGround) return;
    Vec3 position = Owner().Position();
    UpdateProjectile(position, m_CurrentVelocity, Physics::Gravity().y, Time::Delta());
    Owner().SetPosition(position);
}

Routine FlyingProjectile::GrenadeFlying() {
    co_await Seconds(GrenadeExplosionTime);
    Explosion();
}

void FlyingProjectile::Explosion() {
    // Without a template only a warning is logged, and not even that for `FlashExplosion`; the
    // object is destroyed in each case.
    if (explosion) {
        Instantiate(explosion, {.position = Owner().Position(), .rotation = Owner().Rotation()});
        flying.Stop();
        if (isRocket && !isRaycast && !isEnemy && OriginalCameraPosition) OriginalCameraPosition->Destroy();
    } else if (!FlashExplosion) {
        Log::Warning("{} 缺少爆炸组件", Owner().Name());
    }
    Owner().Destroy();
}

}  // namespace qm
