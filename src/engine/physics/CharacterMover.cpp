/*
 * Moves a capsule by handing each motion to a `Walk` and applying the distance it managed.
 * `leftAt` remembers where the last move ended, so a different position means that something else
 * moved the object; that is settled before any new motion. `SimpleMove` adds falling on top of
 * `Move`.
 */
#include "engine/physics/CharacterMover.h"

#include "engine/physics/Physics.h"
#include "engine/physics/detail/Walk.h"

namespace qm {

QM_COMPONENT(CharacterMover);

void CharacterMover::Describe(Fields<CharacterMover>& fields) {
    fields.Include<CapsuleCollider>();
    fields.Add("stepHeight", &CharacterMover::stepHeight);
    fields.Add("slopeLimit", &CharacterMover::slopeLimit);
}

void CharacterMover::OnEnable() {
    CapsuleCollider::OnEnable();
    leftAt.reset();
    groundHeight.reset();
    fallSpeed = 0;
}

void CharacterMover::Move(Vec3 motion) {
    if (!IsLive()) return;
    AcceptOutsideMove();
    physics::Walk walk(*this, length(motion));
    walk.GetFree();
    groundHeight = walk.Go(motion, groundHeight);
    if (groundHeight) fallSpeed = 0;
    Owner().Move(walk.Travelled());
    leftAt = Owner().Position();
}

bool CharacterMover::SimpleMove(Vec3 velocity) {
    if (!IsLive() || Time::Delta() == 0) return IsGrounded();
    AcceptOutsideMove();
    // `fallSpeed` counts downwards as positive, while gravity's y is negative.
    fallSpeed -= Physics::Gravity().y * Time::Delta();
    Move(Vec3(velocity.x, -fallSpeed, velocity.z) * Time::Delta());
    return IsGrounded();
}

void CharacterMover::AcceptOutsideMove() {
    if (!leftAt || *leftAt == Owner().Position()) return;
    const Vec3 shift = Owner().Position() - *leftAt;
    const bool isVertical = length(Flat(shift)) < 1e-3f;
    if (isVertical && shift.y > 0 && shift.y <= Height()) {
        // The lift is undone and walked again as a rise, so that a ceiling can stop it.
        Owner().SetPosition(*leftAt);
        physics::Walk walk(*this, shift.y);
        walk.Rise(shift.y);
        Owner().Move(walk.Travelled());
    }
    // Small shifts sideways or down keep the ground and the fall speed; a lift or a jump farther
    // than the capsule's height starts afresh.
    if (shift.y > 1e-4f || length(shift) > Height()) {
        groundHeight.reset();
        fallSpeed = 0;
    }
    leftAt = Owner().Position();
}

}  // namespace qm
