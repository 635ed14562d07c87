/*
 * Moves a capsule among convex pieces that the constructor gathers once around its starting pose.
 * Sweep finds how far a straight motion gets before one piece stops it, and Advance applies the
 * nearest such hit to `position`, which the longer moves build on and sometimes put back. Go runs
 * a rise, a flat stride and a fall in that order, taking the height of the ground in and handing
 * the new one out.
 */
#include "engine/physics/detail/Walk.h"

#include "engine/physics/detail/PhysicsSystem.h"

namespace qm::physics {
namespace {

/// The gap that the capsule keeps to everything.
constexpr float kSkin = 0.02f;
/// How much of the skin a move may use up, so that rounding does not stop one that runs along a surface.
constexpr float kGraze = 0.002f;
constexpr float kShortest = 1e-5f;
constexpr int kMostSlides = 5;

Vec3 Along(Vec3 motion, Vec3 normal) { return motion - normal * dot(motion, normal); }

}  // namespace

// The cap at 85 degrees keeps leastNormalY near 0.086, above zero, because GetFree and Stride
// divide by a gentle normal's y. A limit of 45 gives about 0.706.
Walk::Walk(const CharacterMover& mover, float reach)
    : capsule(*Proxy::Of(mover).Refreshed().shape->Convex()),
      stepHeight(mover.stepHeight),
      leastNormalY(std::cos(Radians(Clamp(mover.slopeLimit, 0.f, 85.f))) - 1e-3f),
      start(Proxy::Of(mover).pose.position),
      position(start) {
    const Bounds own = Proxy::Of(mover).shape->BoundsAt({start});
    halfHeight = own.Size().y / 2;
    // Later moves test only the pieces found here, so the margin must cover them: a reach of 0.5
    // and a step of 0.3 give 1.4.
    const Bounds around = Grown(own, 2 * reach + stepHeight + 0.1f);
    for (const Proxy* proxy : SystemOf<PhysicsSystem>().space.Near(around, {})) {
        const Collider& other = proxy->collider;
        if (!other.Owner().IsWithin(mover.Owner()) && mover.CanCollideWith(other))
            CollectPieces(*proxy, around, pieces);
    }
}

// The gap to a convex piece is a convex function of the way gone, so following its slope never overshoots.
std::optional<Walk::Hit> Walk::Sweep(const Piece& piece, Vec3 motion, Stuck stuck) const {
    Hit hit{0, {}, piece.proxy};
    for (int round = 0; round < 12; ++round) {
        hit.gap = GapAt(piece, position + motion * hit.fraction);
        const float gap = hit.gap.distance;
        if (stuck == Stuck::Yields && round == 0 && gap < 0) return std::nullopt;
        const float approach = -dot(motion, hit.gap.normal);
        // Shrinks with the move: with the full 0.002, a head-on move of 0.001 would never be
        // blocked, however close the surface.
        const float graze = std::min(kGraze, 0.02f * length(motion));
        // The left side is the gap at the end if the slope held; the true gap is no smaller.
        // Inside the skin, only getting closer still blocks. Head-on by 1 from a gap of 0.5 it is
        // -0.5, so the fraction becomes 0.48, where the gap is 0.02.
        if (gap - approach * (1 - hit.fraction) >= std::min(gap, kSkin) - graze) return std::nullopt;
        if (gap <= kSkin + 1e-3f) break;
        // Approach is above zero here, since a motion that does not close the gap has returned
        // already.
        hit.fraction += (gap - kSkin) / approach;
    }
    return hit;
}

std::optional<Walk::Hit> Walk::Advance(Vec3 motion, Stuck stuck) {
    if (length(motion) < kShortest) return std::nullopt;
    std::optional<Hit> first;
    for (const Piece& piece : pieces) {
        const std::optional<Hit> hit = Sweep(piece, motion, stuck);
        if (hit && (!first || hit->fraction < first->fraction)) first = hit;
    }
    position += motion * (first ? first->fraction : 1);
    return first;
}

void Walk::GetFree() {
    for (int round = 0; round < kMostSlides; ++round) {
        Gap deepest;
        for (const Piece& piece : pieces) {
            if (const Gap gap = GapAt(piece, position); gap.distance < deepest.distance) deepest = gap;
        }
        if (deepest.distance > kSkin - 2 * kGraze) return;
        const float depth = kSkin - deepest.distance;
        // Gentle ground pushes straight up, so that the capsule does not creep downhill: a depth
        // of 0.07 with a normal y of 0.8 lifts it 0.0875.
        const Vec3 push = IsGentle(deepest.normal) ? kUp * depth / deepest.normal.y : deepest.normal * depth;
        if (const auto hit = Advance(push, Stuck::Yields))
            Advance(Along(push * (1 - hit->fraction), hit->gap.normal), Stuck::Yields);
    }
}

std::optional<float> Walk::Go(Vec3 motion, std::optional<float> ground) {
    if (motion.y > 0) {
        Rise(motion.y);
        ground.reset();
    }
    if (ground) {
        StrideOrStep(Flat(motion), *ground);
    } else {
        Stride(Flat(motion));
    }
    if (const auto landing = Fall(std::max(-motion.y, 0.f))) return landing;
    // Keeps a walk down a slope or a step on the ground: with a step of 0.3, a flat move of 0.1
    // looks 0.4 down.
    return ground ? StickToGround(stepHeight + length(Flat(motion))) : std::nullopt;
}

bool Walk::Stride(Vec3 motion) {
    const Vec3 wanted = motion;
    bool isClear = true;
    for (int round = 0; round < kMostSlides && dot(motion, wanted) > 0; ++round) {
        const std::optional<Hit> hit = Advance(motion);
        if (!hit) break;
        motion = Flat(motion) * (1 - hit->fraction);
        if (const Vec3 normal = hit->gap.normal; IsGentle(normal)) {
            // Follows the slope at the same flat speed: motion (1, 0, 0) against normal (-0.6,
            // 0.8, 0) gets a y of 0.75.
            motion.y = -dot(motion, normal) / normal.y;
        } else {
            motion = Along(motion, Normalized(Flat(normal)));  // as if upright, or it would lift the capsule
            isClear = false;
        }
    }
    return isClear;
}

void Walk::StrideOrStep(Vec3 motion, float ground) {
    const Vec3 from = position;
    if (Stride(motion)) return;
    const Vec3 alongWall = std::exchange(position, from);
    Rise(stepHeight + std::max(ground - (from.y - halfHeight), 0.f));
    Stride(motion);
    const std::optional<Hit> landing = Advance(kUp * (from.y - position.y - kSkin));
    const bool isStep = landing && CanStandOn(*landing) && landing->gap.point.y <= ground + stepHeight + kGraze;
    // Stepping up must also get further in the wanted direction than sliding along the wall did,
    // or the slide's position is taken back.
    if (!isStep || dot(position - alongWall, motion) <= 0) position = alongWall;
}

std::optional<float> Walk::Fall(float depth) {
    Vec3 motion = -kUp * depth;
    std::optional<Vec3> lastNormal;
    for (int round = 0; round < kMostSlides; ++round) {
        const std::optional<Hit> hit = Advance(motion);
        if (!hit) break;
        const Vec3 normal = hit->gap.normal;
        // Two steep sides that face each other hold it as well as a floor does.
        const bool isWedged =
            lastNormal && dot(Flat(normal), Flat(*lastNormal)) < 0 && IsGentle(Normalized(normal + *lastNormal));
        if (isWedged || CanStandOn(*hit)) return hit->gap.point.y;
        motion = Along(motion * (1 - hit->fraction), normal);
        lastNormal = normal;
    }
    return std::nullopt;
}

std::optional<float> Walk::StickToGround(float depth) {
    const Vec3 from = position;
    if (const auto hit = Advance(-kUp * depth); hit && CanStandOn(*hit)) return hit->gap.point.y;
    // Without ground in reach the probe is undone, so walking off a ledge does not drop the
    // capsule at once.
    position = from;
    return std::nullopt;
}

// On the edge of a step the contact is steep although the surface behind it is not.
bool Walk::CanStandOn(const Hit& hit) const {
    if (IsGentle(hit.gap.normal)) return true;
    const float aboveFeet = hit.gap.point.y - (position.y - halfHeight);
    if (hit.gap.normal.y < 0.05f || aboveFeet > stepHeight + kSkin) return false;
    // Probes the same collider 0.02 behind the edge, from 0.1 above the contact to 0.1 below it.
    const Vec3 behind = hit.gap.point - Normalized(Flat(hit.gap.normal)) * 0.02f;
    const std::optional<RayHit> surface = hit.proxy->Raycast({behind + kUp * 0.1f, -kUp}, 0.2f);
    return surface && IsGentle(surface->normal);
}

}  // namespace qm::physics
