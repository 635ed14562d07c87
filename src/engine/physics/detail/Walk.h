// One move of a character's capsule among the solid things around it.
#pragma once

#include "engine/physics/CharacterMover.h"
#include "engine/physics/detail/Gap.h"

namespace qm::physics {

class Walk {
public:
    /// `reach` is the length of the move to come.
    Walk(const CharacterMover& mover, float reach);

    /// Leaves whatever it is stuck in, though never through something else.
    void GetFree();
    /// Takes and gives the height of the point that it stands on, if any.
    std::optional<float> Go(Vec3 motion, std::optional<float> ground);
    void Rise(float height) { Advance(kUp * height); }
    Vec3 Travelled() const { return position - start; }

private:
    struct Hit {
        float fraction;
        Gap gap;
        const Proxy* proxy;
    };
    enum class Stuck { Blocks, Yields };

    Gap GapAt(const Piece& piece, Vec3 center) const { return piece.GapTo(capsule, {center}); }
    std::optional<Hit> Sweep(const Piece& piece, Vec3 motion, Stuck stuck) const;
    /// Moves until something is in the way.
    std::optional<Hit> Advance(Vec3 motion, Stuck stuck = Stuck::Blocks);
    /// False when a wall was in the way.
    bool Stride(Vec3 motion);
    void StrideOrStep(Vec3 motion, float ground);
    std::optional<float> Fall(float depth);
    std::optional<float> StickToGround(float depth);
    bool IsGentle(Vec3 normal) const { return normal.y >= leastNormalY; }
    bool CanStandOn(const Hit& hit) const;

    const btConvexShape& capsule;
    const float stepHeight;
    const float leastNormalY;
    const Vec3 start;
    Vec3 position;
    float halfHeight;
    std::vector<Piece> pieces;
};

}  // namespace qm::physics
