// An upright capsule that walks: it slides along walls, climbs steps and slopes, and keeps to stairs on the way down.
#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace qm {

/// Its position may also be set from outside. A lift straight up, as by a tween, is a jump, which a ceiling stops;
/// anything else is taken as it is, and the next move frees the capsule from whatever it was put into.
class CharacterMover : public CapsuleCollider {
public:
    static void Describe(Fields<CharacterMover>& fields);

    /// As far as it can, without gravity.
    void Move(Vec3 motion);
    /// Walks for this frame's time and falls. The height of `velocity` is ignored. Gives `IsGrounded`.
    bool SimpleMove(Vec3 velocity);
    /// Whether the last move ended on something to stand on.
    bool IsGrounded() const { return groundHeight.has_value(); }

    float stepHeight = 0.35f;
    /// Degrees.
    float slopeLimit = 50;

private:
    void OnEnable() override;
    void LateUpdate() override { AcceptOutsideMove(); }
    void AcceptOutsideMove();

    std::optional<Vec3> leftAt;
    /// Of the point that it stands on, which on the edge of a step is above its feet.
    std::optional<float> groundHeight;
    float fallSpeed = 0;
};

}  // namespace qm
