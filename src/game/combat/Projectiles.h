// What flies: a missed shot's tracer that drops under gravity until its owner closes it, and a thrown body on a
// ballistic path that hands itself to the physics engine when it touches something.
#pragma once

#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"

namespace qm {

class GravityMove : public Component {
public:
    static void Describe(Fields<GravityMove>& fields);

    /// Turns toward `targetPos`; the owner sets it, calls this, then enables the mover.
    void UpdateDirection();
    /// Clears the trail and gives the tracer back to the pool when its flight time is over.
    void CloseAfterFlight();

    static constexpr float kSpeed = 300;  // metres a second along the aim line
    static constexpr float kFlightSeconds = 1;
    float gravity = 9.8f;
    float velocity = 0;
    Vec3 direction{0, 0, 1};
    Vec3 targetPos{};

protected:
    void OnDisable() override;

private:
    void Update() override;
};

class FlyingProjectile : public Component {
public:
    static void Describe(Fields<FlyingProjectile>& fields);

    /// One ballistic step in place; `gravityNegative` is the downward gravity's y.
    static void UpdateProjectile(Vec3& currentPosition, Vec3& currentVelocity, float gravityNegative, float deltaTime);
    void Explosion();
    Routine GrenadeFlying();

    bool isGrenade = false;
    Vec3 m_CurrentVelocity{1, 0, 0};
    bool stickOnObject = false;
    Asset<Template> explosion;
    float GrenadeExplosionTime = 3;
    bool isRocket = false;
    bool isRaycast = false;
    bool isEnemy = false;
    Ref<Object> OriginalCameraPosition;
    bool FlashExplosion = false;

protected:
    void Start() override;

private:
    void Update() override;
    void FixedUpdate() override;

    static constexpr float kTouchRadius = 0.1f;
    float timeout = 0;
    bool touchGround = false;
    Ref<RigidBody> _rigidbody;
    RoutineHandle flying;
};

}  // namespace qm
