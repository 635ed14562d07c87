/*
 * Two ways lead to a break: a collision, judged by the relative velocity, and a trigger contact,
 * judged by the car's own velocity and where one more fixed step would take it. Breaking removes
 * the prop's box colliders, gives its pieces bodies and mesh colliders, and starts a timed routine
 * that takes those off again. The pieces are listed once, in Awake, and any that have gone since
 * are passed over.
 */
#include "game/demos/DamageItem.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"

namespace qm {

QM_COMPONENT(DamageItem);

void DamageItem::Describe(Fields<DamageItem>& fields) {
    fields.Add("damageVelocity", &DamageItem::damageVelocity);
    fields.Add("releaseTime", &DamageItem::releaseTime);
    fields.Add("ignoreCarCollision", &DamageItem::ignoreCarCollision);
}

void DamageItem::Awake() {
    childs.clear();
    Owner().ForEach(Search::IncludeInactive, [&](Object& object) { childs.emplace_back(object); });
}

void DamageItem::OnCollisionEnter(const Collision& collision) {
    if (collision.other.HasTag("Car") && length(collision.relativeVelocity) >= damageVelocity) Break(collision.other);
}

void DamageItem::BreakIfStruck(Collider& other) {
    const Ref<BoxCollider> solid = Solid();
    const Ref<RigidBody> car = other.Body();
    // After a break the boxes are removed, so Solid finds none and later trigger calls end here.
    if (!solid || !car || !other.HasTag("Car") || length(car->Velocity()) < damageVelocity) return;
    const Vec3 reach = car->Velocity() * Time::kFixedStep;
    Bounds next = other.WorldBounds();
    // Joining the car's present box with the moved one covers the whole way between, so a thin
    // prop is not jumped over. At 40 metres a second and a step of 0.02 s the reach is 0.8 m.
    next.Add({next.min + reach, next.max + reach});
    const Bounds prop = solid->WorldBounds();
    // The boxes meet when they overlap on all three axes; touching counts.
    if (glm::all(glm::lessThanEqual(next.min, prop.max)) && glm::all(glm::lessThanEqual(prop.min, next.max))) {
        Break(other);
    }
}

Ref<BoxCollider> DamageItem::Solid() const {
    for (const Ref<BoxCollider>& box : Owner().GetAll<BoxCollider>()) {
        // The larger trigger box is passed over, or the car would break the prop on reaching that
        // instead.
        if (box->IsLive() && !box->IsTrigger()) return box;
    }
    return nullptr;
}

void DamageItem::Break(Collider& car) {
    for (const Ref<BoxCollider>& own : Owner().GetAll<BoxCollider>()) {
        own->SetEnabled(false);  // at once, so that no later step of this frame meets it
        own->Remove();
    }
    for (const Ref<Object>& piece : Pieces()) Loosen(*piece, car);
    // A second break starts the wait afresh, so an earlier routine cannot take the bodies away too
    // soon.
    release.Stop();
    release = StartRoutine(Release());
}

// A piece without a mesh has no shape to fall with.
void DamageItem::Loosen(Object& piece, Collider& car) {
    const Ref<MeshRenderer> renderer = piece.Get<MeshRenderer>();
    if (!renderer || !renderer->mesh) return;
    if (!piece.Get<RigidBody>()) piece.Add<RigidBody>([](RigidBody& body) { body.mass = kPieceMass; });
    if (piece.Get<MeshCollider>()) return;
    MeshCollider& collider = piece.Add<MeshCollider>([&](MeshCollider& made) {
        made.SetMesh(renderer->mesh);
        made.SetConvex(true);
    });
    if (ignoreCarCollision) collider.IgnoreCollisions(car);
    const Ref<RigidBody> carBody = car.Body();
    // The collider that struck may sit on a part of the car, so the search for wheels starts from
    // the object that holds the body.
    Object& carObject = carBody ? carBody->Owner() : car.Owner();
    for (const Ref<WheelCollider>& wheel : carObject.GetAllBelow<WheelCollider>()) collider.IgnoreCollisions(*wheel);
}

Routine DamageItem::Release() {
    co_await Seconds(releaseTime);
    for (const Ref<Object>& piece : Pieces()) {
        if (const Ref<RigidBody> body = piece->Get<RigidBody>()) body->Remove();
        if (const Ref<MeshCollider> collider = piece->Get<MeshCollider>()) collider->Remove();
    }
}

std::vector<Ref<Object>> DamageItem::Pieces() const {
    std::vector<Ref<Object>> pieces;
    for (const Ref<Object>& each : childs) {
        // `childs` also holds the prop itself, which must stay put while its pieces fall.
        if (each && each != &Owner()) pieces.push_back(each);
    }
    return pieces;
}

}  // namespace qm
