/*
 * Scalar, rotation and bounds arithmetic with guards for degenerate input, such as a zero vector
 * or a zero period. The rotation functions build on one another: `LookRotation` falls back to
 * `FromToRotation`, which measures with `Angle` and turns with `AngleAxis`. `RotateTowards`
 * converts a limit in degrees into a share for `Slerp`.
 */
#include "engine/core/Math.h"

namespace qm {

int TruncateToInt(float value) {
    // This is 2^31, which a float holds exactly, unlike the largest int. Casting a float beyond
    // int's range is undefined, so both ends are handled before the cast.
    constexpr float kLimit = 2147483648.f;
    if (std::isnan(value)) return 0;
    if (value >= kLimit) return std::numeric_limits<int>::max();
    if (value <= -kLimit) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

float Repeat(float value, float period) {
    const float wrapped = value - std::floor(value / period) * period;
    // A tiny negative value can round up to the period itself: -1e-9 with period 360 wraps to 360,
    // which becomes 0. A zero period makes NaN, which fails both tests and also gives 0.
    return wrapped >= 0 && wrapped < period ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the wrapped turn is 340, which becomes -20.
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float gap = distance(from, to);
    // With a negative step the first test fails even for equal points, so the second one prevents
    // a division by zero.
    return gap <= maxStep || gap == 0 ? to : from + (to - from) * (maxStep / gap);
}

float Angle(Vec3 a, Vec3 b) {
    // Both values carry the same factor, the product of the two lengths, so the vectors need not
    // be normalised.
    const float sine = length(cross(a, b));
    const float cosine = dot(a, b);
    return sine == 0 && cosine == 0 ? 0 : Degrees(std::atan2(sine, cosine));
}

float Angle(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute w picks the shorter turn,
    // at most 180 degrees.
    return Degrees(2 * std::atan2(length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat Euler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    // Looking straight up or down, yaw and roll are the same turn: call it yaw.
    const bool vertical = level < 1e-4f;
    const Vec3 radians{std::atan2(-m[2].y, level), vertical ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z),
                       vertical ? 0 : std::atan2(m[0].y, m[1].y)};
    // Rounding noise just below zero must not read back as almost a full turn.
    const auto wrap = [](float angle) { return std::abs(angle) < 1e-6f ? 0 : Repeat(Degrees(angle), 360); };
    return {wrap(radians.x), wrap(radians.y), wrap(radians.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == kZero ? kNoRotation : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(cross(up, z));
    // `forward` is zero or parallel to `up`, so there is no sideways axis to build from.
    if (x == kZero) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    Vec3 axis = Normalized(cross(a, b));
    // Parallel, opposite or zero input has no axis of its own. Opposite vectors need some
    // perpendicular one for their half turn, and the helper changes near x because a cross product
    // with a parallel vector vanishes.
    if (axis == kZero) axis = cross(a, std::abs(a.x) < 0.9f ? kRight : kUp);
    return AngleAxis(Angle(a, b), axis);
}

Quat Lerp(Quat from, Quat to, float t) {
    const float share = Clamp01(t);
    return glm::normalize(from * (1 - share) + (dot(from, to) < 0 ? -to : to) * share);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float gap = Angle(from, to);
    return gap <= maxDegrees || gap == 0 ? to : Slerp(from, to, maxDegrees / gap);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // The infinities of an empty box would add up to a NaN centre.
    if (IsEmpty()) return {};
    const Vec3 center = TransformPoint(matrix, Center());
    const Vec3 half = Size() * 0.5f;
    Vec3 reach;
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {center - reach, center + reach};
}

}  // namespace qm
