/*
 * Puts colliders and rigid bodies into Bullet's world and carries state both ways. A Fixture is
 * one collider with mass 0 that follows its proxy. A Body joins the convex colliders of a
 * RigidBody into a compound around the centre of mass. Load rebuilds that compound if needed and
 * copies the component's state into Bullet before a step; Store copies the result back afterwards.
 * Bullet's poses are those of the mass centre, so massOffset converts between them and the
 * object's.
 */
#include "engine/physics/detail/Body.h"

#include <algorithm>

namespace qm::physics {
namespace {

// Bullet's own sweep does not serve compound shapes and swallows the bounce, so fast bodies take short steps instead.
constexpr int kMostSubsteps = 128;
constexpr float kShortestSubstep = 0.02f;  // metres

}  // namespace

bool Solid::CanCollideWith(const Collider& other) const {
    // One willing part is enough for the whole solid, so a true answer does not mean that each
    // part may collide.
    return std::ranges::any_of(parts, [&](const Part& part) { return part.collider->CanCollideWith(other); });
}

bool Solid::CanCollideWith(const Solid& other) const {
    return std::ranges::any_of(other.parts, [&](const Part& part) { return CanCollideWith(*part.collider); });
}

void Solid::Enter(btCollisionShape& shape, float mass, const Pose& pose) {
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &shape);
    info.m_startWorldTransform = pose.Bullet();
    // Bullet multiplies the two sides' values, so these leave it to the moving side.
    info.m_friction = info.m_restitution = 1;
    bullet = std::make_unique<btRigidBody>(info);
    // Solid::Of finds its way back from Bullet's object through this pointer.
    bullet->setUserPointer(this);
    world.addRigidBody(bullet.get());
}

void Solid::Leave() {
    if (bullet) world.removeRigidBody(bullet.get());
    bullet.reset();
}

Fixture::Fixture(btDynamicsWorld& world, const Proxy& proxy) : Solid(world) {
    parts = {{proxy.collider, proxy.shape}};
    // Bullet treats a mass of 0 as static, so nothing pushes a fixture.
    Enter(proxy.shape->Bullet(), 0, proxy.pose);
}

bool Fixture::Follow(const Proxy& proxy) {
    bullet->setWorldTransform(proxy.pose.Bullet());
    // The pose is taken over either way, but a new shape needs a new fixture, as the Bullet body
    // still holds the old one.
    return proxy.shape == parts[0].shape;
}

Body::Body(btDynamicsWorld& world, RigidBody& component) : Solid(world), component(component) {
    component.simulated = true;
}

Body::~Body() {
    // The base destructor would be too late: compound is destroyed before it runs, while Bullet's
    // body still points to it.
    Leave();
    if (component) component->simulated = false;
}

std::vector<Solid::Part> Body::FindParts() const {
    std::vector<Part> found;
    for (const Ref<Collider>& collider : component->Owner().GetAllBelow<Collider>()) {
        // A collider below this object may answer to another body, and is then left to that one.
        if (!collider->IsLive() || collider->IsTrigger() || collider->Body() != component) continue;
        const std::shared_ptr<Shape>& shape = Proxy::Of(*collider).Refreshed().shape;
        // Wheels have no shape and surfaces are not convex, so neither adds to the body.
        if (shape && shape->Convex()) found.push_back({collider, shape});
    }
    return found;
}

Pose Body::ObjectPose() const {
    const Object& object = component->Owner();
    return {object.Position() + object.Rotation() * massOffset, object.Rotation()};
}

void Body::Assemble() {
    // The old Bullet body has to go before the parts and the compound that it points to are
    // replaced.
    Leave();
    parts = FindParts();
    assembledCenter = component->centerOfMass;
    const Object& object = component->Owner();
    Bounds all;
    for (const Part& part : parts) all.Add(part.collider->WorldBounds());
    const Vec3 middle = parts.empty() ? object.Position() : all.Center();
    const Pose pose{assembledCenter ? object.ToWorld(*assembledCenter) : middle, object.Rotation()};
    // For an unturned object at the origin with its mass centre at (0, 1, 0), ToLocal gives (0,
    // -1, 0) and the offset becomes (0, 1, 0).
    massOffset = -pose.ToLocal(object.Position());

    compound = std::make_unique<btCompoundShape>(false);
    thickness = kInfinity;
    for (const Part& part : parts) {
        // Bullet takes a compound's origin as its centre of mass, so each child is placed relative
        // to that pose.
        compound->addChildShape(pose.Bullet().inverseTimes(Proxy::Of(*part.collider).pose.Bullet()),
                                &part.shape->Bullet());
        const Vec3 size = part.shape->BoundsAt({}).Size();
        // A box of 1 by 0.2 by 2 gives 0.1. Without parts the thickness stays infinite, and one
        // substep is enough.
        thickness = std::min({thickness, size.x / 2, size.y / 2, size.z / 2});
    }
    Enter(*compound, component->Mass(), pose);
    bullet->setActivationState(DISABLE_DEACTIVATION);  // what it rests on may move or vanish unannounced
}

void Body::Load() {
    RigidBody& body = *component;
    if (!bullet || parts != FindParts() || assembledCenter != body.centerOfMass) Assemble();
    // The version differs only if someone moved the object since Store; otherwise Bullet keeps its
    // own pose.
    if (storedVersion != body.Owner().PoseVersion()) bullet->setCenterOfMassTransform(ObjectPose().Bullet());

    // This plain value stands when there are no parts to work an inertia out from.
    btVector3 inertia = ToBullet(Vec3(body.Mass()));
    if (!parts.empty()) compound->calculateLocalInertia(body.Mass(), inertia);
    bullet->setMassProps(body.Mass(), inertia);
    // Turns the new inertia to the world's axes, which the impulses below depend on.
    bullet->updateInertiaTensor();
    bullet->setGravity(ToBullet(body.useGravity ? Physics::Gravity() : kZero));
    bullet->setRestitution(body.bounce);
    bullet->setFriction(body.friction);
    // Dividing slows the body without ever reversing it, however large the drag: a product of 1
    // halves the velocity, where subtracting would stop it.
    bullet->setLinearVelocity(ToBullet(body.velocity / (1 + body.drag * Time::kFixedStep)));
    bullet->setAngularVelocity(ToBullet(body.angularVelocity / (1 + body.angularDrag * Time::kFixedStep)));
    // Comes after the velocities are set, since setting them would wipe out the impulses. The
    // exchange empties the list, so a push acts in one step only.
    for (const auto& [impulse, point] : std::exchange(body.pushes, {}))
        bullet->applyImpulse(ToBullet(impulse), ToBullet(point) - bullet->getCenterOfMassPosition());
}

void Body::Store() {
    Object& object = component->Owner();
    const Pose pose = Pose::Of(bullet->getWorldTransform());
    object.SetRotation(pose.rotation);
    // The reverse of ObjectPose: seen from the mass centre, the object's origin lies at
    // -massOffset.
    object.SetPosition(pose.ToWorld(-massOffset));
    // Read after both setters, so that the body's own move does not look like one from outside.
    storedVersion = object.PoseVersion();
    component->velocity = FromBullet(bullet->getLinearVelocity());
    component->angularVelocity = FromBullet(bullet->getAngularVelocity());
}

float Body::Travel() const { return bullet->getLinearVelocity().length() * Time::kFixedStep; }

Bounds Body::Reach() const {
    btVector3 min, max;
    bullet->getAabb(min, max);
    return Grown({FromBullet(min), FromBullet(max)}, Travel() + 0.25f);
}

int Body::SubstepsNeeded() const {
    // A travel of 0.45 m with a thickness of 0.1 takes 5 substeps. A thickness of 0.005 is raised
    // to 0.02 and takes 23.
    return Clamp(CeilToInt(Travel() / std::max(thickness, kShortestSubstep)), 1, kMostSubsteps);
}

}  // namespace qm::physics
