// What Bullet's world holds: the moving bodies, and the colliders that are near enough to get in their way.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/RigidBody.h"
#include "engine/physics/detail/Space.h"

namespace qm::physics {

/// It is in the world for as long as it exists, and keeps its shapes alive.
class Solid {
public:
    struct Part {
        bool operator==(const Part&) const = default;

        Ref<Collider> collider;
        std::shared_ptr<Shape> shape;
    };

    static const Solid& Of(const btCollisionObject& object) { return *static_cast<Solid*>(object.getUserPointer()); }
    explicit Solid(btDynamicsWorld& world) : world(world) {}
    Solid(const Solid&) = delete;
    ~Solid() { Leave(); }

    const std::vector<Part>& Parts() const { return parts; }
    btRigidBody& Bullet() const { return *bullet; }
    bool CanCollideWith(const Collider& other) const;
    bool CanCollideWith(const Solid& other) const;

    /// Before the last substep.
    Vec3 velocityBefore;

protected:
    void Enter(btCollisionShape& shape, float mass, const Pose& pose);
    void Leave();

    btDynamicsWorld& world;
    std::vector<Part> parts;
    std::unique_ptr<btRigidBody> bullet;
};

/// A collider that the simulation does not move.
class Fixture : public Solid {
public:
    Fixture(btDynamicsWorld& world, const Proxy& proxy);
    /// False when the collider has another shape by now.
    bool Follow(const Proxy& proxy);
};

class Body : public Solid {
public:
    Body(btDynamicsWorld& world, RigidBody& component);
    ~Body();

    bool Is(const Ref<RigidBody>& other) const { return component == other; }
    const Ref<RigidBody>& Component() const { return component; }
    bool IsWanted() const { return component && component->IsLive() && !component->IsKinematic(); }
    /// Takes over the component's and the object's state, and applies this step's drag and forces.
    void Load();
    void Store();
    void NoteVelocity() { velocityBefore = FromBullet(bullet->getLinearVelocity()); }

    /// Everything that it may touch in this step.
    Bounds Reach() const;
    /// In so many it cannot pass through a wall.
    int SubstepsNeeded() const;

private:
    std::vector<Part> FindParts() const;
    void Assemble();
    Pose ObjectPose() const;
    float Travel() const;

    Ref<RigidBody> component;
    std::unique_ptr<btCompoundShape> compound;
    /// From the object to the centre of mass, along the object's axes.
    Vec3 massOffset;
    std::optional<Vec3> assembledCenter;
    /// The radius of the largest ball inside its thinnest part.
    float thickness = kInfinity;
    uint32_t storedVersion = 0;
};

}  // namespace qm::physics
